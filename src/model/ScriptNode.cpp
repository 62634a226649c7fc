/*
 * Lets rule scripts read and change libxml2 nodes directly in the live tree, through wrappers that
 * hold a raw node pointer and the host. Methods that return nodes go through Wrap, which has the
 * host make a new wrapper or gives null. A node that is created, copied or removed hangs in no
 * tree, so it is handed to the host's KeepDetached, which sees to its release unless a script
 * attaches it again. Bad arguments end in Throw, which leaves an error on the engine that
 * CScriptHost::Call reports once the script has stopped.
 */
#include "model/ScriptNode.h"

#include <QJSEngine>

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <memory>

#include "core/ProductConstants.h"
#include "core/XmlString.h"
#include "model/ScriptHost.h"

namespace {

// For strings that stay owned by the node, such as its name.
QString FromXml(const xmlChar* text) {
    return text != nullptr ? QString::fromUtf8(AsChar(text)) : QString();
}

// For strings that libxml2 allocates for the caller, as xmlNodeGetContent does.
QString TakeText(xmlChar* text) {
    return QString::fromStdString(TakeXmlString(text));
}

// Tests the given node first, so callers pass next or prev to move on. Text and comments are
// skipped, which makes positions count elements alone: in <a/>text<b/> the element b is at 1.
xmlNodePtr ElementOnly(xmlNodePtr node, bool forward) {
    while (node != nullptr && node->type != XML_ELEMENT_NODE) {
        node = forward ? node->next : node->prev;
    }
    return node;
}

// These free the XPath objects on every way out of selectNodes, the early error returns included.
struct XPathContextDeleter {
    void operator()(xmlXPathContextPtr context) const noexcept { xmlXPathFreeContext(context); }
};
struct XPathObjectDeleter {
    void operator()(xmlXPathObjectPtr object) const noexcept { xmlXPathFreeObject(object); }
};

}  // namespace

CScriptNode::CScriptNode(xmlNodePtr node, CScriptHost* host) : m_node(node), m_host(host) {}

QString CScriptNode::name() const {
    return FromXml(m_node->name);
}

bool CScriptNode::isAttribute() const {
    return m_node->type == XML_ATTRIBUTE_NODE;
}

QString CScriptNode::value() const {
    // For an element this is the text of everything below it: <a>1<b>2</b></a> gives "12".
    return TakeText(xmlNodeGetContent(m_node));
}

void CScriptNode::setValue(const QString& text) {
    if (isAttribute()) {
        auto* attribute = reinterpret_cast<xmlAttrPtr>(m_node);
        // Setting by the same namespace and name changes the existing attribute in place, so
        // m_node stays valid.
        xmlSetNsProp(attribute->parent, attribute->ns, attribute->name,
                     AsXmlChar(text.toUtf8().constData()));
    } else {
        // xmlNodeSetContent would read its text as markup with entities, so it is used just to
        // empty the element, which frees child elements too. xmlNodeAddContent then takes the text
        // as it is, so "a & b" needs no escaping.
        xmlNodeSetContent(m_node, nullptr);
        xmlNodeAddContent(m_node, AsXmlChar(text.toUtf8().constData()));
    }
}

bool CScriptNode::hasAttribute(const QString& attribute) const {
    // The null namespace limits the search to attributes without a prefix.
    return !isAttribute() &&
           xmlHasNsProp(m_node, AsXmlChar(attribute.toUtf8().constData()), nullptr) != nullptr;
}

QJSValue CScriptNode::getAttribute(const QString& attribute) const {
    // Keeps a missing attribute apart from an empty one: the script gets null for the first and ""
    // for the second.
    if (!hasAttribute(attribute)) {
        return QJSValue(QJSValue::NullValue);
    }
    return QJSValue(TakeText(xmlGetNoNsProp(m_node, AsXmlChar(attribute.toUtf8().constData()))));
}

void CScriptNode::setAttribute(const QString& attribute, const QJSValue& value) {
    if (isAttribute()) {
        Throw(QStringLiteral("setAttribute: not an element"));
        return;
    }
    // A script boolean would turn into "true" or "false"; the profile gets "1" or "0" instead.
    // Other values use their script text, so 5 becomes "5".
    QString text = value.isBool() ? QString(value.toBool() ? "1" : "0") : value.toString();
    // The UTF-8 buffers are temporaries that last until the end of this statement, long enough for
    // libxml2 to copy them.
    xmlSetNsProp(m_node, nullptr, AsXmlChar(attribute.toUtf8().constData()),
                 AsXmlChar(text.toUtf8().constData()));
}

