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

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsProfileElement(xmlNodePtr node) {
    return node != nullptr && node->type == XML_ELEMENT_NODE && node->ns != nullptr &&
           std::strcmp(AsChar(node->ns->href), kProfileNamespaceUri) == 0;
}

xmlNodePtr NextElement(xmlNodePtr node) {
    while (node != nullptr && node->type != XML_ELEMENT_NODE) {
        node = node->next;
    }
    return node;
}

std::string AttributeText(xmlAttrPtr attribute) {
    return TakeXmlString(xmlNodeListGetString(attribute->doc, attribute->children, 1));
}

[[noreturn]] void RaiseTypeMismatch(const std::string& name, const std::string& text,
                                    const std::string& type, const char* operation) {
    RaiseXmlEngineError({"Type mismatch", name + "='" + text + "' is no " + type, "XML document"},
                        Source(operation), __LINE__);
}

QVariant Typed(const std::string& name, const std::string& raw, const std::string& type) {
    std::string text = Trimmed(raw);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (type == "long") {
        int64_t value = 0;
        auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last) {
            RaiseTypeMismatch(name, raw, type, "GetAttributeValue");
        }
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
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? "1" : "0";
    }
    return value.toString().toStdString();
}

int ToInt32(const QJSValue& value) {
    if (value.isBool()) {
        return value.toBool() ? 1 : 0;
    }
    return value.toInt();
}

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

xmlNodePtr CDataItem::Checked(const char* operation) const {
    if (m_node == nullptr) {
        RaiseXmlEngineError({"Object required", "the handle has no element", "XML document"},
                            Source(operation), __LINE__);
    }
    return m_node;
}

xmlAttrPtr CDataItem::FindAttribute(const std::string& name) const {
    return xmlHasNsProp(m_node, AsXmlChar(name.c_str()), nullptr);
}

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
    VELM_RAISE(kMsgProgrammingError107, "Name='" + name + "'", Source("GetChildByName"));
}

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
    std::string type;
    if (m_schema != nullptr) {
        if (const auto* declaration = m_schema->FindAttribute(ElementName(), name)) {
            type = declaration->builtInType;
        }
    }
    return Typed(name, AttributeText(attribute), type);
}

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
    child = CDataItem(index >= 0 ? c : nullptr, m_script, m_schema);
}

CDataItem CDataItem::Child(int index) const {
    CDataItem child;
    GetChildByIndex(index, child);
    return child;
}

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

// Runs a rule function; any failure becomes 131 with the operation's failure text.
QJSValue CallHook(CScriptHost* script, const std::string& function, const QJSValueList& arguments,
                  const std::string& failureText, const char* operation) {
    QJSValue result;
    if (script == nullptr ||
        script->Call(function, arguments, result) != CScriptHost::CallStatus::Ok) {
        VELM_RAISE(kMsgUnknownError, failureText, Source(operation));
    }
    return result;
}

}  // namespace

int CDataItem::SetAttributeValue(const std::string& name, const QVariant& value, int& messageId,
                                 int context, int& style) {
    messageId = 0;
    style = 0;
    xmlNodePtr node = Checked("SetAttributeValue");
    xmlAttrPtr attribute = FindAttribute(name);
    if (attribute == nullptr) {
        VELM_RAISE(kMsgProgrammingError108, "Name='" + name + "'", Source("SetAttributeValue"));
    }
    std::string function;
    if (!GetScriptHandler(reinterpret_cast<xmlNodePtr>(attribute), "SetVal", function)) {
        xmlSetNsProp(node, nullptr, AsXmlChar(name.c_str()), AsXmlChar(StoredText(value).c_str()));
        return 0;
    }
    std::string failure =
        "Invoke script function failed\nfunction name=SetAttributeValue,Node=" + ElementName() +
        " Attribute=" + name + " Value=" + value.toString().toStdString();
    if (m_script == nullptr) {
        VELM_RAISE(kMsgUnknownError, failure, Source("SetAttributeValue"));
    }
    QJSValue messageRef = m_script->NewRef(0);
    QJSValue styleRef = m_script->NewRef(0);
    QJSValue result = CallHook(m_script, function,
                               {m_script->Node(node), m_script->Attribute(attribute),
                                m_script->Value(value), messageRef, QJSValue(context), styleRef},
                               failure, "SetAttributeValue");
    messageId = CScriptHost::RefValue(messageRef);
    style = CScriptHost::RefValue(styleRef);
    return ToInt32(result);
}

bool CDataItem::CanAddChild() const {
    xmlNodePtr node = Checked("CanAddChild");
    std::string function;
    if (!GetScriptHandler(node, "CanAddChild", function)) {
        return false;
    }
    std::string failure =
        "Invoke script function failed\nfunction name=CanAddChild,Node=" + ElementName();
    if (m_script == nullptr) {
        VELM_RAISE(kMsgUnknownError, failure, Source("CanAddChild"));
    }
    return ToBoolean(CallHook(m_script, function, {m_script->Node(node)}, failure, "CanAddChild"));
}

