/*
 * Reduces typed text to the digits of a radix and, where allowed, one separator. Each pass finds
 * the first character that may not stay, removes it and starts again, until a pass finds none.
 * With decimal digits and "." allowed, "1.2.3a" becomes "1.23a" and then "1.23".
 */
#include "settings/NumberTextFilter.h"

#include <QString>

namespace {

// Plain ASCII ranges, so digits of other scripts are refused; an unknown radix kind matches no
// case and has no digits.
bool IsDigitOf(QChar c, int radixKind) {
    const char16_t unit = c.unicode();
    switch (static_cast<RadixKind>(radixKind)) {
        case RadixKind::Binary:
            return unit == u'0' || unit == u'1';
        case RadixKind::Octal:
            return unit >= u'0' && unit <= u'7';
        case RadixKind::Decimal:
            return unit >= u'0' && unit <= u'9';
        case RadixKind::Hexadecimal:
            return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f') ||
                   (unit >= u'A' && unit <= u'F');
    }
    return false;
}

}  // namespace

std::string FilterNumberText(const std::string& text, bool separatorAllowed, int radixKind,
                             const std::string& separator) {
    QString result = QString::fromStdString(text);
    const QString mark = QString::fromStdString(separator);
    // One character is removed per scan, and the separator's place is looked up again after
    // each removal, as the text shifts.
    for (;;) {
        const qsizetype separatorAt = mark.isEmpty() ? -1 : result.indexOf(mark);
        qsizetype removeAt = -1;
        for (qsizetype i = 0; i < result.size(); ++i) {
            const QChar c = result.at(i);
            if (IsDigitOf(c, radixKind)) {
                continue;
            }
            // An empty separator leaves separatorAt at -1, which i never equals, so mark.at(0) is
            // not reached on an empty string.
            if (separatorAllowed && i == separatorAt && c == mark.at(0)) {
                continue;
            }
            removeAt = i;
            break;
        }
        if (removeAt < 0) {
            break;
        }
        result.remove(removeAt, 1);
    }
    return result.toStdString();
}