void CScriptNode::removeAttribute(const QString& attribute) {
    if (isAttribute()) {
        return;
    }
    if (xmlAttrPtr found =
            xmlHasNsProp(m_node, AsXmlChar(attribute.toUtf8().constData()), nullptr)) {
        // This frees the attribute as well as unlinking it, unlike remove, which keeps the node
        // for later use.
        xmlRemoveProp(found);
    }
}

QJSValue CScriptNode::parent() const {
    xmlNodePtr up = m_node->parent;
    // The parent of the root element is the document node, which is not an element, so a script
    // walking upwards gets null there.
    return Wrap(up != nullptr && up->type == XML_ELEMENT_NODE ? up : nullptr);
}

int CScriptNode::childCount() const {
    int count = 0;
    if (!isAttribute()) {
        for (xmlNodePtr c = ElementOnly(m_node->children, true); c != nullptr;
             c = ElementOnly(c->next, true)) {
            ++count;
        }
    }
    return count;
}

QJSValue CScriptNode::child(int index) const {
    if (isAttribute() || index < 0) {
        return Wrap(nullptr);
    }
    xmlNodePtr c = ElementOnly(m_node->children, true);
    // An index past the end runs off the list: with three child elements, child(3) gives null.
    // Each call walks from the first child, so children suits a loop over all of them better.
    for (int i = 0; c != nullptr && i < index; ++i) {
        c = ElementOnly(c->next, true);
    }
    return Wrap(c);
}

QJSValue CScriptNode::children() const {
    QJSEngine* engine = qjsEngine(this);
    // The array is a snapshot, so a script may move or remove the elements while it goes through
    // the list.
    QJSValue list = engine->newArray();
    quint32 i = 0;
    if (!isAttribute()) {
        for (xmlNodePtr c = ElementOnly(m_node->children, true); c != nullptr;
             c = ElementOnly(c->next, true)) {
            list.setProperty(i++, Wrap(c));
        }
    }
    return list;
}

int CScriptNode::index() const {
    if (isAttribute()) {
        return -1;
    }
    int position = 0;
    // Counts the elements before this one, so the first is 0 and the parent's child(index()) is
    // this node again.
    for (xmlNodePtr c = ElementOnly(m_node->prev, false); c != nullptr;
         c = ElementOnly(c->prev, false)) {
        ++position;
    }
    return position;
}

bool CScriptNode::equals(const QJSValue& other) const {
    // Compares the nodes and not the wrappers, since the same node can have several. A value that
    // is no node wrapper gives null and so never matches.
    return CScriptHost::NodeOf(other) == m_node;
}

QJSValue CScriptNode::createElement(const QString& elementName) const {
    xmlNodePtr element =
        xmlNewDocNode(m_node->doc, nullptr, AsXmlChar(elementName.toUtf8().constData()), nullptr);
    if (element == nullptr) {
        Throw(QStringLiteral("createElement failed"));
        return Wrap(nullptr);
    }
    // The element borrows the namespace declaration found from the root instead of carrying its
    // own. That pointer belongs to this document, one reason why ElementArgument refuses elements
    // of another.
    xmlSetNs(element, xmlSearchNsByHref(m_node->doc, xmlDocGetRootElement(m_node->doc),
                                        AsXmlChar(kProfileNamespaceUri)));
    // If the script never attaches the element, the host frees it; once attached, PruneDetached
    // takes it off the list.
    m_host->KeepDetached(element);
    return Wrap(element);
}

QJSValue CScriptNode::clone(bool deep) const {
    if (isAttribute()) {
        Throw(QStringLiteral("clone: not an element"));
        return Wrap(nullptr);
    }
    // Level 2 copies attributes and namespaces but not the children.
    xmlNodePtr copy = xmlDocCopyNode(m_node, m_node->doc, deep ? 1 : 2);
    if (copy == nullptr) {
        Throw(QStringLiteral("clone failed"));
        return Wrap(nullptr);
    }
    m_host->KeepDetached(copy);
    return Wrap(copy);
}

