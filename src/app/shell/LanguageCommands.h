// The thirteen language commands of the Edit menu's Language sub-menu: which command belongs to
// which language key, and what choosing one does (store the key, tell once that a restart is
// needed).
#pragma once

#include <array>
#include <string>

class CSettingsStore;
class IUserQuestions;

struct SLanguageCommand {
    const char* key;
    int command;
};

inline constexpr const char* kEnglishLanguage = "English";

// In the menu's order.
const std::array<SLanguageCommand, 13>& LanguageCommands();
// The command of a key; 0 for an unknown key.
int LanguageCommandOf(const std::string& key);

// The language command: the key is stored as the user's language; when it differs from the
// one stored before, message 330 says that the change takes effect at the next start.
// Returns the key now stored.
std::string SelectLanguage(const std::string& key, CSettingsStore& settings,
                           IUserQuestions& questions);
