// String-table ids of the desktop program's menus, toolbar and dialog texts (product ids of
// resources/strings/English.txt). Messages are named in core/MessageIds.h.
#pragma once

#include <cstdint>

// Dialog buttons.
inline constexpr uint32_t kStrOk = 140;
inline constexpr uint32_t kStrCancel = 141;

// Top-level menus.
inline constexpr uint32_t kStrMenuFile = 343;
inline constexpr uint32_t kStrMenuEdit = 344;
inline constexpr uint32_t kStrMenuView = 345;
inline constexpr uint32_t kStrMenuDevice = 346;
inline constexpr uint32_t kStrMenuReport = 347;
inline constexpr uint32_t kStrMenuWindow = 348;
inline constexpr uint32_t kStrMenuHelp = 349;
inline constexpr uint32_t kStrMenuLanguage = 321;
inline constexpr uint32_t kStrRecentFile = 180;
inline constexpr uint32_t kStrAboutItem = 368;

// Toolbar buttons 0 ("New") to 15 ("About"): 249 to 260 in order of the buttons.
inline constexpr uint32_t kStrToolNew = 249;
inline constexpr uint32_t kStrToolOpen = 250;
inline constexpr uint32_t kStrToolSave = 251;
inline constexpr uint32_t kStrToolAdd = 252;
inline constexpr uint32_t kStrToolDelete = 253;
inline constexpr uint32_t kStrToolCut = 254;
inline constexpr uint32_t kStrToolCopy = 255;
inline constexpr uint32_t kStrToolPaste = 256;
inline constexpr uint32_t kStrToolRead = 257;
inline constexpr uint32_t kStrToolWrite = 258;
inline constexpr uint32_t kStrToolReport = 259;
inline constexpr uint32_t kStrToolAbout = 260;

// Undo and Redo: the plain menu texts, the texts naming a step ("&Undo %s"), and the names
// of the tree's steps ("Delete Channel %s", the channel's number).
inline constexpr uint32_t kStrUndo = 5760;
inline constexpr uint32_t kStrRedo = 5761;
inline constexpr uint32_t kStrUndoStep = 5762;
inline constexpr uint32_t kStrRedoStep = 5763;
inline constexpr uint32_t kStrStepAddChannel = 5764;
inline constexpr uint32_t kStrStepDeleteChannel = 5765;
inline constexpr uint32_t kStrStepRenameChannel = 5766;

// File dialogs.
inline constexpr uint32_t kStrFiles = 331;
inline constexpr uint32_t kStrAllFiles = 337;

// Window menu: moving between the open profile windows.
inline constexpr uint32_t kStrWindowNext = 5340;
inline constexpr uint32_t kStrWindowPrevious = 5341;

// Small dialogs.
inline constexpr uint32_t kStrDealerCaption = 265;
inline constexpr uint32_t kStrDealerLabel = 266;
inline constexpr uint32_t kStrContactLabel = 267;
inline constexpr uint32_t kStrNotesLabel = 268;
inline constexpr uint32_t kStrNewProfileCaption = 272;
inline constexpr uint32_t kStrNewProfilePrompt = 273;
inline constexpr uint32_t kStrAboutProduct = 274;
inline constexpr uint32_t kStrAboutVersion = 275;
inline constexpr uint32_t kStrAboutNotice1 = 276;
inline constexpr uint32_t kStrAboutNotice2 = 277;
inline constexpr uint32_t kStrAboutLegal = 278;
inline constexpr uint32_t kStrAboutCaption = 297;
inline constexpr uint32_t kStrPasswordPrompt = 379;
inline constexpr uint32_t kStrPasswordCaption = 380;

// Comparing profiles and carrying channels (File and Edit menus).
inline constexpr uint32_t kStrCompareWith = 6127;
inline constexpr uint32_t kStrExportChannels = 6128;
inline constexpr uint32_t kStrImportChannels = 6129;
inline constexpr uint32_t kStrCsvFilter = 6130;
inline constexpr uint32_t kStrDifferencesTitle = 6119;  // "Differences from %s"
inline constexpr uint32_t kStrNoDifferences = 6132;
inline constexpr uint32_t kStrChannelsNotExported = 6117;
inline constexpr uint32_t kStrCompareWithRadio = 6136;
inline constexpr uint32_t kStrRadioDifferencesTitle = 6137;  // "Differences from the radio to %s"
inline constexpr uint32_t kStrOpenProfile = 6138;            // "the open profile"

// The comparison before a write (Device > Write and its options).
inline constexpr uint32_t kStrCompareBeforeWriteOption = 6240;
inline constexpr uint32_t kStrRadioNotTheBaseline = 6241;
inline constexpr uint32_t kStrNotWrittenUnread = 6242;
