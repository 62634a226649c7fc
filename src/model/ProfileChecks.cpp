/*
 * Answers questions about a loaded profile by reading attributes through CDataItem handles,
 * without changing the tree. The channel checks walk the same leading run of channels, bounded by
 * UsedChannelCount, and the frequency checks follow each channel's row indexes into the shared
 * frequencies table. The model checks look at single characters of the factory_setting model text.
 */
#include "model/ProfileChecks.h"

#include <QString>

#include <algorithm>

#include "codeplug/VirtualCP.h"
#include "core/VelmCPSException.h"

namespace {

// The used channels: the first numberChannels children of channels (no more than there are).
int UsedChannelCount(const CDataItem& root, const CDataItem& channels) {
    // The clamp keeps Child(i) in range for the callers' loops: 20 declared with 16 children gives
    // 16, and -1 gives 0.
    const int declared = root.Child("setting").GetAttributeValue("numberChannels").toInt();
    return std::clamp(declared, 0, channels.GetChildCount());
}

std::string ModelText(const CDataItem& root) {
    return root.Child("factory_setting").GetAttributeValue("model").toString().toStdString();
}

// Maps ASCII letters only, so the result does not depend on the locale.
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

int GetEnabledChannelCount(const CDataItem& root) {
    try {
        const CDataItem channels = root.Child("channels");
        int count = 0;
        for (int i = 0, n = UsedChannelCount(root, channels); i < n; ++i) {
            if (!channels.Child(i).GetAttributeValue("disable_channel").toBool()) {
                ++count;
            }
        }
        return count;
    } catch (CVelmCPSException& e) {
        VELM_RERAISE(e, "GetEnabledChannelCount");
    }
}

bool AreChannelFrequenciesInLimit(const CDataItem& root) {
    const CDataItem limit = root.Child("limit");
    const qulonglong start = limit.GetAttributeValue("start_freq").toULongLong();
    const qulonglong end = limit.GetAttributeValue("end_freq").toULongLong();
    const CDataItem channels = root.Child("channels");
    const CDataItem frequencies = root.Child("frequencies");
    for (int i = 0, n = UsedChannelCount(root, channels); i < n; ++i) {
        const CDataItem channel = channels.Child(i);
        for (const char* index : {"tx_freq_ndx", "rx_freq_ndx"}) {
            const CDataItem row = frequencies.Child(channel.GetAttributeValue(index).toInt());
            // A channel pointing past the table has no valid frequency either.
            if (row.IsNull()) {
                return false;
            }
            const qulonglong freq = row.GetAttributeValue("freq").toULongLong();
            if (freq < start || freq > end) {
                return false;
            }
        }
    }
    return true;
}

bool AreChannelCodesWithin(const CDataItem& root, int32_t maxCode) {
    const CDataItem channels = root.Child("channels");
    for (int i = 0, n = UsedChannelCount(root, channels); i < n; ++i) {
        const CDataItem channel = channels.Child(i);
        // The comparison is made in 64 bits, so a stored code too big for int32_t still counts as
        // greater than maxCode instead of wrapping. Negative codes pass.
        if (channel.GetAttributeValue("rx_code").toLongLong() > maxCode ||
            channel.GetAttributeValue("tx_code").toLongLong() > maxCode) {
            return false;
        }
    }
    return true;
}

bool IsDisplayModel(const CDataItem& root) {
    try {
        const std::string model = ModelText(root);
        return model.size() > 2 && Upper(model[2]) == 'D';
    } catch (CVelmCPSException& e) {
        VELM_RERAISE(e, "IsDisplayModel");
    }
}

bool IsRepeaterModel(const CDataItem& root) {
    try {
        const std::string model = ModelText(root);
        // Without this test a one-character model would make size() - 2 wrap around, and substr
        // would throw std::out_of_range, which the catch below does not handle.
        if (model.size() < 2) {
            return false;
        }
        const std::string last = model.substr(model.size() - 2);
        return last == "70" || last == "73";
    } catch (CVelmCPSException& e) {
        VELM_RERAISE(e, "IsRepeaterModel");
    }
}

bool HasWholeFrequencyTable(const CDataItem& root) {
    const qulonglong entries =
        root.Child("limit").GetAttributeValue("max_valid_freqs").toULongLong();
    // A limit above the cap asks only for the capped number of rows: 120 entries need 99. A limit
    // of 0 is met by an empty table, and surplus rows do no harm.
    const qulonglong needed = std::min<qulonglong>(entries, kMaxFrequencyEntries);
    return static_cast<qulonglong>(root.Child("frequencies").GetChildCount()) >= needed;
}

int FirstChannelWithoutFrequencyRow(const CDataItem& root, int& row, int& rows) {
    const CDataItem channels = root.Child("channels");
    rows = root.Child("frequencies").GetChildCount();
    for (int i = 0, n = UsedChannelCount(root, channels); i < n; ++i) {
        const CDataItem channel = channels.Child(i);
        for (const char* index : {"rx_freq_ndx", "tx_freq_ndx"}) {
            row = channel.GetAttributeValue(index).toInt();
            // With 16 rows the valid indexes are 0 to 15, so 16 is reported. The receive index is
            // tested first, so a channel with both indexes out of range reports its receive row.
            if (row < 0 || row >= rows) {
                return i;
            }
        }
    }
    row = -1;
    return -1;
}
