// Names of the string-table ids the program's code refers to (texts in
// resources/strings/English.txt). Ids below 1000 are the product's documented message ids;
// ids from 5000 up are the program's own texts.
#pragma once

#include <cstdint>

// Product messages.
inline constexpr uint32_t kMsgDocumentStrings = 129;
// The number is the key: CStringTable looks texts up by it, and a language file replaces a text by
// the same number. Renumbering a constant therefore needs the same change in the string files, and
// an id the table lacks yields "" at run time, not a build error.
inline constexpr uint32_t kMsgFatalRegistryError = 130;
// Shared by the XML layer for parse errors, bad XPath expressions and access through a null
// CXmlNode. The user text is the same in these cases; what tells them apart is the detail raised
// with it.
inline constexpr uint32_t kMsgUnknownError = 131;
// The digits in this name and its neighbours are not the id: 107 is id 132, 108 is 133, 102 is
// 134, and 101 comes last as 137. Pass the constant, never the digits of its name.
inline constexpr uint32_t kMsgProgrammingError107 = 132;
inline constexpr uint32_t kMsgProgrammingError108 = 133;
inline constexpr uint32_t kMsgFatalError102 = 134;
inline constexpr uint32_t kMsgInvalidProfile = 135;
inline constexpr uint32_t kMsgFailedToLoadProfile = 136;
inline constexpr uint32_t kMsgFatalError101 = 137;
// The ids jump here from 137 to 142. A gap means only that no constant is defined for those
// numbers, so look in the string table before giving one of them to a new text.
inline constexpr uint32_t kMsgSetControlColor = 142;
inline constexpr uint32_t kMsgSetBackgroundColor = 143;
inline constexpr uint32_t kMsgSetViewSize = 144;
inline constexpr uint32_t kMsgConvertCoordinate = 145;
inline constexpr uint32_t kMsgOleInitFailed = 149;
inline constexpr uint32_t kMsgEnterFourDigits = 212;
inline constexpr uint32_t kMsgResetButtons = 213;
inline constexpr uint32_t kMsgProfileLoadingError = 223;
inline constexpr uint32_t kMsgPasswordsDoNotMatch = 228;
inline constexpr uint32_t kMsgInvalidValue = 261;
inline constexpr uint32_t kMsgRadioInfoViewLoad = 262;
inline constexpr uint32_t kMsgLoadDealerInfoFailed = 263;
inline constexpr uint32_t kMsgLanguageTypeError = 264;
inline constexpr uint32_t kMsgFrequencyNotSupported = 269;
inline constexpr uint32_t kMsgWrongPassword = 279;
inline constexpr uint32_t kMsgFeatureOnMultipleButtons = 281;
inline constexpr uint32_t kMsgChannelNotSelectable = 282;
inline constexpr uint32_t kMsgTemplateFilesMissing = 296;
inline constexpr uint32_t kMsgProfileRegionUnsupported = 310;
inline constexpr uint32_t kMsgFilesNotAvailable = 315;
inline constexpr uint32_t kMsgLanguageFileMissing = 325;
inline constexpr uint32_t kMsgInvalidValueSetting = 327;
inline constexpr uint32_t kMsgRestartForChange = 330;
inline constexpr uint32_t kMsgLastChannel = 338;
inline constexpr uint32_t kMsgComInitFailed = 372;
inline constexpr uint32_t kMsgRegistryOpenFailed = 373;
inline constexpr uint32_t kMsgRegistryWriteFailed = 374;
inline constexpr uint32_t kMsgDealerInfoTooLong = 375;
inline constexpr uint32_t kMsgScriptEngineMissing = 381;
inline constexpr uint32_t kMsgMapiMissing = 393;
inline constexpr uint32_t kMsgDeletePresetChannel = 401;
inline constexpr uint32_t kMsgReportPermission = 418;
inline constexpr uint32_t kMsgReportFailed = 420;
inline constexpr uint32_t kMsgChannelFrequencyOutOfRange = 511;
inline constexpr uint32_t kMsgSameTxRxIndex = 514;
inline constexpr uint32_t kMsgFileFormatErrorSave = 533;
inline constexpr uint32_t kMsgDisablePresetChannel = 534;

