#include "pages/ValueWriter.h"

#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "pages/PageContext.h"
#include "pages/PageMessages.h"

namespace {

// The context value a rule receives when the person answered a confirmation with Yes.
constexpr int kConfirmedContext = 6;

}  // namespace

QString CValueWriter::StoredText(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return value.toString();
}

bool CValueWriter::Write(const SWrite& write) {
    CDataItem item = write.item;
    try {
        const QVariant stored = item.GetAttributeValue(write.attribute);
        if (StoredText(stored) == StoredText(write.value)) {
            return true;
        }
        int messageId = 0;
        int style = 0;
        int result = item.SetAttributeValue(write.attribute, write.value, messageId, 0, style);
        if (result == 2) {
            const bool yes = m_context.messages != nullptr &&
                             m_context.messages->AskYesNo(LoadString(messageId));
            result = yes ? item.SetAttributeValue(write.attribute, write.value, messageId,
                                                  kConfirmedContext, style)
                         : -1;
        }
        if (result == 0) {
            if (m_context.markModified) {
                m_context.markModified();
            }
            return true;
        }
        if (result == 1) {
            Show(write.refusalMessage != 0 ? write.refusalMessage
                                           : static_cast<uint32_t>(messageId));
        }
    } catch (const CVelmCPSException& error) {
        Show(error.MessageId());
    }
    if (write.restore) {
        write.restore();
    }
    return false;
}

QVariant CValueWriter::Read(const CDataItem& item, const std::string& attribute,
                            const QVariant& fallback) const {
    try {
        return item.GetAttributeValue(attribute);
    } catch (const CVelmCPSException& error) {
        Show(error.MessageId());
        return fallback;
    }
}

void CValueWriter::Show(uint32_t messageId) const {
    if (messageId != 0 && m_context.messages != nullptr) {
        m_context.messages->ShowMessage(LoadString(messageId), true);
    }
}
