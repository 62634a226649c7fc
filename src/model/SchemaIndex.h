// What the program needs to know of the profile schema "DataProfile.xsd" beyond validation:
// for each element and attribute declaration its annotation (the rule hooks it names) and, for
// attributes, the built-in type its simple type derives from. Built from the schema document;
// owned by CRadioDataModel, consulted by every CDataItem on every call.
#pragma once

#include <libxml/tree.h>

#include <map>
#include <string>
#include <utility>

class CXmlDocument;

class CSchemaIndex {
  public:
    struct Declaration {
        // Hook name ("SetVal", "OnAddNew", ...) to rule function name.
        std::map<std::string, std::string> hooks;
        // Attributes only: local name of the built-in XML Schema type ("long", "boolean", ...).
        std::string builtInType;
    };

    // Reads every named element and attribute declaration of the schema. Raises 131 when the
    // schema refers to a type it does not declare or derives types in a loop.
    static CSchemaIndex Build(const CXmlDocument& schema);

    // The declaration of an element of the profile, or of an attribute (node of type
    // XML_ATTRIBUTE_NODE, looked up under its element); null when the schema has none.
    const Declaration* Find(xmlNodePtr node) const;
    const Declaration* FindElement(const std::string& element) const;
    const Declaration* FindAttribute(const std::string& element,
                                     const std::string& attribute) const;

    bool IsEmpty() const { return m_elements.empty(); }

  private:
    std::map<std::string, Declaration> m_elements;
    std::map<std::pair<std::string, std::string>, Declaration> m_attributes;
};
