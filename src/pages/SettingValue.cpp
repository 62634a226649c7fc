#include "pages/SettingValue.h"

std::optional<QVariant> ValueToWrite(const SSetting& setting, const QVariant& state) {
    switch (setting.kind) {
        case ESettingKind::List: {
            const std::optional<int64_t> value = ValueAtPosition(setting, state.toInt());
            if (!value) {
                return std::nullopt;
            }
            return QVariant(static_cast<int>(*value));
        }
        case ESettingKind::Check:
            return QVariant(state.toBool() ? 1 : 0);
        case ESettingKind::Number:
            return QVariant(state.toInt());
        case ESettingKind::Text:
            return QVariant(state.toString());
        case ESettingKind::Action:
            break;
    }
    return std::nullopt;
}

int PositionToShow(const SSetting& setting, const QVariant& stored) {
    return PositionOfValue(setting, stored.toLongLong());
}
