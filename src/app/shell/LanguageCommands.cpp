/*
 * Maps language keys to menu commands through one fixed table and stores the user's choice.
 * LanguageCommandOf searches the table in order, and SelectLanguage hands the key to the settings
 * without checking it against the table.
 */
#include "app/shell/LanguageCommands.h"

#include "app/UserQuestions.h"
#include "app/shell/CommandIds.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "settings/SettingsStore.h"

const std::array<SLanguageCommand, 13>& LanguageCommands() {
    static const std::array<SLanguageCommand, 13> commands = {{
        {"CaFrench", kCmdLangCaFrench},
        {"Chinese", kCmdLangChinese},
        {"Dutch", kCmdLangDutch},
        {"English", kCmdLangEnglish},
        {"French", kCmdLangFrench},
        {"German", kCmdLangGerman},
        {"Italian", kCmdLangItalian},
        {"LaPortuguese", kCmdLangLaPortuguese},
        {"LaSpanish", kCmdLangLaSpanish},
        {"Polish", kCmdLangPolish},
        {"Portuguese", kCmdLangPortuguese},
        {"Russian", kCmdLangRussian},
        {"Spanish", kCmdLangSpanish},
    }};
    return commands;
}

int LanguageCommandOf(const std::string& key) {
    for (const SLanguageCommand& language : LanguageCommands()) {
        // Compares characters, not pointers, so the key must match exactly, including case.
        if (key == language.key) {
            return language.command;
        }
    }
    return 0;
}

std::string SelectLanguage(const std::string& key, CSettingsStore& settings,
                           IUserQuestions& questions) {
    // Read before the new key is stored, as the comparison below needs the old one: choosing
    // "German" over "German" shows no message.
    const std::string previous = settings.GetCurrentLanguage();
    settings.SetCurrentLanguage(key);
    if (previous != key) {
        questions.ShowMessage(LoadString(kMsgRestartForChange));
    }
    return key;
}
