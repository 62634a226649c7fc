/*
 * Turns the parsed profile schema into two maps, one keyed by element name and one by element and
 * attribute name, which give a node its hooks and, for attributes, a built-in type. Build
 * registers the top-level named types first, because attribute types are resolved through them,
 * then gathers the named elements at every depth and fills both maps. Find looks a node up by
 * names alone, so its place in the profile makes no difference.
 */
#include "model/SchemaIndex.h"

#include <cstring>
#include <set>

#include "core/MessageIds.h"
#include "core/ProductConstants.h"
#include "core/VelmCPSException.h"
#include "core/XmlDocument.h"
#include "core/XmlString.h"

namespace {

constexpr const char* kXsdUri = "http://www.w3.org/2001/XMLSchema";
constexpr const char* kBuildSource = "CSchemaIndex::Build";

// Compares the namespace URI, not the prefix, so a schema may bind any prefix. Null gives false,
// which Build relies on when there is no root.
bool IsXsd(xmlNodePtr node, const char* localName) {
    return node != nullptr && node->type == XML_ELEMENT_NODE && node->ns != nullptr &&
           std::strcmp(AsChar(node->ns->href), kXsdUri) == 0 &&
           std::strcmp(AsChar(node->name), localName) == 0;
}

std::string Attr(xmlNodePtr node, const char* name) {
    return TakeXmlString(xmlGetNoNsProp(node, AsXmlChar(name)));
}

xmlNodePtr FirstXsdChild(xmlNodePtr node, const char* localName) {
    for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
        if (IsXsd(child, localName)) {
            return child;
        }
    }
    return nullptr;
}

// A QName of the schema split into namespace URI and local name, resolved at node.
std::pair<std::string, std::string> ResolveQName(xmlNodePtr node, const std::string& qname) {
    std::string prefix;
    std::string local = qname;
    if (auto colon = qname.find(':'); colon != std::string::npos) {
        prefix = qname.substr(0, colon);
        local = qname.substr(colon + 1);
    }
    // A name without a colon is searched with a null prefix, which finds the default namespace.
    // With xs bound to the schema namespace, "xs:int" gives that URI and "int"; an unbound prefix
    // gives an empty URI.
    xmlNsPtr ns =
        xmlSearchNs(node->doc, node, prefix.empty() ? nullptr : AsXmlChar(prefix.c_str()));
    return {ns != nullptr ? AsChar(ns->href) : "", local};
}

// Reads the first annotation only, but all its appinfo blocks. Keys are local attribute names, so
// when two SchemaExtension elements carry the same one, the later value stands.
std::map<std::string, std::string> HooksOf(xmlNodePtr declaration) {
    std::map<std::string, std::string> hooks;
    xmlNodePtr annotation = FirstXsdChild(declaration, "annotation");
    if (annotation == nullptr) {
        return hooks;
    }
    for (xmlNodePtr info = annotation->children; info != nullptr; info = info->next) {
        if (!IsXsd(info, "appinfo")) {
            continue;
        }
        for (xmlNodePtr ext = info->children; ext != nullptr; ext = ext->next) {
            if (ext->type != XML_ELEMENT_NODE || ext->ns == nullptr ||
                std::strcmp(AsChar(ext->ns->href), kSchemaExtensionNamespaceUri) != 0 ||
                std::strcmp(AsChar(ext->name), "SchemaExtension") != 0) {
                continue;
            }
            for (xmlAttrPtr a = ext->properties; a != nullptr; a = a->next) {
                hooks[AsChar(a->name)] =
                    TakeXmlString(xmlNodeListGetString(ext->doc, a->children, 1));
            }
        }
    }
    return hooks;
}

// Resolves types while Build runs. The maps hold bare pointers into the schema document, which
// must outlive this object; the index itself receives only text.
class CIndexBuilder {
  public:
    explicit CIndexBuilder(xmlNodePtr schemaRoot) {
        for (xmlNodePtr child = schemaRoot->children; child != nullptr; child = child->next) {
            if (IsXsd(child, "simpleType")) {
                m_simpleTypes[Attr(child, "name")] = child;
            } else if (IsXsd(child, "complexType")) {
                m_complexTypes[Attr(child, "name")] = child;
            }
        }
    }

    // The built-in type a simple type definition (or type reference) ends at.
    std::string BuiltInOf(xmlNodePtr at, const std::string& qname, int depth = 0) {
        // Each named type followed adds one to depth, so a type that restricts itself raises at
        // depth 33 instead of exhausting the stack.
        if (depth > 32) {
            VELM_RAISE(kMsgUnknownError, "type derivation loop at '" + qname + "'", kBuildSource);
        }
        auto [uri, local] = ResolveQName(at, qname);
        // Must come before the map lookup, where a built-in name would raise as undeclared.
        if (uri == kXsdUri) {
            return local;
        }
        auto found = m_simpleTypes.find(local);
        if (found == m_simpleTypes.end()) {
            VELM_RAISE(kMsgUnknownError, "undeclared type '" + qname + "'", kBuildSource);
        }
        return BuiltInOfDefinition(found->second, depth + 1);
    }

