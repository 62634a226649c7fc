/*
 * Carries a changed value from a page's control into the profile. Write and WriteRow take the same
 * path: they compare with what is stored, wrap the rule call in a function and hand it to RunEdit,
 * which passes it to the page context's edit function if there is one. The wrapped function leaves
 * its verdict in a local outcome, read after RunEdit returns to choose the message. A rule's
 * refusal and a caught program error both end at the write's restore function.
 */
#include "pages/ValueWriter.h"

#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "core/VelmCPSException.h"
#include "model/RuleCall.h"
#include "pages/PageContext.h"
#include "pages/PageMessages.h"

// Gives booleans and integers one form, so that a stored true equals a check box's 1 and makes no
// edit; QVariant's own text for it would be "true".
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
        // The outcome is captured by reference, so the verdict is still there once the edit has
        // ended; the edit itself gets only the bool.
        const auto change = [this, &write, &item, &outcome] {
            outcome = CallRuleConfirmed(
                [&write, &item](int context, int& messageId, int& style) {
                    return item.SetAttributeValue(write.attribute, write.value, messageId, context,
                                                  style);
                },
                [this](int messageId, int style) { return Confirm(messageId, style); });
            return outcome.Accepted();
        };
        if (RunEdit(write.stepName, write.hint, change)) {
            return true;
        }
        // Only a refusal has a message to tell; any other rejected outcome goes on to the restore
        // in silence.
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

bool CValueWriter::WriteRow(const SRowWrite& write) {
    SRuleOutcome outcome;
    try {
        const CDataItem entry = write.table.Child(write.row);
        if (entry.IsNull()) {
            Show(kMsgInvalidValue);
            return false;
        }
        // Compared as numbers, where Write compares texts. One differing value, such as the power
        // alone, is enough to send the whole row to the rule.
        if (entry.GetAttributeValue("freq").toLongLong() == write.frequency &&
            entry.GetAttributeValue("bandwidth").toLongLong() == write.bandwidth &&
            entry.GetAttributeValue("power_level").toLongLong() == write.power &&
            entry.GetAttributeValue("compander_lle_mode").toLongLong() == write.compander) {
            return true;
        }
        const auto change = [this, &write, &outcome] {
            CDataItem table = write.table;
            outcome = CallRuleConfirmed(
                [&write, &table](int context, int& messageId, int& style) {
                    // This setter takes style before context, the reverse of SetAttributeValue,
                    // and is called on the table because it finds the row by number.
                    return table.SetFreqAttributeValue(
                        QVariant(write.row), QVariant(write.frequency), QVariant(write.bandwidth),
                        QVariant(write.power), QVariant(write.compander), messageId, style,
                        context);
                },
                [this](int messageId, int style) { return Confirm(messageId, style); });
            return outcome.Accepted();
        };
        if (RunEdit(write.stepName, write.hint, change)) {
            return true;
        }
        if (outcome.kind == SRuleOutcome::EKind::kRefused) {
            Show(static_cast<uint32_t>(outcome.messageId));
        }
    } catch (const CVelmCPSException& error) {
        Show(error.MessageId());
    }
    if (write.restore) {
        write.restore();
    }
    return false;
}

bool CValueWriter::RunEdit(const std::string& stepName, uint32_t hint,
                           const std::function<bool()>& change) {
    const CProfileDocument::SEditStep step{
        stepName.empty() ? LoadString(kMsgStepChangeValue) : stepName, hint};
    // Without an edit function in the context the change runs directly, and its own bool is the
    // result.
    return m_context.edit ? m_context.edit(step, change) != CProfileDocument::EEditResult::kRejected
                          : change();
}

bool CValueWriter::Confirm(int messageId, int style) const {
    // With nobody to ask, the answer is no, so a change that needs confirmation is not made.
    return m_context.messages != nullptr &&
           m_context.messages->AskConfirm(LoadString(static_cast<uint32_t>(messageId)), style);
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
