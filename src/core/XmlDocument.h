// An owned XML document of the engine (libxml2), loaded from UTF-8 text with a safe set of
// options: no network, no DTD loading, no entity declarations or expansion. Move-only; whoever
// holds the object owns the tree, and every CXmlNode taken from it lives only as long.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/XmlError.h"
#include "core/XmlNode.h"

class CXmlDocument {
  public:
    CXmlDocument() = default;
    // Adopts a tree made by the engine elsewhere (schema or stylesheet results).
    explicit CXmlDocument(xmlDocPtr adopted);

    // Loads utf8Text. False with the engine's message, line and column in error when the text
    // is not well-formed, declares entities or refers to an undeclared entity; out is left
    // unchanged then.
    static bool Parse(std::string_view utf8Text, CXmlDocument& out, XmlEngineError& error);
    // As Parse, raising message 131 with the parse error as detail, from operation.
    static CXmlDocument ParseOrRaise(std::string_view utf8Text, std::string_view operation);

    bool IsNull() const { return !m_doc; }
    xmlDocPtr Raw() const { return m_doc.get(); }
    // Gives the tree up to the caller (the XSLT engine, which frees it with its style sheet).
    xmlDocPtr Release() { return m_doc.release(); }

    // The root element; null for an empty document.
    CXmlNode Root() const;

    // XPath selection with "dfns" (profile) and "ccps" (schema extension) bound; raises 131
    // for a bad expression. contextNode null means the document.
    std::vector<CXmlNode> SelectNodes(const std::string& xpath, CXmlNode contextNode = {}) const;
    // The first node of SelectNodes, or null when nothing matches.
    CXmlNode SelectSingleNode(const std::string& xpath, CXmlNode contextNode = {}) const;

    // The document as UTF-8 text, with an XML declaration naming UTF-8.
    std::string ToString() const;
    // As ToString, of the root element alone: no document type, and none of the comments or
    // processing instructions around the root, so that nothing of a read text's prolog
    // (an external DTD reference, a stylesheet link, "standalone") is written again.
    std::string RootElementText() const;
    // A deep copy of the whole document.
    CXmlDocument Clone() const;

  private:
    struct DocDeleter {
        void operator()(xmlDocPtr doc) const noexcept { xmlFreeDoc(doc); }
    };
    std::unique_ptr<xmlDoc, DocDeleter> m_doc;
};
