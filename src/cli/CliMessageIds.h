// Names of the string-table ids of the command-line programmer's own texts (5400 up in
// resources/strings/English.txt).
#pragma once

#include <cstdint>

// CommandHelp falls back to this general text when a command has no row in kRules, as with
// ECliCommand::None.
inline constexpr uint32_t kCliUsage = 5400;
// Help of each command, in the order of ECliCommand from kCommandCables.
inline constexpr uint32_t kCliHelpCables = 5401;
// The help ids are found through the helpId column of kRules, not calculated from the command,
// which is why the report command can keep its help at 5929, apart from this run.
inline constexpr uint32_t kCliHelpInfo = 5402;
inline constexpr uint32_t kCliHelpRead = 5403;
inline constexpr uint32_t kCliHelpWrite = 5404;
inline constexpr uint32_t kCliHelpReset = 5405;
inline constexpr uint32_t kCliHelpExport = 5406;
inline constexpr uint32_t kCliHelpImport = 5407;
inline constexpr uint32_t kCliHelpValidate = 5408;

// The texts of a message fill its "%s" placeholders in order, so a reworded string must keep the
// order in which ParseCliOptions passes them. Here it is the word typed as the command.
inline constexpr uint32_t kCliUnknownCommand = 5410;
// Takes the option as typed, then the command name: "--json" and "read" for `read --json`.
inline constexpr uint32_t kCliForeignOption = 5411;
// Takes the bare option name; a line ending in "--port" and one holding "--port=" both give
// "--port".
inline constexpr uint32_t kCliOptionNeedsValue = 5412;
inline constexpr uint32_t kCliWrongFileCount = 5413;
inline constexpr uint32_t kCliPortAndSimulate = 5414;
inline constexpr uint32_t kCliUnknownModel = 5415;
inline constexpr uint32_t kCliPasswordTooLong = 5416;

inline constexpr uint32_t kCliNoCable = 5420;
inline constexpr uint32_t kCliSeveralCables = 5421;
inline constexpr uint32_t kCliPortForbidden = 5422;
inline constexpr uint32_t kCliPortBusy = 5423;
inline constexpr uint32_t kCliPortGone = 5424;
inline constexpr uint32_t kCliPortNotOpened = 5425;
inline constexpr uint32_t kCliCablesHeader = 5426;
inline constexpr uint32_t kCliNoCableListed = 5427;

inline constexpr uint32_t kCliNoTerminalForQuestion = 5430;
inline constexpr uint32_t kCliYesNoPrompt = 5431;
inline constexpr uint32_t kCliPasswordPrompt = 5432;
inline constexpr uint32_t kCliPasswordNeeded = 5433;
inline constexpr uint32_t kCliInfoModel = 5434;
inline constexpr uint32_t kCliInfoFirmware = 5435;
inline constexpr uint32_t kCliInfoCodeplug = 5436;
inline constexpr uint32_t kCliInfoPassword = 5437;
inline constexpr uint32_t kCliInfoCodes = 5438;
inline constexpr uint32_t kCliInfoFrequencies = 5439;
inline constexpr uint32_t kCliInfoSerialClone = 5440;
inline constexpr uint32_t kCliPasswordSet = 5441;
inline constexpr uint32_t kCliPasswordNone = 5442;
inline constexpr uint32_t kCliRadioRestarted = 5443;
inline constexpr uint32_t kCliProfileSaved = 5444;
inline constexpr uint32_t kCliFileValid = 5445;
inline constexpr uint32_t kCliFileInvalid = 5446;
inline constexpr uint32_t kCliExported = 5447;
inline constexpr uint32_t kCliImported = 5448;
inline constexpr uint32_t kCliAnsweredYes = 5449;
// Takes the path, then the reason. MayReplaceFile shows it before any question is asked,
// SaveDocument after a failed save.
inline constexpr uint32_t kCliNotSaved = 5450;
inline constexpr uint32_t kCliReplaceFile = 5451;
inline constexpr uint32_t kCliFileKept = 5452;
inline constexpr uint32_t kCliTransferNotInterrupted = 5453;
inline constexpr uint32_t kCliTargetNotWritable = 5246;

// The report command.
inline constexpr uint32_t kCliHelpReport = 5929;
inline constexpr uint32_t kCliReportWritten = 5930;
inline constexpr uint32_t kCliReportNotPrinted = 5931;
// Takes the refused kind. An empty value lands here too, which leaves kCliReportNeedsKind for a
// line without any --kind.
inline constexpr uint32_t kCliUnknownReportKind = 5932;
// Takes the second file of the report command, the one to be written.
inline constexpr uint32_t kCliReportExtension = 5933;
inline constexpr uint32_t kCliUnknownLanguage = 5934;
inline constexpr uint32_t kCliNoDealerTexts = 5935;
inline constexpr uint32_t kCliReportNeedsKind = 5936;
inline constexpr uint32_t kCliReportNotWritten = 5937;
// The comparison and the channel CSV (6120 up).
inline constexpr uint32_t kCliHelpDiff = 6120;
inline constexpr uint32_t kCliDiffTwoFilesNoDevice = 6121;
inline constexpr uint32_t kCliChannelsExported = 6122;
inline constexpr uint32_t kCliChannelsImported = 6123;
inline constexpr uint32_t kCliChannelsUnchanged = 6125;
inline constexpr uint32_t kCliCsvStepName = 6126;
