#include "pages/ValueWriter.h"

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "model/RuleCall.h"
#include "pages/PageContext.h"
#include "pages/PageMessages.h"

QString CValueWriter::StoredText(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return value.toString();
}

bool CValueWriter::Write(const SWrite& write) {
    CDataItem item = write.item;
    SRuleOutcome outcome;
    try {
        const QVariant stored = item.GetAttributeValue(write.attribute);
        if (StoredText(stored) == StoredText(write.value)) {
            return true;
        }
        const auto change = [this, &write, &item, &outcome] {
            outcome = CallRuleConfirmed(
                [&write, &item](int context, int& messageId, int& style) {
                    return item.SetAttributeValue(write.attribute, write.value, messageId, context,
                                                  style);
                },
                [this](int messageId, int style) {
                    return m_context.messages != nullptr &&
                           m_context.messages->AskConfirm(
                               LoadString(static_cast<uint32_t>(messageId)), style);
                });
            return outcome.Accepted();
        };
        const CProfileDocument::SEditStep step{
            write.stepName.empty() ? LoadString(kMsgStepChangeValue) : write.stepName, write.hint};
        const bool accepted = m_context.edit ? m_context.edit(step, change) !=
                                                   CProfileDocument::EEditResult::kRejected
                                             : change();
        if (accepted) {
            return true;
        }
        if (outcome.kind == SRuleOutcome::EKind::kRefused) {
            Show(write.refusalMessage != 0 ? write.refusalMessage
                                           : static_cast<uint32_t>(outcome.messageId));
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
