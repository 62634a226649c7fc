/*
 * Reads and edits profile elements in a libxml2 tree, letting script functions named by the schema
 * decide on edits. A rule-governed operation checks its element, asks GetScriptHandler for the
 * function behind a hook, and lets CallRuleHook run it on the script engine and collect its
 * result, message id and style. Where no hook is declared, setting an attribute and removing a
 * child act on the tree directly, while the other rule-governed operations decline. Naming
 * channels, copying receive settings and resetting the sub-region write without asking a rule.
 * Handles share the tree, the engine and the schema index by plain pointers.
 */
#include "model/DataItem.h"

#include <charconv>
#include <cstring>

#include "core/MessageIds.h"
#include "core/ProductConstants.h"
#include "core/VelmCPSException.h"
#include "core/XmlDocument.h"
#include "core/XmlError.h"
#include "core/XmlString.h"
#include "model/SchemaIndex.h"
#include "model/ScriptHost.h"

namespace {

std::string Source(const char* operation) {
    return std::string("CDataItem::") + operation;
}

// Needed before number parsing, because std::from_chars does not skip blanks. A text of blanks
// alone becomes empty, which the typed conversions then refuse.
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Compares the namespace by its URI, not its prefix, so a document may bind the profile namespace
// to whichever prefix it likes. An element without a namespace does not match.
bool IsProfileElement(xmlNodePtr node) {
    return node != nullptr && node->type == XML_ELEMENT_NODE && node->ns != nullptr &&
           std::strcmp(AsChar(node->ns->href), kProfileNamespaceUri) == 0;
}

// Returns node itself when it is an element already, so a caller that wants to move on must pass
// c->next; passing c again would loop forever. Text and comments between elements are skipped, and
// null gives null.
xmlNodePtr NextElement(xmlNodePtr node) {
    while (node != nullptr && node->type != XML_ELEMENT_NODE) {
        node = node->next;
    }
    return node;
}

// The final 1 makes libxml2 replace entity references by their text, so the result is the value as
// a reader of the document sees it.
std::string AttributeText(xmlAttrPtr attribute) {
    return TakeXmlString(xmlNodeListGetString(attribute->doc, attribute->children, 1));
}

// Typed relies on this never returning: otherwise a text that is no boolean would run on to the
// string result at its end. The message quotes the raw text, blanks included.
[[noreturn]] void RaiseTypeMismatch(const std::string& name, const std::string& text,
                                    const std::string& type, const char* operation) {
    RaiseXmlEngineError({"Type mismatch", name + "='" + text + "' is no " + type, "XML document"},
                        Source(operation), __LINE__);
}

// Numbers and booleans are read from the trimmed text, but a string is returned from raw, since
// its blanks belong to the value. std::from_chars takes no leading '+', so "+3" raises a mismatch
// here unless CanonicaliseValues has already turned it into "3".
QVariant Typed(const std::string& name, const std::string& raw, const std::string& type) {
    std::string text = Trimmed(raw);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (type == "long") {
        int64_t value = 0;
        auto [end, error] = std::from_chars(first, last, value);
        // Both tests are needed: "12a" parses as 12 without an error but stops before the end,
        // while an empty or overflowing text sets the error.
        if (error != std::errc() || end != last) {
            RaiseTypeMismatch(name, raw, type, "GetAttributeValue");
        }
        // The text is parsed in 64 bits and only the low 32 are handed on, so 4294967295 declared
        // as "long" arrives as -1. The unsigned branch narrows in the same way: 4294967297 arrives
        // as 1.
        return QVariant(static_cast<int>(static_cast<int32_t>(value)));
    }
    if (type == "unsignedLong") {
        uint64_t value = 0;
        auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last) {
            RaiseTypeMismatch(name, raw, type, "GetAttributeValue");
        }
        return QVariant(static_cast<uint>(static_cast<uint32_t>(value)));
    }
    if (type == "boolean") {
        if (text == "1" || text == "true") {
            return QVariant(true);
        }
        if (text == "0" || text == "false") {
            return QVariant(false);
        }
        RaiseTypeMismatch(name, raw, type, "GetAttributeValue");
    }
    return QVariant(QString::fromStdString(raw));
}

// The text a value is stored as: booleans "1"/"0", everything else as QVariant converts it.
std::string StoredText(const QVariant& value) {
    // QVariant would convert a bool to "true" or "false"; the digits are the form that
    // CanonicalValue gives, so an edited value compares equal to a loaded one.
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? "1" : "0";
    }
    return value.toString().toStdString();
}

