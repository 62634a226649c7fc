// A handle on one element of the profile document: typed reading, and every change passing
// through the rule hook that the schema names for it. Handles are cheap copies; they own
// nothing and must not outlive the CRadioDataModel that gave out the root handle.
#pragma once

#include <QJSValue>
#include <QVariant>

#include <libxml/tree.h>

#include <cstdint>
#include <functional>
#include <string>

class CScriptHost;
class CSchemaIndex;

class CDataItem {
  public:
    CDataItem() = default;
    CDataItem(xmlNodePtr node, CScriptHost* script, const CSchemaIndex* schema)
        : m_node(node), m_script(script), m_schema(schema) {}

    bool IsNull() const { return m_node == nullptr; }
    xmlNodePtr Node() const { return m_node; }
    CScriptHost* Script() const { return m_script; }

    // The first child element of that name in the profile namespace; raises 132 when none.
    void GetChildByName(const std::string& name, CDataItem& child) const;
    CDataItem Child(const std::string& name) const;
    // The attribute typed by its schema type: "long" int, "boolean" bool, "unsignedLong"
    // uint (32-bit), anything else QString. Raises 133 when the attribute is missing.
    QVariant GetAttributeValue(const std::string& name) const;
    // Child elements; the index is 0-based and a handle past the end is null (no error).
    int GetChildCount() const;
    void GetChildByIndex(int index, CDataItem& child) const;
    CDataItem Child(int index) const;
    // True when the declaration of node (this element, a child or an attribute) names a rule
    // function for hook.
    bool GetScriptHandler(xmlNodePtr node, const std::string& hook, std::string& function) const;

    // Rule results: 0 accepted, 1 refused (messageId says why), 2 confirmation wanted (call
    // again with context 6 after a yes).
    int SetAttributeValue(const std::string& name, const QVariant& value, int& messageId,
                          int context, int& style);
    bool CanAddChild() const;
    // child is the new element, or null when none was added.
    void AddNewChild(CDataItem& child);
    int RemoveChildByIndex(int index, int& messageId, int context, int& style);
    bool CanDeleteChild() const;
    bool AddFrequency(uint32_t frequency, unsigned bandwidth, unsigned power, unsigned compander,
                      int& messageId, int& style);
    bool CanDeleteFrequency(unsigned index) const;
    int SetFreqAttributeValue(const QVariant& index, const QVariant& frequency,
                              const QVariant& bandwidth, const QVariant& power,
                              const QVariant& compander, int& messageId, int& style, int context);

    // Names every channel with an empty name "CHAN %u" with the lowest free numbers; the text
    // is replaced by the corrected document. Raises 135 when the text does not parse.
    static int ProcessChannelName(std::string& profileText);
    // On the root handle: every channel transmits with its receive settings.
    void CopyReceiveToTransmit();
    // On the root handle: factory_setting's sub_region becomes 0.
    void ResetSubRegion();

  private:
    // A rule function's return value and the message id and style it left in its
    // by-reference arguments.
    struct HookResult {
        QJSValue value;
        int messageId = 0;
        int style = 0;
    };
    // Makes a rule function's argument list on the engine; messageRef and styleRef are the
    // by-reference integers, placed where that function expects them (or left out).
    using HookArguments = std::function<QJSValueList(
        CScriptHost& script, const QJSValue& messageRef, const QJSValue& styleRef)>;

    // Calls the rule function with the arguments made on the engine. Without an engine, or
    // when the call fails, raises 131 with failure as detail and operation as source.
    HookResult CallRuleHook(const std::string& function, const HookArguments& arguments,
                            const std::string& failure, const char* operation) const;
    // A yes/no question to the element's rule function for hook, which names the operation
    // too ("CanAddChild", "CanDeleteChild"); no when the element has no such hook.
    bool AskElementRule(const char* hook) const;
    xmlNodePtr Checked(const char* operation) const;
    xmlAttrPtr FindAttribute(const std::string& name) const;
    std::string ElementName() const;

    xmlNodePtr m_node = nullptr;
    CScriptHost* m_script = nullptr;
    const CSchemaIndex* m_schema = nullptr;
};
