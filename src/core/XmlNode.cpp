/*
 * Reads and changes nodes of a libxml2 tree through a plain pointer that may be null. Methods go
 * through Checked, so a call on a null node raises an error instead of crashing. Moves between
 * siblings and children use ElementFrom, which returns a null node at the end, and loops stop on
 * that.
 */
#include "core/XmlNode.h"

#include "core/XmlError.h"
#include "core/XmlString.h"

namespace {

CXmlNode ElementFrom(xmlNodePtr node, bool forward) {
    // The start node is tested too, so callers pass the neighbour, not the node itself. In
    // <a>text<b/></a> the first child is the text, which is skipped, and b is returned.
    while (node != nullptr && node->type != XML_ELEMENT_NODE) {
        node = forward ? node->next : node->prev;
    }
    return CXmlNode(node);
}

}  // namespace

xmlNodePtr CXmlNode::Checked(const char* operation) const {
    if (m_node == nullptr) {
        RaiseXmlEngineError({"Object required", "the node does not exist", "XML document"},
                            operation, __LINE__);
    }
    return m_node;
}

std::string CXmlNode::Name() const {
    xmlNodePtr node = Checked("CXmlNode::Name");
    return node->name != nullptr ? std::string(AsChar(node->name)) : std::string();
}

std::string CXmlNode::NamespaceUri() const {
    xmlNodePtr node = Checked("CXmlNode::NamespaceUri");
    return (node->ns != nullptr && node->ns->href != nullptr) ? std::string(AsChar(node->ns->href))
                                                              : std::string();
}

bool CXmlNode::HasAttribute(const std::string& name) const {
    xmlNodePtr node = Checked("CXmlNode::HasAttribute");
    // The null namespace limits the search to attributes without one; a prefixed attribute of the
    // same local name does not count.
    return xmlHasNsProp(node, AsXmlChar(name.c_str()), nullptr) != nullptr;
}

std::string CXmlNode::GetAttribute(const std::string& name) const {
    xmlNodePtr node = Checked("CXmlNode::GetAttribute");
    return TakeXmlString(xmlGetNoNsProp(node, AsXmlChar(name.c_str())));
}

void CXmlNode::SetAttribute(const std::string& name, const std::string& value) {
    xmlNodePtr node = Checked("CXmlNode::SetAttribute");
    // An attribute already present gets the new value, otherwise one is added. The value is plain
    // text: "&" or "<" in it is escaped when the document is written.
    if (xmlSetNsProp(node, nullptr, AsXmlChar(name.c_str()), AsXmlChar(value.c_str())) == nullptr) {
        RaiseXmlEngineError({"Attribute could not be set", name, "XML document"},
                            "CXmlNode::SetAttribute", __LINE__);
    }
}

void CXmlNode::RemoveAttribute(const std::string& name) {
    xmlNodePtr node = Checked("CXmlNode::RemoveAttribute");
    if (xmlAttrPtr attr = xmlHasNsProp(node, AsXmlChar(name.c_str()), nullptr)) {
        xmlRemoveProp(attr);
    }
}

std::vector<std::pair<std::string, std::string>> CXmlNode::Attributes() const {
    xmlNodePtr node = Checked("CXmlNode::Attributes");
    std::vector<std::pair<std::string, std::string>> out;
    // Only elements have a properties list; other node types can be smaller structures in which
    // that field does not exist.
    if (node->type != XML_ELEMENT_NODE) {
        return out;
    }
    for (xmlAttrPtr attr = node->properties; attr != nullptr; attr = attr->next) {
        // The name comes without its prefix, so attributes from two namespaces can appear under
        // the same name. The value may be several nodes, joined here with entity references
        // replaced.
        out.emplace_back(AsChar(attr->name),
                         TakeXmlString(xmlNodeListGetString(node->doc, attr->children, 1)));
    }
    return out;
}

std::string CXmlNode::Text() const {
    // The text of all descendants is joined: <a>x<b>y</b></a> gives "xy".
    return TakeXmlString(xmlNodeGetContent(Checked("CXmlNode::Text")));
}

CXmlNode CXmlNode::Parent() const {
    xmlNodePtr parent = Checked("CXmlNode::Parent")->parent;
    // The root element's parent is the document node, which is reported as null so that an upward
    // walk ends at the root.
    return CXmlNode(parent != nullptr && parent->type == XML_ELEMENT_NODE ? parent : nullptr);
}

CXmlNode CXmlNode::FirstChildElement() const {
    return ElementFrom(Checked("CXmlNode::FirstChildElement")->children, true);
}

CXmlNode CXmlNode::NextSiblingElement() const {
    return ElementFrom(Checked("CXmlNode::NextSiblingElement")->next, true);
}

CXmlNode CXmlNode::PreviousSiblingElement() const {
    return ElementFrom(Checked("CXmlNode::PreviousSiblingElement")->prev, false);
}

std::vector<CXmlNode> CXmlNode::ChildElements() const {
    std::vector<CXmlNode> out;
    for (CXmlNode child = FirstChildElement(); child; child = child.NextSiblingElement()) {
        out.push_back(child);
    }
    return out;
}
