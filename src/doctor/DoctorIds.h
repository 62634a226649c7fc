// Names of the string-table ids of the cable check's texts (6140 up in
// resources/strings/English.txt).
#pragma once

#include <cstdint>

inline constexpr uint32_t kDocHelp = 6140;  // velmcps-cli doctor --help
// The verdict words also set the width of the first column in FormatFindings.
inline constexpr uint32_t kDocVerdictOk = 6141;
inline constexpr uint32_t kDocVerdictProblem = 6142;
inline constexpr uint32_t kDocVerdictNote = 6143;
// Frames the cure on its own line; its one value is the finished cure text.
inline constexpr uint32_t kDocCureLine = 6144;
inline constexpr uint32_t kDocSummaryGood = 6145;
inline constexpr uint32_t kDocSummaryProblems = 6146;
inline constexpr uint32_t kDocExitStatuses = 6147;  // the exit statuses of velmcps-cli --help
// Takes the place of the device path in the group texts while there is no port.
inline constexpr uint32_t kDocTheCablePort = 6148;

inline constexpr uint32_t kDocCableFound = 6150;
inline constexpr uint32_t kDocNoCable = 6151;
inline constexpr uint32_t kDocNoCableCure = 6152;
inline constexpr uint32_t kDocOtherAdapter = 6153;
// Values: the number of cables, then the list with one cable to a line.
inline constexpr uint32_t kDocSeveralCables = 6154;
inline constexpr uint32_t kDocSeveralCablesCure = 6155;

inline constexpr uint32_t kDocDriverOk = 6156;
inline constexpr uint32_t kDocDriverForeign = 6157;
inline constexpr uint32_t kDocDriverForeignCure = 6158;
inline constexpr uint32_t kDocDriverNone = 6159;
// Shared by three findings: no driver though it is loaded, the driver without a port, and a port
// whose device file is gone.
inline constexpr uint32_t kDocDriverNoneCure = 6160;
inline constexpr uint32_t kDocDriverNotLoadedCure = 6161;
inline constexpr uint32_t kDocNoSerialPort = 6162;

// The group texts take the group's name and then the port; their cures take the group alone.
inline constexpr uint32_t kDocGroupOk = 6163;
inline constexpr uint32_t kDocGroupMissing = 6164;
inline constexpr uint32_t kDocGroupMissingCure = 6165;
inline constexpr uint32_t kDocGroupNotYet = 6166;
inline constexpr uint32_t kDocGroupNotYetCure = 6167;
inline constexpr uint32_t kDocGroupRoot = 6168;

inline constexpr uint32_t kDocAccessOk = 6169;
// Values in order: the device, its owner, its group and its octal mode.
inline constexpr uint32_t kDocAccessDenied = 6170;
inline constexpr uint32_t kDocAccessDeniedCure = 6171;
inline constexpr uint32_t kDocDeviceMissing = 6172;

inline constexpr uint32_t kDocStableNameOk = 6173;
inline constexpr uint32_t kDocStableNameMissing = 6174;
// Serves both a missing link and one that points elsewhere, and takes no values.
inline constexpr uint32_t kDocStableNameCure = 6175;
inline constexpr uint32_t kDocStableNameElsewhere = 6176;

inline constexpr uint32_t kDocRuleOk = 6177;
inline constexpr uint32_t kDocRuleMissing = 6178;
// Shared by the missing, unread and outdated rule; its value is the path of the rule file to
// install.
inline constexpr uint32_t kDocRuleCure = 6179;
inline constexpr uint32_t kDocRuleNotRead = 6180;
inline constexpr uint32_t kDocRuleOutdated = 6181;

inline constexpr uint32_t kDocFreeOk = 6182;
inline constexpr uint32_t kDocHeld = 6183;
inline constexpr uint32_t kDocHeldCure = 6184;
// One holder as pid and command; these pieces, joined by commas, become the second value of
// kDocHeld.
inline constexpr uint32_t kDocProcess = 6185;

inline constexpr uint32_t kDocModemManagerAbsent = 6186;
inline constexpr uint32_t kDocModemManagerIgnores = 6187;
inline constexpr uint32_t kDocModemManagerProbes = 6188;
inline constexpr uint32_t kDocModemManagerCure = 6189;

inline constexpr uint32_t kDocBrlttyOk = 6190;
inline constexpr uint32_t kDocBrlttyClaims = 6191;
inline constexpr uint32_t kDocBrlttyCure = 6192;
// Used instead of kDocBrlttyClaims when brltty is running; both take the rule files and then the
// cable ids.
inline constexpr uint32_t kDocBrlttyRunsAndClaims = 6193;

// The desktop program's Help > Check Cable Setup.
inline constexpr uint32_t kDocMenuItem = 6194;
inline constexpr uint32_t kDocDialogCaption = 6195;
inline constexpr uint32_t kDocCheckAgain = 6196;
inline constexpr uint32_t kDocClose = 6197;
inline constexpr uint32_t kDocDialogIntro = 6198;
