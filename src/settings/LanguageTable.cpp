/*
 * Answers questions about a language name from one constant table: its numeric locale id, Qt's
 * locale name and its decimal separator. These lookups share one exact, case-sensitive search, and
 * each has its own answer for an unknown name: 0, an empty string or the system locale's
 * separator. FindLanguage works on the caller's list instead and does not consult the table.
 */
#include "settings/LanguageTable.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The id is stored beside the Qt pair because it cannot be derived from it: both Spanish rows hold
// Spanish and Spain, yet their ids are 3082 and 1034.
struct LanguageLocale {
    std::string_view name;
    int localeId;
    QLocale::Language language;
    QLocale::Territory territory;
};

// Language names of the product and the locales they stand for. The two Spanish names are
// different locales (modern and traditional sort) that share their number format.
constexpr std::array<LanguageLocale, 12> kLanguages = {{
    {"CaFrench", 3084, QLocale::French, QLocale::Canada},
    {"Dutch", 1043, QLocale::Dutch, QLocale::Netherlands},
    {"English", 1033, QLocale::English, QLocale::UnitedStates},
    {"French", 1036, QLocale::French, QLocale::France},
    {"German", 1031, QLocale::German, QLocale::Germany},
    {"Italian", 1040, QLocale::Italian, QLocale::Italy},
    {"LaPortuguese", 1046, QLocale::Portuguese, QLocale::Brazil},
    {"LaSpanish", 3082, QLocale::Spanish, QLocale::Spain},
    {"Polish", 1045, QLocale::Polish, QLocale::Poland},
    {"Portuguese", 2070, QLocale::Portuguese, QLocale::Portugal},
    {"Russian", 1049, QLocale::Russian, QLocale::Russia},
    {"Spanish", 1034, QLocale::Spanish, QLocale::Spain},
}};

// The result points into the constant table, so it stays valid for the whole run and nobody frees
// it; null means no match.
const LanguageLocale* Find(const std::string& language) {
    const auto found =
        std::find_if(kLanguages.begin(), kLanguages.end(),
                     [&](const LanguageLocale& entry) { return entry.name == language; });
    return found != kLanguages.end() ? &*found : nullptr;
}

}  // namespace

int LocaleIdOfLanguage(const std::string& language) {
    const LanguageLocale* entry = Find(language);
    return entry != nullptr ? entry->localeId : 0;
}

std::string LocaleNameOfLanguage(const std::string& language) {
    const LanguageLocale* entry = Find(language);
    return entry != nullptr ? QLocale(entry->language, entry->territory).name().toStdString()
                            : std::string();
}

std::string DecimalSeparatorOrPoint(const std::string& answer) {
    if (answer.empty()) {
        return ".";
    }
    // The cut counts UTF-16 units, not bytes, so a two-byte UTF-8 character uses up one of the 40.
    const QString text = QString::fromStdString(answer);
    return text.left(40).toStdString();
}

std::string GetDecimalSeparator(const std::string& language) {
    const LanguageLocale* entry = Find(language);
    // "German" gives a comma on any machine, while "german" matches no row and gets whatever the
    // system locale uses.
    const QLocale locale =
        entry != nullptr ? QLocale(entry->language, entry->territory) : QLocale::system();
    return DecimalSeparatorOrPoint(locale.decimalPoint().toStdString());
}

int FindLanguage(const std::vector<std::string>& languages, const std::string& name) {
    // This test comes before the search, so a list of just "English" gives -1 even when name is
    // "English".
    if (languages.size() == 1 && languages.front() == "English") {
        return -1;
    }
    return std::find(languages.begin(), languages.end(), name) != languages.end() ? 1 : 0;
}