// Reads a rule's result code. A function that returns nothing yields undefined, which converts to
// 0 and so counts as accepted; a returned true counts as 1, refused.
int ToInt32(const QJSValue& value) {
    if (value.isBool()) {
        return value.toBool() ? 1 : 0;
    }
    return value.toInt();
}

// Strings need their own path because in script each non-empty string is true, "false" and "0"
// included. Here " False " and "0" give false and "2" gives true; a word that is no number
// converts to 0 and gives false.
bool ToBoolean(const QJSValue& value) {
    if (value.isString()) {
        QString text = value.toString().trimmed();
        if (text.compare("true", Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (text.compare("false", Qt::CaseInsensitive) == 0) {
            return false;
        }
        return value.toInt() != 0;
    }
    return value.toBool();
}

}  // namespace

// Returns the element so that callers can test and use it in one expression. The operation name
// ends up in the error's source, so pass the name of the public method or hook.
xmlNodePtr CDataItem::Checked(const char* operation) const {
    if (m_node == nullptr) {
        RaiseXmlEngineError({"Object required", "the handle has no element", "XML document"},
                            Source(operation), __LINE__);
    }
    return m_node;
}

// Finds only attributes without a namespace. Callers run Checked first, so a null result means
// that the attribute is missing, not the element.
xmlAttrPtr CDataItem::FindAttribute(const std::string& name) const {
    return xmlHasNsProp(m_node, AsXmlChar(name.c_str()), nullptr);
}

// Gives an empty text for a null handle instead of raising, so it can be used while an error
// message is being put together.
std::string CDataItem::ElementName() const {
    return m_node != nullptr && m_node->name != nullptr ? AsChar(m_node->name) : "";
}

void CDataItem::GetChildByName(const std::string& name, CDataItem& child) const {
    xmlNodePtr node = Checked("GetChildByName");
    for (xmlNodePtr c = NextElement(node->children); c != nullptr; c = NextElement(c->next)) {
        if (IsProfileElement(c) && name == AsChar(c->name)) {
            child = CDataItem(c, m_script, m_schema);
            return;
        }
    }
    // Reached only when no child matched; child still holds what the caller passed in.
    VELM_RAISE(kMsgProgrammingError107, "Name='" + name + "'", Source("GetChildByName"));
}

// The result is never null, because a missing name raises. The overload taking an index differs:
// it returns a null handle, which the caller has to test.
CDataItem CDataItem::Child(const std::string& name) const {
    CDataItem child;
    GetChildByName(name, child);
    return child;
}

QVariant CDataItem::GetAttributeValue(const std::string& name) const {
    Checked("GetAttributeValue");
    xmlAttrPtr attribute = FindAttribute(name);
    if (attribute == nullptr) {
        VELM_RAISE(kMsgProgrammingError108, "Name='" + name + "'", Source("GetAttributeValue"));
    }
    // Stays empty without a schema or a matching declaration, and Typed then returns the raw text
    // as a QString. The lookup goes by element and attribute name, not by node as in
    // GetScriptHandler.
    std::string type;
    if (m_schema != nullptr) {
        if (const auto* declaration = m_schema->FindAttribute(ElementName(), name)) {
            type = declaration->builtInType;
        }
    }
    return Typed(name, AttributeText(attribute), type);
}

// Counts elements of whatever namespace, in the same walk as GetChildByIndex, so the indexes 0 to
// count - 1 all give a child. GetChildByName is stricter and wants the profile namespace.
int CDataItem::GetChildCount() const {
    int count = 0;
    for (xmlNodePtr c = NextElement(Checked("GetChildCount")->children); c != nullptr;
         c = NextElement(c->next)) {
        ++count;
    }
    return count;
}

void CDataItem::GetChildByIndex(int index, CDataItem& child) const {
    xmlNodePtr c = NextElement(Checked("GetChildByIndex")->children);
    for (int i = 0; c != nullptr && i < index; ++i) {
        c = NextElement(c->next);
    }
    // A negative index skips the loop and leaves c on the first child, so it has to be turned into
    // null here. An index past the end has already run c to null.
    child = CDataItem(index >= 0 ? c : nullptr, m_script, m_schema);
}

CDataItem CDataItem::Child(int index) const {
    CDataItem child;
    GetChildByIndex(index, child);
    return child;
}

// An attribute may be passed as node after a cast, since libxml2 lays out the leading fields of
// both structures alike. function is written only on success, and an empty function name in the
// schema counts as no hook.
bool CDataItem::GetScriptHandler(xmlNodePtr node, const std::string& hook,
                                 std::string& function) const {
    if (m_schema == nullptr || node == nullptr) {
        return false;
    }
    const auto* declaration = m_schema->Find(node);
    if (declaration == nullptr) {
        return false;
    }
    auto found = declaration->hooks.find(hook);
    if (found == declaration->hooks.end() || found->second.empty()) {
        return false;
    }
    function = found->second;
    return true;
}

namespace {

// What a failed rule call reports: the operation's name for the hook and the element it ran on.
std::string HookFailure(const char* hook, const std::string& element) {
    return std::string("Invoke script function failed\nfunction name=") + hook + ",Node=" + element;
}

}  // namespace

// The engine is tested before arguments runs, so the callbacks may use it without a test of their
// own. They run before this method returns, which is why they can capture the caller's locals by
// reference.
CDataItem::HookResult CDataItem::CallRuleHook(const std::string& function,
                                              const HookArguments& arguments,
                                              const std::string& failure,
                                              const char* operation) const {
    if (m_script == nullptr) {
        VELM_RAISE(kMsgUnknownError, failure, Source(operation));
    }
    // Both references are made before the argument list, so the function writes into the same
    // objects that are read back after the call. One that is left out of the list, or never
    // written, still reads 0.
    QJSValue messageRef = m_script->NewRef(0);
    QJSValue styleRef = m_script->NewRef(0);
    HookResult result;
    if (m_script->Call(function, arguments(*m_script, messageRef, styleRef), result.value) !=
        CScriptHost::CallStatus::Ok) {
        VELM_RAISE(kMsgUnknownError, failure, Source(operation));
    }
    result.messageId = CScriptHost::RefValue(messageRef);
    result.style = CScriptHost::RefValue(styleRef);
    return result;
}

// The function gets the element as its only argument, and a message id or style is not passed on.
// A missing hook means no, whereas a failing script raises.
bool CDataItem::AskElementRule(const char* hook) const {
    xmlNodePtr node = Checked(hook);
    std::string function;
    if (!GetScriptHandler(node, hook, function)) {
        return false;
    }
    HookResult result = CallRuleHook(
        function,
        [&](CScriptHost& script, const QJSValue&, const QJSValue&) {
            return QJSValueList{script.Node(node)};
        },
        HookFailure(hook, ElementName()), hook);
    return ToBoolean(result.value);
}

int CDataItem::SetAttributeValue(const std::string& name, const QVariant& value, int& messageId,
                                 int context, int& style) {
    // Cleared first, so a caller never sees values of an earlier call when no rule runs or an
    // error is raised.
    messageId = 0;
    style = 0;
    xmlNodePtr node = Checked("SetAttributeValue");
    xmlAttrPtr attribute = FindAttribute(name);
    // This method changes existing attributes and never creates one; a misspelt name raises
    // instead of adding an attribute to the profile.
    if (attribute == nullptr) {
        VELM_RAISE(kMsgProgrammingError108, "Name='" + name + "'", Source("SetAttributeValue"));
    }
    std::string function;
    if (!GetScriptHandler(reinterpret_cast<xmlNodePtr>(attribute), "SetVal", function)) {
        xmlSetNsProp(node, nullptr, AsXmlChar(name.c_str()), AsXmlChar(StoredText(value).c_str()));
        return 0;
    }
    // With a hook nothing is stored here: the function receives element, attribute and value, and
    // making the change is left to it. A caller must therefore look at the result before taking
    // the value as set.
    HookResult result = CallRuleHook(
        function,
        [&](CScriptHost& script, const QJSValue& messageRef, const QJSValue& styleRef) {
            return QJSValueList{script.Node(node), script.Attribute(attribute), script.Value(value),
                                messageRef,        QJSValue(context),           styleRef};
        },
        HookFailure("SetAttributeValue", ElementName()) + " Attribute=" + name +
            " Value=" + value.toString().toStdString(),
        "SetAttributeValue");
    messageId = result.messageId;
    style = result.style;
    return ToInt32(result.value);
}

bool CDataItem::CanAddChild() const {
    return AskElementRule("CanAddChild");
}

void CDataItem::AddNewChild(CDataItem& child) {
    xmlNodePtr node = Checked("AddNewChild");
    // Null is the answer when there is no hook or the function returns no node. Pass a handle
    // other than this one: the reset would also clear this handle's schema, and no hook would be
    // found.
    child = CDataItem();
    std::string function;
    if (!GetScriptHandler(node, "OnAddNew", function)) {
        return;
    }
    HookResult result = CallRuleHook(
        function,
        [&](CScriptHost& script, const QJSValue&, const QJSValue&) {
            return QJSValueList{script.Node(node)};
        },
        HookFailure("OnAddNew", ElementName()), "AddNewChild");
    if (xmlNodePtr added = CScriptHost::NodeOf(result.value)) {
        // The new handle takes over the engine and the schema, so the rules of the added element
        // can be used through it at once.
        child = CDataItem(added, m_script, m_schema);
    }
}

int CDataItem::RemoveChildByIndex(int index, int& messageId, int context, int& style) {
    messageId = 0;
    style = 0;
    CDataItem child = Child(index);
    if (child.IsNull()) {
        VELM_RAISE(kMsgProgrammingError108, "Index='" + std::to_string(index) + "'",
                   Source("RemoveChildByIndex"));
    }
    std::string function;
    // The hook is looked up on the child to be removed, not on this element, so children of
    // different kinds can follow different deletion rules.
    if (!GetScriptHandler(child.m_node, "OnDelete", function)) {
        // Unlinking comes first because the node must leave the tree before it is freed or handed
        // over; otherwise its parent and siblings would still point to it.
        xmlUnlinkNode(child.m_node);
        if (m_script != nullptr) {
            // Freed with the document; a wrapper the engine still holds stays valid till then.
            m_script->KeepDetached(child.m_node);
        } else {
            // Without an engine there is no script wrapper to keep alive, so the child is freed at
            // once. Other handles to it or to elements below it must not be used afterwards.
            xmlFreeNode(child.m_node);
        }
        return 0;
    }
    // With a hook the removal itself is left to the function, which gets the child and its index;
    // the tree is not touched here.
    HookResult result = CallRuleHook(
        function,
        [&](CScriptHost& script, const QJSValue& messageRef, const QJSValue& styleRef) {
            return QJSValueList{script.Node(child.m_node), QJSValue(index), messageRef,
                                QJSValue(context), styleRef};
        },
        HookFailure("OnDelete", child.ElementName()), "RemoveChildByIndex");
    messageId = result.messageId;
    style = result.style;
    return ToInt32(result.value);
}

bool CDataItem::CanDeleteChild() const {
    return AskElementRule("CanDeleteChild");
}

bool CDataItem::AddFrequency(uint32_t frequency, unsigned bandwidth, unsigned power,
                             unsigned compander, int& messageId, int& style) {
    xmlNodePtr node = Checked("AddFrequency");
    std::string function;
    if (!GetScriptHandler(node, "OnAddNewFrequency", function)) {
        return false;
    }
    HookResult result = CallRuleHook(
        function,
        [&](CScriptHost& script, const QJSValue& messageRef, const QJSValue& styleRef) {
            return QJSValueList{script.Node(node), QJSValue(frequency), QJSValue(bandwidth),
                                QJSValue(power),   QJSValue(compander), messageRef,
                                styleRef};
        },
        "Error: AddFrequency", "AddFrequency");
    messageId = result.messageId;
    style = result.style;
    // Folds the result code into yes or no: refused (1) and confirmation wanted (2) both give
    // false, and messageId is what tells more.
    return ToInt32(result.value) == 0;
}

// Uses the same hook as CanDeleteChild but adds the index as a second argument, so one script
// function may be called with one argument or with two.
bool CDataItem::CanDeleteFrequency(unsigned index) const {
    xmlNodePtr node = Checked("CanDeleteFrequency");
    std::string function;
    if (!GetScriptHandler(node, "CanDeleteChild", function)) {
        return false;
    }
    HookResult result = CallRuleHook(
        function,
        [&](CScriptHost& script, const QJSValue&, const QJSValue&) {
            return QJSValueList{script.Node(node), QJSValue(index)};
        },
        HookFailure("CanDeleteChild", ElementName()), "CanDeleteFrequency");
    return ToBoolean(result.value);
}

int CDataItem::SetFreqAttributeValue(const QVariant& index, const QVariant& frequency,
                                     const QVariant& bandwidth, const QVariant& power,
                                     const QVariant& compander, int& messageId, int& style,
                                     int context) {
    messageId = 0;
    style = 0;
    xmlNodePtr node = Checked("SetFreqAttributeValue");
    std::string function;
    if (!GetScriptHandler(node, "SetFreqAttr", function)) {
        // Without a hook the change is refused with message id 0, unlike SetAttributeValue, which
        // then stores the value itself.
        return 1;
    }
    // Script arguments go by position, and here the context comes last, after both references.
    // SetVal and OnDelete take it between the message id and the style, so the lists cannot be
    // swapped.
    HookResult result = CallRuleHook(
        function,
        [&](CScriptHost& script, const QJSValue& messageRef, const QJSValue& styleRef) {
            return QJSValueList{script.Node(node),
                                script.Value(index),
                                script.Value(frequency),
                                script.Value(bandwidth),
                                script.Value(power),
                                script.Value(compander),
                                messageRef,
                                styleRef,
                                QJSValue(context)};
        },
        HookFailure("SetFreqAttributeValue", ElementName()), "SetFreqAttributeValue");
    messageId = result.messageId;
    style = result.style;
    return ToInt32(result.value);
}

// Works on a document of its own parsed from the text, apart from any handle or rule. The text is
// assigned only at the end, and the result is 1 whether or not a name was filled in.
int CDataItem::ProcessChannelName(std::string& profileText) {
    CXmlDocument document;
    XmlEngineError error;
    if (!CXmlDocument::Parse(profileText, document, error)) {
        VELM_RAISE(kMsgInvalidProfile, error.message, Source("ProcessChannelName"));
    }
    CXmlNode channels = document.SelectSingleNode("//dfns:channels");
    std::vector<CXmlNode> list = channels ? channels.ChildElements() : std::vector<CXmlNode>{};
    unsigned counter = 1;
    for (CXmlNode& channel : list) {
        if (!channel.GetAttribute("name").empty()) {
            continue;
        }
        std::string candidate = "CHAN " + std::to_string(counter);
        // Each hit restarts the scan, because the names already passed were compared with the old
        // candidate only. With the names "", "CHAN 1", "" the first channel tries 1, meets it at k
        // = 1, restarts and becomes "CHAN 2"; the third then starts at 3. The counter only grows,
        // so the scan ends once it is past the taken numbers.
        for (size_t k = 0; k < list.size();) {
            if (list[k].GetAttribute("name") == candidate) {
                ++counter;
                candidate = "CHAN " + std::to_string(counter);
                k = 0;
            } else {
                ++k;
            }
        }
        ++counter;
        channel.SetAttribute("name", candidate);
    }
    profileText = document.ToString();
    return 1;
}

void CDataItem::CopyReceiveToTransmit() {
    xmlNodePtr node = Checked("CopyReceiveToTransmit");
    // Starts from the document's root element, whichever element this handle is on. A missing
    // channels element raises in Child.
    CDataItem root(xmlDocGetRootElement(node->doc), m_script, m_schema);
    CDataItem channels = root.Child("channels");
    // The count can be taken once because only attributes change in the loop. The values go
    // straight to the tree, so no SetVal rule sees them.
    for (int i = 0, n = channels.GetChildCount(); i < n; ++i) {
        xmlNodePtr channel = channels.Child(i).m_node;
        for (auto [from, to] :
             {std::pair{"rx_code", "tx_code"}, std::pair{"rx_freq_ndx", "tx_freq_ndx"},
              std::pair{"rx_bw", "tx_bw"}}) {
            std::string value = TakeXmlString(xmlGetNoNsProp(channel, AsXmlChar(from)));
            xmlSetNsProp(channel, nullptr, AsXmlChar(to), AsXmlChar(value.c_str()));
        }
    }
}

void CDataItem::ResetSubRegion() {
    xmlNodePtr node = Checked("ResetSubRegion");
    CDataItem root(xmlDocGetRootElement(node->doc), m_script, m_schema);
    // Child raises when factory_setting is missing, so the element passed on is never null. The
    // attribute is created if it is absent, and no rule is asked.
    xmlSetNsProp(root.Child("factory_setting").m_node, nullptr, AsXmlChar("sub_region"),
                 AsXmlChar("0"));
}
