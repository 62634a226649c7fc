// The confirm-and-retry of a profile rule call, written once: the rule is called unconfirmed;
// when it asks for a confirmation the person is asked with the rule's message and box style,
// and a yes calls it again confirmed. Used by the pages' value writer and the navigation tree.
// Plain values; nothing is owned.
#pragma once

#include <functional>

// The message-box style a rule returns with a question (the buttons in the low nibble, the
// icon in the next one), and what became of the call.
struct SRuleOutcome {
    enum class EKind {
        kAccepted,  // the rule took the change (at once or after a yes)
        kRefused,   // the rule refused it; messageId says why (0: no message)
        kDeclined,  // the rule asked for a confirmation and the person said no
    };
    EKind kind = EKind::kAccepted;
    int messageId = 0;
    int style = 0;

    bool Accepted() const { return kind == EKind::kAccepted; }
};

// One call of a rule hook in a given context: returns the rule's 0 (accepted), 1 (refused) or
// 2 (confirmation wanted) and fills messageId and style. May raise CVelmCPSException.
using RuleCall = std::function<int(int context, int& messageId, int& style)>;
// Asks the person the rule's question (messageId, box style); true for yes.
using RuleConfirm = std::function<bool(int messageId, int style)>;

// The context a rule is called with once the person answered its question with yes.
inline constexpr int kRuleContextConfirmed = 6;

// Calls call unconfirmed and, when the rule asks, confirm and then call again confirmed. A
// missing confirm counts as no. Any result other than 0 and 2 counts as refused; a second
// request for confirmation too. Raises what call raised.
SRuleOutcome CallRuleConfirmed(const RuleCall& call, const RuleConfirm& confirm);