// The program's own texts.
inline constexpr uint32_t kMsgCommunicationError = 5100;
// Nothing here shows whether a text has placeholders. LoadString returns it unfilled;
// FormatMessage and VELM_RAISE_WITH take arguments, which must follow the order in the text. With
// the text "%s: %s" and one argument, the second "%s" stays visible to the user.
inline constexpr uint32_t kMsgOperationFailed = 5101;
inline constexpr uint32_t kMsgReadSuccessfully = 5102;
inline constexpr uint32_t kMsgWriteSuccessfully = 5103;
// Two constants with the same number would compile without a warning and show the same text, so
// check a new id against the whole list, not just its own block.
inline constexpr uint32_t kMsgReadFailed = 5104;
inline constexpr uint32_t kMsgWriteFailed = 5105;
inline constexpr uint32_t kMsgReadingFromRadio = 5106;
inline constexpr uint32_t kMsgWritingToRadio = 5107;
inline constexpr uint32_t kMsgTransferring = 5108;
inline constexpr uint32_t kMsgUnknownWarning = 5109;
inline constexpr uint32_t kMsgWarning = 5110;
inline constexpr uint32_t kMsgInvalidSerialNumber = 5111;
inline constexpr uint32_t kMsgCodeplugCorrupted = 5112;
inline constexpr uint32_t kMsgMemoryCorruptedFactoryReset = 5113;
inline constexpr uint32_t kMsgMemoryCorruptedReturn = 5114;
// A product id, below 1000, standing among the program's own texts. It is looked up under 503, so
// do not renumber it to fit the run around it.
inline constexpr uint32_t kMsgPleaseUseRegion = 503;
// The run goes from 5114 to 5116; 5115 has no constant in this list.
inline constexpr uint32_t kMsgProfileCodeplugIncompatible = 5116;
inline constexpr uint32_t kMsgRadioRegionUnsupported = 5117;
inline constexpr uint32_t kMsgRadioModelUnsupported = 5118;
inline constexpr uint32_t kMsgRadioCodeplugIncompatible = 5119;
inline constexpr uint32_t kMsgRadioModelMismatch = 5120;
inline constexpr uint32_t kMsgProfileNotCompatible = 5121;
inline constexpr uint32_t kMsgCodesNotTransferred = 5122;
// Added to a write refused for another model: which radio and which profile, and what to do.
inline constexpr uint32_t kMsgOtherModelWhatToDo = 6220;
// Continues from 5122. The 6220 just above is outside this run, so the next free number cannot be
// worked out from the line before.
inline constexpr uint32_t kMsgHighToLowTierLoss = 5123;
inline constexpr uint32_t kMsgLowerRadioCodeplug = 5124;
inline constexpr uint32_t kMsgReadTitle = 5125;
inline constexpr uint32_t kMsgWriteTitle = 5126;
inline constexpr uint32_t kMsgNewOrOverwriteProfile = 5127;
inline constexpr uint32_t kMsgSeveralCables = 5128;
inline constexpr uint32_t kMsgCableConnected = 5129;
inline constexpr uint32_t kMsgCableNotConnected = 5130;
inline constexpr uint32_t kMsgHelpFileNotInRegistry = 5131;
inline constexpr uint32_t kMsgHelpFileMissing = 5132;
inline constexpr uint32_t kMsgHelpFileInvalid = 5133;
inline constexpr uint32_t kMsgInvalidCustomTone = 5134;
inline constexpr uint32_t kMsgInvalidCustomDigitalCode = 5135;
inline constexpr uint32_t kMsgTreeRootText = 5136;
inline constexpr uint32_t kMsgApplicationTitle = 5137;
inline constexpr uint32_t kMsgDeviceOperationRunning = 5138;
inline constexpr uint32_t kMsgRadioPartlyWritten = 5139;
inline constexpr uint32_t kMsgFrequencyTableIncomplete = 5140;
// Profile data: versions and tables the product data cannot describe.
inline constexpr uint32_t kMsgCodeplugVersionUndescribed = 5200;
inline constexpr uint32_t kMsgProfileLacksFrequencyRows = 5201;
// A value a write would carry that its field cannot hold or the rules do not allow.
inline constexpr uint32_t kMsgValueNotAllowed = 5202;
// This run ends at 5207 and the list then goes on at 5240. The blocks leave room between them, so
// an addition can stay beside related ids without moving existing ones.
inline constexpr uint32_t kMsgValueRange = 5203;
inline constexpr uint32_t kMsgValuePlaceSetting = 5204;
inline constexpr uint32_t kMsgValuePlaceChannel = 5205;
inline constexpr uint32_t kMsgValuePlaceFrequency = 5206;
inline constexpr uint32_t kMsgValueNotANumber = 5207;
inline constexpr uint32_t kMsgRadioChanged = 5240;
inline constexpr uint32_t kMsgCableNotAnswering = 5241;
inline constexpr uint32_t kMsgCableInUse = 5242;
inline constexpr uint32_t kMsgFrequencyOutsideBand = 5243;
inline constexpr uint32_t kMsgFrequencyOutsideRadio = 5244;
inline constexpr uint32_t kMsgRegionBandMissing = 5245;
// Files refused before they are read or replaced.
inline constexpr uint32_t kMsgFileNotRegular = 5260;
inline constexpr uint32_t kMsgFileTooLarge = 5261;
inline constexpr uint32_t kMsgSaveTargetReadOnly = 5262;
inline constexpr uint32_t kMsgSaveTargetNotRegular = 5263;
inline constexpr uint32_t kMsgSaveTargetBrokenLink = 5264;
inline constexpr uint32_t kMsgSaveTooLarge = 5265;
inline constexpr uint32_t kMsgFileNotOpenable = 5266;
inline constexpr uint32_t kMsgOpenNoSuchFile = 5267;
inline constexpr uint32_t kMsgOpenBrokenLink = 5268;
inline constexpr uint32_t kMsgOpenNoPermission = 5269;
inline constexpr uint32_t kMsgOpenUnreadable = 5270;
inline constexpr uint32_t kMsgOpenNothingToRead = 5271;
inline constexpr uint32_t kMsgOpenReadFailed = 5272;