void CDataItem::AddNewChild(CDataItem& child) {
    xmlNodePtr node = Checked("AddNewChild");
    child = CDataItem();
    std::string function;
    if (!GetScriptHandler(node, "OnAddNew", function)) {
        return;
    }
    std::string failure =
        "Invoke script function failed\nfunction name=OnAddNew,Node=" + ElementName();
    if (m_script == nullptr) {
        VELM_RAISE(kMsgUnknownError, failure, Source("AddNewChild"));
    }
    QJSValue result = CallHook(m_script, function, {m_script->Node(node)}, failure, "AddNewChild");
    if (xmlNodePtr added = CScriptHost::NodeOf(result)) {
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
    if (!GetScriptHandler(child.m_node, "OnDelete", function)) {
        xmlUnlinkNode(child.m_node);
        if (m_script != nullptr) {
            // Freed with the document; a wrapper the engine still holds stays valid till then.
            m_script->KeepDetached(child.m_node);
        } else {
            xmlFreeNode(child.m_node);
        }
        return 0;
    }
    std::string failure =
        "Invoke script function failed\nfunction name=OnDelete,Node=" + child.ElementName();
    if (m_script == nullptr) {
        VELM_RAISE(kMsgUnknownError, failure, Source("RemoveChildByIndex"));
    }
    QJSValue messageRef = m_script->NewRef(0);
    QJSValue styleRef = m_script->NewRef(0);
    QJSValue result = CallHook(
        m_script, function,
        {m_script->Node(child.m_node), QJSValue(index), messageRef, QJSValue(context), styleRef},
        failure, "RemoveChildByIndex");
    messageId = CScriptHost::RefValue(messageRef);
    style = CScriptHost::RefValue(styleRef);
    return ToInt32(result);
}

bool CDataItem::CanDeleteChild() const {
    xmlNodePtr node = Checked("CanDeleteChild");
    std::string function;
    if (!GetScriptHandler(node, "CanDeleteChild", function)) {
        return false;
    }
    std::string failure =
        "Invoke script function failed\nfunction name=CanDeleteChild,Node=" + ElementName();
    if (m_script == nullptr) {
        VELM_RAISE(kMsgUnknownError, failure, Source("CanDeleteChild"));
    }
    return ToBoolean(
        CallHook(m_script, function, {m_script->Node(node)}, failure, "CanDeleteChild"));
}

bool CDataItem::AddFrequency(uint32_t frequency, unsigned bandwidth, unsigned power,
                             unsigned compander, int& messageId, int& style) {
    xmlNodePtr node = Checked("AddFrequency");
    std::string function;
    if (!GetScriptHandler(node, "OnAddNewFrequency", function)) {
        return false;
    }
    if (m_script == nullptr) {
        VELM_RAISE(kMsgUnknownError, "Error: AddFrequency", Source("AddFrequency"));
    }
    QJSValue messageRef = m_script->NewRef(0);
    QJSValue styleRef = m_script->NewRef(0);
    QJSValue result = CallHook(m_script, function,
                               {m_script->Node(node), QJSValue(frequency), QJSValue(bandwidth),
                                QJSValue(power), QJSValue(compander), messageRef, styleRef},
                               "Error: AddFrequency", "AddFrequency");
    messageId = CScriptHost::RefValue(messageRef);
    style = CScriptHost::RefValue(styleRef);
    return ToInt32(result) == 0;
}

bool CDataItem::CanDeleteFrequency(unsigned index) const {
    xmlNodePtr node = Checked("CanDeleteFrequency");
    std::string function;
    if (!GetScriptHandler(node, "CanDeleteChild", function)) {
        return false;
    }
    std::string failure =
        "Invoke script function failed\nfunction name=CanDeleteChild,Node=" + ElementName();
    if (m_script == nullptr) {
        VELM_RAISE(kMsgUnknownError, failure, Source("CanDeleteFrequency"));
    }
    return ToBoolean(CallHook(m_script, function, {m_script->Node(node), QJSValue(index)}, failure,
                              "CanDeleteFrequency"));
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
        return 1;
    }
    std::string failure =
        "Invoke script function failed\nfunction name=SetFreqAttributeValue,Node=" + ElementName();
    if (m_script == nullptr) {
        VELM_RAISE(kMsgUnknownError, failure, Source("SetFreqAttributeValue"));
    }
    QJSValue messageRef = m_script->NewRef(0);
    QJSValue styleRef = m_script->NewRef(0);
    QJSValue result =
        CallHook(m_script, function,
                 {m_script->Node(node), m_script->Value(index), m_script->Value(frequency),
                  m_script->Value(bandwidth), m_script->Value(power), m_script->Value(compander),
                  messageRef, styleRef, QJSValue(context)},
                 failure, "SetFreqAttributeValue");
    messageId = CScriptHost::RefValue(messageRef);
    style = CScriptHost::RefValue(styleRef);
    return ToInt32(result);
}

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
    CDataItem root(xmlDocGetRootElement(node->doc), m_script, m_schema);
    CDataItem channels = root.Child("channels");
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
    xmlSetNsProp(root.Child("factory_setting").m_node, nullptr, AsXmlChar("sub_region"),
                 AsXmlChar("0"));
}
