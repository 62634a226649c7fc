/*
 * Splits a style number into two nibbles and maps each on its own to Qt buttons or a Qt icon, then
 * judges which pressed button means consent. Bits above the low byte are ignored.
 */
#include "app/MessageBoxStyle.h"

namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0xF0;

}  // namespace

SBoxStyle DecodeBoxStyle(int style) {
    SBoxStyle decoded;
    // Style 0x31 has low nibble 1, so OK and Cancel, and icon bits 0x30, so Warning; 0x24 has low
    // nibble 4 and takes the default.
    switch (style & kButtonsMask) {
        case 0x1:
            decoded.buttons = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case 0x2:
            decoded.buttons = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
            break;
        case 0x3:
            decoded.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case 0x5:
            decoded.buttons = QMessageBox::Retry | QMessageBox::Cancel;
            break;
        default:
            decoded.buttons = QMessageBox::Yes | QMessageBox::No;
            break;
    }
    switch (style & kIconMask) {
        case 0x10:
            decoded.icon = QMessageBox::Critical;
            break;
        case 0x20:
            decoded.icon = QMessageBox::Question;
            break;
        case 0x30:
            decoded.icon = QMessageBox::Warning;
            break;
        case 0x40:
            decoded.icon = QMessageBox::Information;
            break;
        default:
            // Needed because the struct starts with Question: style 0x01 must end up without an
            // icon.
            decoded.icon = QMessageBox::NoIcon;
            break;
    }
    return decoded;
}

// Each button set decoded above holds exactly one button that counts as yes; Abort and Ignore
// count as no.
bool IsYesAnswer(QMessageBox::StandardButton button) {
    return button == QMessageBox::Yes || button == QMessageBox::Ok || button == QMessageBox::Retry;
}
