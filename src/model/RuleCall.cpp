/*
 * Runs a rule hook at most twice and folds its integer result, message and style into one
 * SRuleOutcome.
 */
#include "model/RuleCall.h"

namespace {

SRuleOutcome Outcome(int result, int messageId, int style) {
    SRuleOutcome outcome;
    outcome.kind = result == 0 ? SRuleOutcome::EKind::kAccepted : SRuleOutcome::EKind::kRefused;
    outcome.messageId = messageId;
    outcome.style = style;
    return outcome;
}

}  // namespace

SRuleOutcome CallRuleConfirmed(const RuleCall& call, const RuleConfirm& confirm) {
    int messageId = 0;
    int style = 0;
    const int first = call(0, messageId, style);
    if (first != 2) {
        return Outcome(first, messageId, style);
    }
    if (!confirm || !confirm(messageId, style)) {
        return {SRuleOutcome::EKind::kDeclined, messageId, style};
    }
    int confirmedMessage = 0;
    int confirmedStyle = 0;
    const int second = call(kRuleContextConfirmed, confirmedMessage, confirmedStyle);
    // A second 2 becomes 1, so a rule that keeps asking ends as refused instead of looping.
    // Message and style are those of this call.
    return Outcome(second == 2 ? 1 : second, confirmedMessage, confirmedStyle);
}
