// The one path from a page's control to the profile: compare with the stored value, let the
// attribute's rule decide through CDataItem, mark the document modified, tell the person why a
// value was refused and put the control back. Every page writes through it; none repeats the
// steps. Lives as long as its page; holds the page's context by reference.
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
        // field keeps the typed text for correction).
        std::function<void()> restore;
    };

    explicit CValueWriter(SPageContext& context) : m_context(context) {}

    // True when the value is stored (or equals the stored one). A refusal, a declined
    // confirmation or a program error leaves the profile unchanged, shows the message and
    // restores the control.
    bool Write(const SWrite& write);

    // The attribute's value; a program error shows its message and gives fallback.
    QVariant Read(const CDataItem& item, const std::string& attribute,
                  const QVariant& fallback = QVariant(0)) const;

    // The attribute value as the profile stores its text: booleans as 1 and 0.
    static QString StoredText(const QVariant& value);

  private:
    void Show(uint32_t messageId) const;

    SPageContext& m_context;
};