QJSValue CScriptNode::appendChild(const QJSValue& element) {
    // Checked before anything is unlinked, so a refused argument leaves the tree as it was.
    xmlNodePtr node = ElementArgument(element);
    if (node == nullptr || isAttribute()) {
        return Wrap(nullptr);
    }
    // An element already in the tree is moved, not copied: it leaves its old place and becomes the
    // last child here.
    xmlUnlinkNode(node);
    xmlAddChild(m_node, node);
    return Wrap(node);
}

QJSValue CScriptNode::insertBefore(const QJSValue& element, const QJSValue& reference) {
    xmlNodePtr node = ElementArgument(element);
    if (node == nullptr || isAttribute()) {
        return Wrap(nullptr);
    }
    xmlNodePtr before = CScriptHost::NodeOf(reference);
    // Without a reference node the element goes to the end, as in the DOM.
    if (before == nullptr) {
        return appendChild(element);
    }
    if (before->parent != m_node) {
        Throw(QStringLiteral("insertBefore: the reference is no child of this element"));
        return Wrap(nullptr);
    }
    xmlUnlinkNode(node);
    // With children a, b, c, inserting c before b gives a, c, b.
    xmlAddPrevSibling(before, node);
    return Wrap(node);
}

void CScriptNode::remove() {
    // A node without a parent is already out of the tree, and removing it again changes nothing.
    if (m_node->parent == nullptr) {
        return;
    }
    xmlUnlinkNode(m_node);
    m_host->KeepDetached(m_node);
}

QJSValue CScriptNode::selectNodes(const QString& xpath) const {
    QJSEngine* engine = qjsEngine(this);
    QJSValue list = engine->newArray();
    std::unique_ptr<xmlXPathContext, XPathContextDeleter> context(xmlXPathNewContext(m_node->doc));
    if (!context) {
        Throw(QStringLiteral("selectNodes: no XPath context"));
        return list;
    }
    // XPath 1.0 knows no default namespace, so expressions must use this prefix to match the
    // profile's elements.
    xmlXPathRegisterNs(context.get(), AsXmlChar(kProfileNamespacePrefix),
                       AsXmlChar(kProfileNamespaceUri));
    // Relative expressions start at this node; those beginning with a slash start at the document.
    context->node = m_node;
    std::unique_ptr<xmlXPathObject, XPathObjectDeleter> result(
        xmlXPathEvalExpression(AsXmlChar(xpath.toUtf8().constData()), context.get()));
    if (!result) {
        Throw(QStringLiteral("selectNodes: invalid expression ") + xpath);
        return list;
    }
    // An expression that gives a number, string or boolean, such as count(*), yields an empty
    // list.
    if (result->type == XPATH_NODESET && result->nodesetval != nullptr) {
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            // Freeing the result releases the node set but not the nodes, so the wrappers stay
            // usable.
            list.setProperty(static_cast<quint32>(i), Wrap(result->nodesetval->nodeTab[i]));
        }
    }
    return list;
}

QJSValue CScriptNode::selectSingleNode(const QString& xpath) const {
    QJSValue list = selectNodes(xpath);
    return list.property(QStringLiteral("length")).toInt() > 0 ? list.property(0) : Wrap(nullptr);
}

QJSValue CScriptNode::Wrap(xmlNodePtr node) const {
    return node == nullptr ? QJSValue(QJSValue::NullValue) : m_host->Node(node);
}

xmlNodePtr CScriptNode::ElementArgument(const QJSValue& value) const {
    xmlNodePtr node = CScriptHost::NodeOf(value);
    // The node must share this document, because its namespace pointers lead into the document
    // that owns it.
    if (node == nullptr || node->type != XML_ELEMENT_NODE || node->doc != m_node->doc) {
        Throw(QStringLiteral("an element of this document is needed"));
        return nullptr;
    }
    // Walks from this node to the top, since moving an ancestor below its own descendant would
    // close a loop. In <a><b/></a>, b.appendChild(a) meets a at the second step; a.appendChild(a)
    // is caught at the first.
    for (xmlNodePtr up = m_node; up != nullptr; up = up->parent) {
        if (up == node) {
            Throw(QStringLiteral("an element cannot be moved into itself"));
            return nullptr;
        }
    }
    return node;
}

void CScriptNode::Throw(const QString& message) const {
    if (QJSEngine* engine = qjsEngine(this)) {
        // This marks the error but does not leave the C++ method, so callers return right after
        // it.
        engine->throwError(message);
    }
}
