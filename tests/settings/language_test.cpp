// Language names, their locales and decimal separators, and the numeric entry filter.
#include <gtest/gtest.h>

#include <QLocale>

#include "settings/LanguageTable.h"
#include "settings/NumberTextFilter.h"

// Feeds fixed inputs to the language table and the numeric entry filter and compares the results;
// no test shares state with another. A language name leads to a locale number and a decimal
// separator, and a separator is also what the filter takes to decide which characters stay.
TEST(LanguageTable, NamesMapToTheirLocales) {
    struct Case {
        const char* name;
        int localeId;
        const char* separator;
    };
    const Case cases[] = {
        {"English", 1033, "."},      {"CaFrench", 3084, ","},   {"French", 1036, ","},
        {"German", 1031, ","},       {"Dutch", 1043, ","},      {"Italian", 1040, ","},
        {"LaPortuguese", 1046, ","}, {"Portuguese", 2070, ","}, {"Polish", 1045, ","},
        {"Russian", 1049, ","},      {"LaSpanish", 3082, ","},  {"Spanish", 1034, ","},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocaleIdOfLanguage(c.name), c.localeId) << c.name;
        EXPECT_EQ(GetDecimalSeparator(c.name), c.separator) << c.name;
    }
    // The two Spanish names are different locales.
    EXPECT_NE(LocaleIdOfLanguage("LaSpanish"), LocaleIdOfLanguage("Spanish"));
}

TEST(LanguageTable, OtherNamesUseTheUsersDefaultLocale) {
    // Matching is case-sensitive, so "english" is as unknown as "Klingon". The expected separator
    // is read from the system locale, so the test holds on a machine set to a comma too.
    for (const char* name : {"Klingon", "english", "", "ENGLISH"}) {
        EXPECT_EQ(LocaleIdOfLanguage(name), 0) << name;
        EXPECT_EQ(GetDecimalSeparator(name), QLocale::system().decimalPoint().toStdString())
            << name;
    }
    EXPECT_EQ(DecimalSeparatorOrPoint(""), ".");
    EXPECT_EQ(DecimalSeparatorOrPoint(","), ",");
    EXPECT_EQ(DecimalSeparatorOrPoint(std::string(50, ',')).size(), 40u);
}

// A list of just English gives -1 whichever of the two names is asked for. Otherwise an unlisted
// name gives 0, and the result is no plain index: German gives 1 both as the second entry and as
// the sole one.
TEST(LanguageTable, FindLanguage) {
    EXPECT_EQ(FindLanguage({"English"}, "English"), -1);
    EXPECT_EQ(FindLanguage({"English"}, "German"), -1);
    EXPECT_EQ(FindLanguage({"English", "German"}, "German"), 1);
    EXPECT_EQ(FindLanguage({"English", "German"}, "Dutch"), 0);
    EXPECT_EQ(FindLanguage({}, "English"), 0);
    EXPECT_EQ(FindLanguage({"German"}, "German"), 1);
}

TEST(NumberTextFilter, KeepsTheDigitsOfTheRadixAndOneSeparator) {
    struct Case {
        const char* text;
        bool separatorAllowed;
        int kind;
        const char* separator;
        const char* expected;
    };
    // Kinds 0 to 3 keep binary, octal, decimal and hexadecimal digits; 4 and -1 keep nothing. With
    // the separator allowed, its first occurrence stays and later ones go: "1,2,3" becomes "1,23".
    const Case cases[] = {
        {"1,2,3", true, 2, ",", "1,23"},
        {"1,2,3", false, 2, ",", "123"},
        {"1a2", false, 2, ".", "12"},
        {"151.820", true, 2, ".", "151.820"},
        {"151.82.0", true, 2, ".", "151.820"},
        {".5.", true, 2, ".", ".5"},
        {"1.5", true, 2, ",", "15"},  // a point is no separator where the comma is
        {"012789", false, 1, ".", "0127"},
        {"8", false, 1, ".", ""},
        {"054", false, 1, ".", "054"},
        {"10201", false, 0, ".", "1001"},
        {"fF09gG", false, 3, ".", "fF09"},
        {"123", false, 4, ".", ""},
        {"123", false, -1, ".", ""},
        {"1 2", true, 2, "", "12"},
        {"12", true, 2, "", "12"},
        {"", true, 2, ",", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FilterNumberText(c.text, c.separatorAllowed, c.kind, c.separator), c.expected)
            << c.text << " kind " << c.kind << " separator '" << c.separator << "'";
    }
}

// U+066B takes two bytes in UTF-8, so the filter must keep or drop both together.
TEST(NumberTextFilter, NonAsciiSeparatorsAreCharactersNotBytes) {
    EXPECT_EQ(FilterNumberText("1\u066B2\u066B3", true, 2, "\u066B"), "1\u066B23");
}
