// XPath evaluation over one CXmlDocument, with the product prefixes "dfns" (profile
// namespace) and "ccps" (schema-extension namespace) bound. Owns its engine context; the
// document must outlive it. Engine errors become message 131.
#pragma once

#include <libxml/xpath.h>

#include <memory>
#include <string>
#include <vector>

#include "core/XmlError.h"
#include "core/XmlNode.h"

class CXmlDocument;

class CXmlXPath {
  public:
    explicit CXmlXPath(const CXmlDocument& document);

    // Binds another prefix for later expressions.
    void RegisterNamespace(const std::string& prefix, const std::string& uri);

    // The nodes selected by expression (document order), from contextNode or the document.
    std::vector<CXmlNode> Select(const std::string& expression, CXmlNode contextNode = {});
    // The first selected node, or null.
    CXmlNode SelectSingle(const std::string& expression, CXmlNode contextNode = {});
    // The expression's value converted as XPath string() and number() convert.
    std::string EvaluateString(const std::string& expression, CXmlNode contextNode = {});
    double EvaluateNumber(const std::string& expression, CXmlNode contextNode = {});

  private:
    struct ContextDeleter {
        void operator()(xmlXPathContextPtr context) const noexcept { xmlXPathFreeContext(context); }
    };
    struct ObjectDeleter {
        void operator()(xmlXPathObjectPtr object) const noexcept { xmlXPathFreeObject(object); }
    };
    using ObjectPtr = std::unique_ptr<xmlXPathObject, ObjectDeleter>;

    ObjectPtr Evaluate(const std::string& expression, CXmlNode contextNode, const char* operation);
    static void OnError(void* userData, xmlErrorPtr error);

    std::unique_ptr<xmlXPathContext, ContextDeleter> m_context;
    XmlEngineError m_lastError;
    bool m_failed = false;
};
