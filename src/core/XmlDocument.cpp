/*
 * Loads, queries, copies and writes XML trees owned by a CXmlDocument. Parse runs the engine with
 * handlers that note the first error or entity declaration in a ParseState, and hands over the
 * tree only if nothing was noted. Selected nodes point into the tree, so they must not outlive the
 * document. A document without a tree gives empty or null results.
 */
#include "core/XmlDocument.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>

#include "core/XmlLibrary.h"
#include "core/XmlString.h"
#include "core/XmlXPath.h"

namespace {

// No network access, no DTD loading, and (by leaving out XML_PARSE_NOENT) no substitution of
// entities; entity declarations are refused outright below.
constexpr int kParseOptions = XML_PARSE_NONET;

// The handlers reach this through the parser context's _private pointer, so it has to live as long
// as the context can call them.
struct ParseState {
    XmlEngineError error;
    bool failed = false;
};

std::string TrimmedMessage(const char* message) {
    std::string text = message != nullptr ? message : "XML parse error";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

void Record(ParseState& state, std::string message, int line, int column) {
    // The first problem wins, since later ones are often only its consequences. It also lets Parse
    // record a general message at the end without covering a more exact one.
    if (state.failed) {
        return;
    }
    state.failed = true;
    state.error.message = std::move(message);
    state.error.line = line;
    state.error.column = column;
    state.error.description = "line " + std::to_string(line) + ", column " + std::to_string(column);
    state.error.source = "XML parser";
}

void OnParseError(void* userData, xmlErrorPtr error) {
    auto* context = static_cast<xmlParserCtxtPtr>(userData);
    if (context == nullptr || context->_private == nullptr || error == nullptr) {
        return;
    }
    // Warnings are ignored, except the one for a reference to an entity nobody declared: its
    // text would silently vanish from the document.
    if (error->level == XML_ERR_WARNING && error->code != XML_WAR_UNDECLARED_ENTITY) {
        return;
    }
    // For parser errors libxml2 puts the column in int2.
    Record(*static_cast<ParseState*>(context->_private), TrimmedMessage(error->message),
           error->line, error->int2);
}

void RefuseEntity(void* userData, const xmlChar* name) {
    auto* context = static_cast<xmlParserCtxtPtr>(userData);
    Record(*static_cast<ParseState*>(context->_private),
           std::string("Entity declarations are not accepted: ") +
               (name != nullptr ? AsChar(name) : ""),
           xmlSAX2GetLineNumber(userData), xmlSAX2GetColumnNumber(userData));
    // Stopping spares reading the rest of the text; it is the recorded failure that makes Parse
    // return false.
    xmlStopParser(context);
}

// This takes the place of the engine's own handler, so the entity is not entered in the document
// either.
void OnEntityDecl(void* userData, const xmlChar* name, int, const xmlChar*, const xmlChar*,
                  xmlChar*) {
    RefuseEntity(userData, name);
}

// Entities with NDATA arrive through a separate callback; without this one they would slip past
// the refusal.
void OnUnparsedEntityDecl(void* userData, const xmlChar* name, const xmlChar*, const xmlChar*,
                          const xmlChar*) {
    RefuseEntity(userData, name);
}

struct ParserContextDeleter {
    void operator()(xmlParserCtxtPtr context) const noexcept { xmlFreeParserCtxt(context); }
};

}  // namespace

CXmlDocument::CXmlDocument(xmlDocPtr adopted) : m_doc(adopted) {}

bool CXmlDocument::Parse(std::string_view utf8Text, CXmlDocument& out, XmlEngineError& error) {
    CXmlLibrary::Ensure();
    ParseState state;
    // The engine takes the length as an int, so a larger size would be cut by the cast below. Line
    // and column 0 mean that no place is known.
    if (utf8Text.size() > static_cast<size_t>(INT_MAX)) {
        Record(state, "Document too large", 0, 0);
        error = state.error;
        return false;
    }
    std::unique_ptr<xmlParserCtxt, ParserContextDeleter> context(xmlNewParserCtxt());
    if (!context || context->sax == nullptr) {
        Record(state, "Out of memory", 0, 0);
        error = state.error;
        return false;
    }
    context->_private = &state;
    context->sax->serror = &OnParseError;
    context->sax->entityDecl = &OnEntityDecl;
    context->sax->unparsedEntityDecl = &OnUnparsedEntityDecl;
    // The tree is adopted at once because the engine can return one although a handler recorded a
    // failure, as for an undeclared entity, which is only a warning to it. The tree is then freed
    // on the way out.
    CXmlDocument parsed(xmlCtxtReadMemory(context.get(), utf8Text.data(),
                                          static_cast<int>(utf8Text.size()), nullptr, "UTF-8",
                                          kParseOptions));
    if (parsed.IsNull() || !context->wellFormed) {
        // This matters only if no handler has reported anything; the position is where the parser
        // stood.
        Record(state, "The text is not well-formed XML", context->input ? context->input->line : 0,
               context->input ? context->input->col : 0);
    }
    if (state.failed) {
        error = state.error;
        return false;
    }
    out = std::move(parsed);
    return true;
}

CXmlDocument CXmlDocument::ParseOrRaise(std::string_view utf8Text, std::string_view operation) {
    CXmlDocument document;
    XmlEngineError error;
    if (!Parse(utf8Text, document, error)) {
        RaiseXmlEngineError(error, operation, __LINE__);
    }
    return document;
}

CXmlNode CXmlDocument::Root() const {
    return CXmlNode(m_doc ? xmlDocGetRootElement(m_doc.get()) : nullptr);
}

std::vector<CXmlNode> CXmlDocument::SelectNodes(const std::string& xpath,
                                                CXmlNode contextNode) const {
    // Without a tree nothing is evaluated, so even a malformed expression gives an empty result
    // here instead of raising.
    if (!m_doc) {
        return {};
    }
    CXmlXPath query(*this);
    return query.Select(xpath, contextNode);
}

CXmlNode CXmlDocument::SelectSingleNode(const std::string& xpath, CXmlNode contextNode) const {
    if (!m_doc) {
        return {};
    }
    CXmlXPath query(*this);
    return query.SelectSingle(xpath, contextNode);
}

std::string CXmlDocument::ToString() const {
    if (!m_doc) {
        return {};
    }
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(m_doc.get(), &text, &size, "UTF-8");
    // The engine allocated the buffer, so it is handed to an owner before the string is built,
    // which may throw.
    XmlCharPtr owned(text);
    return owned ? std::string(AsChar(owned.get()), static_cast<size_t>(size)) : std::string();
}

std::string CXmlDocument::RootElementText() const {
    xmlNodePtr root = m_doc ? xmlDocGetRootElement(m_doc.get()) : nullptr;
    if (root == nullptr) {
        return {};
    }
    CXmlDocument bare(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    if (bare.IsNull()) {
        return {};
    }
    // The root is copied, with 1 for all its descendants, because setting the original as root of
    // bare would unlink it from this document.
    xmlDocSetRootElement(bare.Raw(), xmlDocCopyNode(root, bare.Raw(), 1));
    return bare.ToString();
}

CXmlDocument CXmlDocument::Clone() const {
    return CXmlDocument(m_doc ? xmlCopyDoc(m_doc.get(), 1) : nullptr);
}
