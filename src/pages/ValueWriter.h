// The one path from a page's control to the profile: compare with the stored value, let the
// attribute's rule decide through CDataItem (asking its question, with its buttons and icon,
// when it wants a confirmation), all as one edit of the profile (one undo step, the modified
// flag), tell the person why a value was refused and put the control back. Every page writes
// through it; none repeats the steps. Lives as long as its page; holds the page's context by
// reference.
#pragma once

#include <QVariant>

#include <cstdint>
#include <functional>
#include <string>

#include "model/DataItem.h"

struct SPageContext;

class CValueWriter {
  public:
    struct SWrite {
        CDataItem item;         // the element that holds the attribute
        std::string attribute;  // the attribute's name
        QVariant value;         // integer for lists and check boxes, text for text fields
        // The message shown when the rule refuses the value; 0: the rule's own message.
        uint32_t refusalMessage = 0;
        // Sets the control back from the stored value after a refusal; may be empty (a text
        // field keeps the typed text for correction). Reads the profile through the page's
        // context: a refused change may have put the profile back whole.
        std::function<void()> restore;
        // The step's name in Undo and Redo (the control's label, "Transmit Timeout Timer");
        // empty: the generic name (string 5767).
        std::string stepName = {};
        // The hint the document announces the change with (the tree's rename: 3 | 6 << 8 |
        // index << 16); 0: none.
        uint32_t hint = 0;
    };

    // A row of the frequency table, written whole: its rule takes frequency, bandwidth, power
    // and compander at once and may change other rows and the channels on the row.
    struct SRowWrite {
        CDataItem table;         // the `frequencies` element
        int row = 0;             // 0-based
        uint32_t frequency = 0;  // hertz
        int bandwidth = 0;
        int power = 0;
        int compander = 0;
        // As SWrite's: after a refusal or a declined question; may be empty.
        std::function<void()> restore;
        std::string stepName = {};
        uint32_t hint = 0;
    };

    explicit CValueWriter(SPageContext& context) : m_context(context) {}

    // True when the value is stored (or equals the stored one; then no step is made). A
    // refusal, a declined confirmation or a program error leaves the profile as it was (taken
    // back whole when the rule had changed anything), shows the message and restores the
    // control.
    bool Write(const SWrite& write);

    // As Write, for a whole frequency row: nothing is written when all four values are stored
    // already; otherwise the row's rule decides (its question asked, a yes calls it again) in
    // one edit of the profile, so that one Undo takes the row back.
    bool WriteRow(const SRowWrite& write);

    // The attribute's value; a program error shows its message and gives fallback.
    QVariant Read(const CDataItem& item, const std::string& attribute,
                  const QVariant& fallback = QVariant(0)) const;

    // The attribute value as the profile stores its text: booleans as 1 and 0.
    static QString StoredText(const QVariant& value);

  private:
    // Runs change as one edit with step's name (or the generic one) and hint.
    bool RunEdit(const std::string& stepName, uint32_t hint, const std::function<bool()>& change);
    bool Confirm(int messageId, int style) const;
    void Show(uint32_t messageId) const;

    SPageContext& m_context;
};
