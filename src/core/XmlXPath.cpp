/*
 * Runs XPath expressions on one document through a single libxml2 context that is reused from call
 * to call. The public queries go through Evaluate, which sets the context node, runs the
 * expression and raises an error on failure; they then convert the result object, which is freed
 * when they return. OnError passes its findings to Evaluate in m_failed and m_lastError, so one
 * object serves one evaluation at a time.
 */
#include "core/XmlXPath.h"

#include <libxml/xpathInternals.h>

#include "core/ProductConstants.h"
#include "core/XmlDocument.h"
#include "core/XmlLibrary.h"
#include "core/XmlString.h"

namespace {

std::string TrimmedMessage(const char* message) {
    std::string text = message != nullptr ? message : "XPath error";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

CXmlXPath::CXmlXPath(const CXmlDocument& document) {
    CXmlLibrary::Ensure();
    m_context.reset(xmlXPathNewContext(document.Raw()));
    if (!m_context) {
        RaiseXmlEngineError({"Out of memory", "XPath context", "XPath"}, "CXmlXPath::CXmlXPath",
                            __LINE__);
    }
    // libxml2 calls OnError with this address, so the object must stay where it is as long as its
    // context is used.
    m_context->error = &CXmlXPath::OnError;
    m_context->userData = this;
    // XPath 1.0 has no default namespace: an unprefixed name matches only elements in no
    // namespace, hence expressions such as //dfns:factory_setting.
    RegisterNamespace(kProfileNamespacePrefix, kProfileNamespaceUri);
    RegisterNamespace(kSchemaExtensionNamespacePrefix, kSchemaExtensionNamespaceUri);
}

void CXmlXPath::RegisterNamespace(const std::string& prefix, const std::string& uri) {
    if (xmlXPathRegisterNs(m_context.get(), AsXmlChar(prefix.c_str()), AsXmlChar(uri.c_str())) !=
        0) {
        RaiseXmlEngineError({"Namespace could not be bound", prefix + "=" + uri, "XPath"},
                            "CXmlXPath::RegisterNamespace", __LINE__);
    }
}

void CXmlXPath::OnError(void* userData, xmlErrorPtr error) {
    auto* self = static_cast<CXmlXPath*>(userData);
    if (self->m_failed || error == nullptr) {
        return;
    }
    self->m_failed = true;
    self->m_lastError.message = TrimmedMessage(error->message);
}

CXmlXPath::ObjectPtr CXmlXPath::Evaluate(const std::string& expression, CXmlNode contextNode,
                                         const char* operation) {
    m_failed = false;
    m_lastError = {};
    // Set on every call, because the context would otherwise keep the node of the previous
    // expression.
    m_context->node =
        contextNode ? contextNode.Raw() : reinterpret_cast<xmlNodePtr>(m_context->doc);
    ObjectPtr result(xmlXPathEvalExpression(AsXmlChar(expression.c_str()), m_context.get()));
    // An error reported to OnError counts even when a result object came back.
    if (!result || m_failed) {
        XmlEngineError error = m_lastError;
        if (error.message.empty()) {
            error.message = "XPath expression could not be evaluated";
        }
        error.description = expression;
        error.source = "XPath";
        RaiseXmlEngineError(error, operation, __LINE__);
    }
    return result;
}

std::vector<CXmlNode> CXmlXPath::Select(const std::string& expression, CXmlNode contextNode) {
    ObjectPtr result = Evaluate(expression, contextNode, "CXmlXPath::Select");
    std::vector<CXmlNode> nodes;
    if (result->type != XPATH_NODESET) {
        RaiseXmlEngineError({"Expression does not select nodes", expression, "XPath"},
                            "CXmlXPath::Select", __LINE__);
    }
    // An empty selection can come without a node table; it gives an empty vector, not an error.
    if (result->nodesetval != nullptr) {
        nodes.reserve(static_cast<size_t>(result->nodesetval->nodeNr));
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            nodes.emplace_back(result->nodesetval->nodeTab[i]);
        }
    }
    return nodes;
}

CXmlNode CXmlXPath::SelectSingle(const std::string& expression, CXmlNode contextNode) {
    std::vector<CXmlNode> nodes = Select(expression, contextNode);
    return nodes.empty() ? CXmlNode() : nodes.front();
}

std::string CXmlXPath::EvaluateString(const std::string& expression, CXmlNode contextNode) {
    ObjectPtr result = Evaluate(expression, contextNode, "CXmlXPath::EvaluateString");
    // The cast allocates a new string, which TakeXmlString frees; a node set gives the text of its
    // first node.
    return TakeXmlString(xmlXPathCastToString(result.get()));
}

double CXmlXPath::EvaluateNumber(const std::string& expression, CXmlNode contextNode) {
    ObjectPtr result = Evaluate(expression, contextNode, "CXmlXPath::EvaluateNumber");
    // Text that is no number gives NaN, and so does an empty node set.
    return xmlXPathCastToNumber(result.get());
}
