// What the rule script sees of one node (element or attribute) of the profile document: a
// small wrapper over the libxml2 node. Owned by the script engine (JavaScript ownership); the
// node itself stays owned by its document.
#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>

#include <libxml/tree.h>

class CScriptHost;

class CScriptNode : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool isAttribute READ isAttribute CONSTANT)
    Q_PROPERTY(QString value READ value WRITE setValue)

  public:
    CScriptNode(xmlNodePtr node, CScriptHost* host);

    xmlNodePtr Raw() const { return m_node; }

    QString name() const;
    bool isAttribute() const;
    // Attribute nodes: the value; elements: the text content.
    QString value() const;
    void setValue(const QString& text);

    // Attributes of an element (no namespace). A missing attribute reads as null.
    Q_INVOKABLE bool hasAttribute(const QString& attribute) const;
    Q_INVOKABLE QJSValue getAttribute(const QString& attribute) const;
    // Numbers and texts are written as text, booleans as "1" or "0".
    Q_INVOKABLE void setAttribute(const QString& attribute, const QJSValue& value);
    Q_INVOKABLE void removeAttribute(const QString& attribute);

    // Element relatives; null where there is none. An attribute's parent is its element.
    Q_INVOKABLE QJSValue parent() const;
    Q_INVOKABLE int childCount() const;
    Q_INVOKABLE QJSValue child(int index) const;
    Q_INVOKABLE QJSValue children() const;
    // Position among the element siblings, -1 for an attribute.
    Q_INVOKABLE int index() const;
    Q_INVOKABLE bool equals(const QJSValue& other) const;

    // Structure. New elements are in the profile namespace; clone makes a deep or a shallow
    // copy that belongs to no parent yet; append and insertBefore move the given element.
    Q_INVOKABLE QJSValue createElement(const QString& elementName) const;
    Q_INVOKABLE QJSValue clone(bool deep) const;
    Q_INVOKABLE QJSValue appendChild(const QJSValue& element);
    Q_INVOKABLE QJSValue insertBefore(const QJSValue& element, const QJSValue& reference);
    // Takes this element out of the document.
    Q_INVOKABLE void remove();

    // XPath from this node, with "dfns" bound to the profile namespace.
    Q_INVOKABLE QJSValue selectNodes(const QString& xpath) const;
    Q_INVOKABLE QJSValue selectSingleNode(const QString& xpath) const;

  private:
    QJSValue Wrap(xmlNodePtr node) const;
    xmlNodePtr ElementArgument(const QJSValue& value) const;
    void Throw(const QString& message) const;

    xmlNodePtr m_node;
    CScriptHost* m_host;
};
