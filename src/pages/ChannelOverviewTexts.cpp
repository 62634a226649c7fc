/*
 * Turns raw profile numbers into display text without keeping state. The caller reads the custom
 * words once with CustomToneWords and passes them to OverviewCodeText for each code. Missing data
 * does not throw out of the attribute reads here: it becomes an unset word or the not-available
 * text.
 */
#include "pages/ChannelOverviewTexts.h"

#include <string_view>

#include "codeplug/ToneCodes.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "pages/FrequencyTexts.h"

namespace {

constexpr uint32_t kNoCode = 427;  // "None"

}  // namespace

std::array<uint16_t, kCustomToneWords> CustomToneWords(const CDataItem& setting) {
    std::array<uint16_t, kCustomToneWords> words{};
    words.fill(kUnsetCustomWord);
    // Starts with each word unset and overwrites only those that can be read. Codes of other kinds
    // in the range are skipped.
    for (uint32_t code = kFirstCustomToneCode; code <= kLastToneCode; ++code) {
        const ToneCodeKind kind = KindOfToneCode(code);
        if (kind != ToneCodeKind::CustomTone && kind != ToneCodeKind::CustomDigital) {
            continue;
        }
        try {
            const QVariant word = setting.GetAttributeValue("TSQcode" + std::to_string(code));
            bool ok = false;
            const uint32_t value = word.toString().toUInt(&ok);
            // Text that is not a number, or a value above 65535 such as 70000, leaves the word
            // unset instead of being cut to 16 bits.
            if (ok && value <= 0xFFFF) {
                words[CustomWordIndex(code)] = static_cast<uint16_t>(value);
            }
        } catch (const CVelmCPSException&) {
            // A profile without the word: the code has no label.
        }
    }
    return words;
}

std::string OverviewCodeText(int64_t code, const std::array<uint16_t, kCustomToneWords>& words,
                             const std::string& separator) {
    if (code == 0) {
        return LoadString(kNoCode);
    }
    // Checked before the cast below, which would turn -1 into 4294967295.
    if (code < 0 || code > kLastToneCode) {
        return {};
    }
    std::string label = ToneCodeLabel(static_cast<uint32_t>(code), words);
    // With a comma as separator, 67.0 becomes 67,0. An empty separator keeps the point.
    if (const size_t point = label.find('.'); point != std::string::npos && !separator.empty()) {
        label.replace(point, 1, separator);
    }
    return label;
}

std::string OverviewFrequencyText(const CDataItem& frequencies, int64_t row,
                                  const std::string& separator) {
    try {
        // The row is compared as 64 bits, so narrowing it to int afterwards loses nothing.
        if (row >= 0 && row < frequencies.GetChildCount()) {
            const CDataItem entry = frequencies.Child(static_cast<int>(row));
            return MegahertzText(entry.GetAttributeValue("freq").toLongLong(), separator);
        }
    } catch (const CVelmCPSException&) {
        // An entry without its frequency shows as missing.
    }
    return LoadString(kMsgValueNotAvailable);
}
