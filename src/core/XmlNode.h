// A handle on one element (or other node) of a CXmlDocument. It owns nothing: the document
// owns every node, so a handle must not outlive its document. A null handle is allowed;
// asking anything of it but IsNull() raises message 131, as asking an attribute of a missing
// element does.
#pragma once

#include <libxml/tree.h>

#include <string>
#include <utility>
#include <vector>

class CXmlNode {
  public:
    CXmlNode() = default;
    explicit CXmlNode(xmlNodePtr node) : m_node(node) {}

    bool IsNull() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }
    xmlNodePtr Raw() const { return m_node; }
    bool operator==(const CXmlNode& other) const { return m_node == other.m_node; }

    // Local name, and the namespace URI ("" when none).
    std::string Name() const;
    std::string NamespaceUri() const;

    // Attributes without a namespace, as UTF-8. A missing attribute reads as "".
    bool HasAttribute(const std::string& name) const;
    std::string GetAttribute(const std::string& name) const;
    void SetAttribute(const std::string& name, const std::string& value);
    void RemoveAttribute(const std::string& name);
    // Every attribute in document order, as (name, value).
    std::vector<std::pair<std::string, std::string>> Attributes() const;

    // Concatenated text content of the node and its descendants.
    std::string Text() const;

    // Element neighbours; null when there is none. Text, comments and the like are skipped.
    CXmlNode Parent() const;
    CXmlNode FirstChildElement() const;
    CXmlNode NextSiblingElement() const;
    CXmlNode PreviousSiblingElement() const;
    std::vector<CXmlNode> ChildElements() const;

  private:
    xmlNodePtr Checked(const char* operation) const;
    xmlNodePtr m_node = nullptr;
};