    // A named base goes back to BuiltInOf, an inline one is followed here. If A restricts B and B
    // restricts xs:int, the result for A is "int".
    std::string BuiltInOfDefinition(xmlNodePtr simpleType, int depth) {
        if (xmlNodePtr restriction = FirstXsdChild(simpleType, "restriction")) {
            std::string base = Attr(restriction, "base");
            if (!base.empty()) {
                return BuiltInOf(restriction, base, depth);
            }
            if (xmlNodePtr inner = FirstXsdChild(restriction, "simpleType")) {
                return BuiltInOfDefinition(inner, depth + 1);
            }
        }
        // Lists and unions have no single base; their values are texts.
        return "string";
    }

    std::string AttributeType(xmlNodePtr attribute) {
        std::string type = Attr(attribute, "type");
        if (!type.empty()) {
            return BuiltInOf(attribute, type);
        }
        if (xmlNodePtr inner = FirstXsdChild(attribute, "simpleType")) {
            return BuiltInOfDefinition(inner, 0);
        }
        // XML Schema gives an attribute declared without a type this one.
        return "anySimpleType";
    }

    // Null means no complex type was found, as for an element of a simple type; Build then keeps
    // just the element's hooks.
    xmlNodePtr ComplexTypeOf(xmlNodePtr element) {
        if (xmlNodePtr inner = FirstXsdChild(element, "complexType")) {
            return inner;
        }
        std::string type = Attr(element, "type");
        if (type.empty()) {
            return nullptr;
        }
        auto found = m_complexTypes.find(ResolveQName(element, type).second);
        return found != m_complexTypes.end() ? found->second : nullptr;
    }

    // Attribute declarations of a complex type, not descending into nested elements.
    void CollectAttributes(xmlNodePtr node, std::vector<xmlNodePtr>& out) {
        for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
            if (IsXsd(child, "attribute")) {
                out.push_back(child);
            } else if (child->type == XML_ELEMENT_NODE && !IsXsd(child, "element") &&
                       !IsXsd(child, "annotation")) {
                // Enters wrappers such as simpleContent and extension, which may hold attributes.
                // Attributes of a nested element belong to that element, which Build handles by
                // itself.
                CollectAttributes(child, out);
            }
        }
    }

  private:
    std::map<std::string, xmlNodePtr> m_simpleTypes;
    std::map<std::string, xmlNodePtr> m_complexTypes;
};

void CollectElements(xmlNodePtr node, std::vector<xmlNodePtr>& out) {
    for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) {
            continue;
        }
        // An element reference has no name and is skipped; the declaration it points to is
        // collected where it stands. The descent below still enters every element, so those inside
        // inline types are found.
        if (IsXsd(child, "element") && xmlHasProp(child, AsXmlChar("name")) != nullptr) {
            out.push_back(child);
        }
        CollectElements(child, out);
    }
}

}  // namespace

CSchemaIndex CSchemaIndex::Build(const CXmlDocument& schema) {
    CSchemaIndex index;
    xmlNodePtr root = schema.IsNull() ? nullptr : xmlDocGetRootElement(schema.Raw());
    if (!IsXsd(root, "schema")) {
        VELM_RAISE(kMsgUnknownError, "the profile schema has no schema element", kBuildSource);
    }
    CIndexBuilder builder(root);
    std::vector<xmlNodePtr> elements;
    CollectElements(root, elements);
    for (xmlNodePtr element : elements) {
        std::string name = Attr(element, "name");
        // Declarations with the same element name share this entry: later hooks replace earlier
        // ones, while the attributes of both stay in m_attributes.
        Declaration& declaration = index.m_elements[name];
        declaration.hooks = HooksOf(element);
        xmlNodePtr complexType = builder.ComplexTypeOf(element);
        if (complexType == nullptr) {
            continue;
        }
        std::vector<xmlNodePtr> attributes;
        builder.CollectAttributes(complexType, attributes);
        for (xmlNodePtr attribute : attributes) {
            Declaration& entry = index.m_attributes[{name, Attr(attribute, "name")}];
            entry.hooks = HooksOf(attribute);
            entry.builtInType = builder.AttributeType(attribute);
        }
    }
    return index;
}

const CSchemaIndex::Declaration* CSchemaIndex::Find(xmlNodePtr node) const {
    if (node == nullptr || node->name == nullptr) {
        return nullptr;
    }
    // In libxml2 attribute nodes begin with the same fields as elements, so name and parent can be
    // read through xmlNodePtr. An attribute without a parent cannot form the key and gives null.
    if (node->type == XML_ATTRIBUTE_NODE) {
        if (node->parent == nullptr || node->parent->name == nullptr) {
            return nullptr;
        }
        return FindAttribute(AsChar(node->parent->name), AsChar(node->name));
    }
    return node->type == XML_ELEMENT_NODE ? FindElement(AsChar(node->name)) : nullptr;
}

// The result points into this index's own map, so it must not be kept longer than the index.
const CSchemaIndex::Declaration* CSchemaIndex::FindElement(const std::string& element) const {
    auto found = m_elements.find(element);
    return found != m_elements.end() ? &found->second : nullptr;
}

const CSchemaIndex::Declaration* CSchemaIndex::FindAttribute(const std::string& element,
                                                             const std::string& attribute) const {
    auto found = m_attributes.find({element, attribute});
    return found != m_attributes.end() ? &found->second : nullptr;
}
