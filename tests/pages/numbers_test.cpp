// Localised decimals and the numeric entry filter of the page text boxes.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/gui/WidgetApplication.h"
#include "core/LocalisedNumber.h"
#include "pages/NumberEdit.h"

// Checks the conversion of decimals to and from a language's separator, and the filter that strips
// disallowed characters from a number box. The filter works on the edit in place, so its tests
// read text and cursor back from the widget.
TEST(LocalisedNumber, PointBecomesTheLanguageSymbolAndBack) {
    struct SCase {
        double value;
        int decimals;
        const char* separator;
        const char* shown;
    };
    // The three-byte separator's literal is split before the 5, as the hex escape would otherwise
    // take in that digit.
    const SCase cases[] = {
        {151.82, 6, ".", "151.820000"},
        {151.82, 6, ",", "151,820000"},
        {154.6, 6, "", "154.600000"},
        {12.5, 1, "\xE2\x80\xA4",
         "12\xE2\x80\xA4"
         "5"},
        {7.0, 0, ",", "7"},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.shown);
        EXPECT_EQ(LocalisedDecimal(test.value, test.decimals, test.separator), test.shown);
        // Without decimals or a separator there is nothing to turn back.
        if (test.decimals > 0 && *test.separator != '\0') {
            EXPECT_DOUBLE_EQ(std::stod(DelocalisedDecimal(test.shown, test.separator)), test.value);
        }
    }
    EXPECT_EQ(DelocalisedDecimal("1,5 - 2,5", ","), "1.5 - 2.5");
}

TEST(NumberEdit, RemovesWhatTheRadixDoesNotAllow) {
    EnsureWidgetApplication();
    QLineEdit edit;
    edit.setText("2x5");
    // The cursor stands behind the x, so removing it moves the cursor from 2 to 1.
    edit.setCursorPosition(2);
    FilterNumberEdit(edit, false, RadixKind::Decimal, ",");
    EXPECT_EQ(edit.text(), "25");
    EXPECT_EQ(edit.cursorPosition(), 1);
    edit.setText("1,2,3");
    FilterNumberEdit(edit, true, RadixKind::Decimal, ",");
    EXPECT_EQ(edit.text(), "1,23");
    edit.setText("42");
    FilterNumberEdit(edit, false, RadixKind::Decimal, ".");
    EXPECT_EQ(edit.text(), "42");
}
