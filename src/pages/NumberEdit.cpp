/*
 * Applies the text filter to a box and rewrites it only when characters were dropped.
 */
#include "pages/NumberEdit.h"

#include <QLineEdit>

#include <algorithm>

void FilterNumberEdit(QLineEdit& edit, bool separatorAllowed, RadixKind radix,
                      const std::string& separator) {
    const std::string text = edit.text().toStdString();
    const std::string filtered =
        FilterNumberText(text, separatorAllowed, static_cast<int>(radix), separator);
    if (filtered.size() >= text.size()) {
        return;
    }
    const int caret = edit.cursorPosition();
    edit.setText(QString::fromStdString(filtered));
    // Steps back over one removed character: "12a3" with the caret at 3 becomes "123" with it at
    // 2.
    edit.setCursorPosition(std::max(0, caret - 1));
}
