// Names of the string-table ids of the write's safety net: the backup before a write, the
// verify after it, fleet programming and the backups listing (6000-6069 in
// resources/strings/English.txt).
#pragma once

#include <cstdint>

// Backup before a write.
inline constexpr uint32_t kMsgBackupFailed = 6000;
inline constexpr uint32_t kMsgBackupStored = 6001;
inline constexpr uint32_t kMsgBackupsHeader = 6002;
inline constexpr uint32_t kMsgNoBackups = 6003;
inline constexpr uint32_t kMsgRestorePrevious = 6004;
inline constexpr uint32_t kMsgNoBackupOfRadio = 6005;
inline constexpr uint32_t kMsgChooseBackup = 6006;
inline constexpr uint32_t kMsgBackupOption = 6007;
inline constexpr uint32_t kMsgVerifyOption = 6008;
inline constexpr uint32_t kMsgWriteOptionsTitle = 6009;

// Verify after a write.
inline constexpr uint32_t kMsgVerifyFailed = 6010;
inline constexpr uint32_t kMsgVerifyDifference = 6011;
// Shown by CTransferFlow::VerifyWrite when the comparison with the read back finds no difference.
inline constexpr uint32_t kMsgVerifySucceeded = 6012;
inline constexpr uint32_t kMsgVerifyMore = 6013;
inline constexpr uint32_t kMsgPageCustomTones = 6014;
inline constexpr uint32_t kMsgFieldRow = 6015;

// Fleet programming.
inline constexpr uint32_t kMsgFleetWaiting = 6020;
inline constexpr uint32_t kMsgFleetDone = 6021;
inline constexpr uint32_t kMsgFleetNotDone = 6022;
inline constexpr uint32_t kMsgFleetStopped = 6023;
// The text takes two values in this order: the log's path, then the system's reason.
inline constexpr uint32_t kMsgFleetLogFailed = 6024;
// The first line of a new or empty log. Its columns have to follow the order in which
// CFleetLog::Append joins the fields: time, serial, model, result, message.
inline constexpr uint32_t kMsgFleetLogHeader = 6025;
// This id and the five after it are the words CFleetProgrammer::ResultText picks from, one for
// each transfer outcome.
inline constexpr uint32_t kMsgFleetResultWritten = 6026;
inline constexpr uint32_t kMsgFleetResultFailed = 6027;
inline constexpr uint32_t kMsgFleetResultRefused = 6028;
inline constexpr uint32_t kMsgFleetResultVerify = 6029;
// Also the word for a write turned away because another device operation was running, since
// OutcomeOf maps Busy to CheckFailed.
inline constexpr uint32_t kMsgFleetResultChecks = 6030;
inline constexpr uint32_t kMsgFleetResultCancelled = 6031;
inline constexpr uint32_t kMsgFleetTitle = 6032;
inline constexpr uint32_t kMsgFleetStop = 6033;
inline constexpr uint32_t kMsgFleetMenu = 6034;
inline constexpr uint32_t kMsgFleetColumns = 6036;
inline constexpr uint32_t kMsgFleetOk = 6037;

// The command-line programmer.
inline constexpr uint32_t kCliHelpBackups = 6040;
inline constexpr uint32_t kCliFleetAndFiles = 6041;
inline constexpr uint32_t kCliFleetOnlyOptions = 6042;
// 6038 and 6039 stand below 6040 to 6042, so look through the whole list, not just the end of a
// group, before taking a number.
inline constexpr uint32_t kMsgWriteOptionsMenu = 6038;
inline constexpr uint32_t kMsgFleetWaitingWindow = 6039;
// These four ids lie apart from the 6000 block.
inline constexpr uint32_t kMsgFleetStartChoice = 6260;
inline constexpr uint32_t kMsgFleetWriteProfile = 6261;
inline constexpr uint32_t kMsgFleetCloneFirst = 6262;
inline constexpr uint32_t kMsgFleetRadioNotWritten = 6263;