// Help window (ids 5450 to 5453 are the command-line programmer's).
inline constexpr uint32_t kMsgHelpWindowTitle = 5454;
// The four help window ids run from 5454 to 5457, directly after the numbers set aside for the
// command-line programmer. Extend them upwards, not downwards.
inline constexpr uint32_t kMsgHelpBack = 5455;
inline constexpr uint32_t kMsgHelpForward = 5456;
inline constexpr uint32_t kMsgHelpContents = 5457;

// The desktop program's own texts.
inline constexpr uint32_t kMsgSaveFailed = 5300;
// The numbers fall back from 5457 to the 5300 range here: blocks are ordered by subject, not by
// value, so the last line of the list does not hold the highest id.
inline constexpr uint32_t kMsgFileAndReason = 5301;
inline constexpr uint32_t kMsgSaveChangesPrompt = 5302;
inline constexpr uint32_t kMsgUntitled = 5303;
inline constexpr uint32_t kMsgStatusReady = 5304;
inline constexpr uint32_t kMsgGuiUsage = 5305;
inline constexpr uint32_t kMsgFileNotOpened = 5310;
// A page of the profile window that is not built yet.
inline constexpr uint32_t kMsgPageLaterVersion = 5700;
// The name of a page's step in Undo and Redo when its control names none.
inline constexpr uint32_t kMsgStepChangeValue = 5767;
// Navigation tree: node texts and the context menu.
inline constexpr uint32_t kMsgTreeGeneralSettings = 167;
// Although listed after the 5000 blocks, the tree and menu ids are product ids below 1000. They
// follow each other only at first: 167, 168, 169, then 171, 172 and 283. A node's id therefore
// cannot be computed as a base plus its position; name the constant for each node.
inline constexpr uint32_t kMsgTreeButtons = 168;
inline constexpr uint32_t kMsgTreeChannels = 169;
inline constexpr uint32_t kMsgTreeScanList = 171;
inline constexpr uint32_t kMsgTreeAudioSettings = 172;
inline constexpr uint32_t kMsgTreeRfFrequency = 283;
inline constexpr uint32_t kMsgTreeCustomizedTsq = 470;
inline constexpr uint32_t kMsgTreeCustomizedCsq = 524;
// The menu ids have a gap as well: 356, then 360 and 361.
inline constexpr uint32_t kMsgMenuAdd = 356;
inline constexpr uint32_t kMsgMenuDelete = 360;
inline constexpr uint32_t kMsgMenuRename = 361;
// One of the program's own texts again, not a product id like the tree and menu entries before it.
inline constexpr uint32_t kMsgUnknownSimulatedModel = 5650;
