/*
 * Compiles an XSL tree into a reusable style sheet and applies it to input trees, turning the
 * engine's messages into an XmlEngineError. Compile and Apply both start with EnsureEngine, which
 * installs LoadDocument as the loader for the whole process. Compile hands the tree over to the
 * compiled sheet. Apply makes a new context and a new CXsltSecurity for each run, so the read
 * folder can differ from run to run. A document() call is first checked against that folder and
 * then loaded by LoadDocument.
 */
#include "core/XsltStylesheet.h"

#include <libxml/uri.h>
#include <libxslt/documents.h>
#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>

#include "core/XmlLibrary.h"
#include "core/XmlString.h"
#include "core/XsltSecurity.h"

namespace {

// A document read by document() larger than this is refused.
constexpr std::streamoff kMaxDocumentBytes = 16 * 1024 * 1024;

struct SErrorState {
    std::string message;
};

// The engine may call this several times for one error, so the pieces are joined. Each is cut to
// 1023 characters, and nothing is added once 4096 are reached, which limits the text to 4095 +
// 1023 = 5118.
void CollectError(void* context, const char* format, ...) {
    auto* state = static_cast<SErrorState*>(context);
    if (state == nullptr || format == nullptr) {
        return;
    }
    char buffer[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (state->message.size() < 4096) {
        state->message += buffer;
    }
}

// While alive, the engine's messages go to state instead of the error stream; the handlers that
// were set before come back afterwards.
class CErrorCapture {
  public:
    explicit CErrorCapture(SErrorState& state)
        : m_xslt(xsltGenericError),
          m_xsltContext(xsltGenericErrorContext),
          m_xml(xmlGenericError),
          m_xmlContext(xmlGenericErrorContext) {
        xsltSetGenericErrorFunc(&state, &CollectError);
        xmlSetGenericErrorFunc(&state, &CollectError);
    }
    ~CErrorCapture() {
        // The setters take the context first and the handler second, the reverse of the order in
        // which the constructor saves them.
        xsltSetGenericErrorFunc(m_xsltContext, m_xslt);
        xmlSetGenericErrorFunc(m_xmlContext, m_xml);
    }
    CErrorCapture(const CErrorCapture&) = delete;
    CErrorCapture& operator=(const CErrorCapture&) = delete;

  private:
    xmlGenericErrorFunc m_xslt;
    void* m_xsltContext;
    xmlGenericErrorFunc m_xml;
    void* m_xmlContext;
};

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

XmlEngineError EngineError(std::string message, const char* fallback) {
    XmlEngineError error;
    // Trimming comes before the empty test, so a message of nothing but line ends also gets the
    // fallback.
    error.message = Trimmed(std::move(message));
    if (error.message.empty()) {
        error.message = fallback;
    }
    error.description = "XSL transformation";
    error.source = "XSLT";
    return error;
}

// Documents of document() through the program's own parser: no DTD, no entities. Imported and
// included style sheets are refused. The security preferences have been asked before.
xmlDocPtr LoadDocument(const xmlChar* uri, xmlDictPtr, int, void*, xsltLoadType type) {
    if (type != XSLT_LOAD_DOCUMENT || uri == nullptr) {
        return nullptr;
    }
    std::string path = AsChar(uri);
    if (path.rfind("file://", 0) == 0) {
        path = path.substr(7);
    } else if (path.rfind("file:", 0) == 0) {
        path = path.substr(5);
    } else if (path.find(':') != std::string::npos) {
        return nullptr;
    }
    path =
        TakeXmlString(reinterpret_cast<xmlChar*>(xmlURIUnescapeString(path.c_str(), 0, nullptr)));
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return nullptr;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // tellg gives -1 on failure, which the first test catches. A file of exactly 16 MiB (16777216
    // bytes) is still accepted.
    if (size < 0 || size > kMaxDocumentBytes) {
        return nullptr;
    }
    file.seekg(0);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    CXmlDocument document;
    XmlEngineError error;
    if (!CXmlDocument::Parse(text, document, error)) {
        return nullptr;
    }
    // The engine takes over the tree and frees it; keeping it in document as well would free it
    // twice.
    return document.Release();
}

void EnsureEngine() {
    static std::once_flag once;
    std::call_once(once, [] {
        CXmlLibrary::Ensure();
        xsltSetLoaderFunc(&LoadDocument);
        // Transformations without their own preferences (none of the program's) are refused
        // every file and network access too.
        xsltSecurityPrefsPtr defaults = xsltNewSecurityPrefs();
        // If the allocation fails, the engine keeps its own defaults; Apply does not depend on
        // them, since it attaches its own preferences.
        if (defaults != nullptr) {
            xsltSetSecurityPrefs(defaults, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
            xsltSetSecurityPrefs(defaults, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
            xsltSetSecurityPrefs(defaults, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
            xsltSetSecurityPrefs(defaults, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
            xsltSetSecurityPrefs(defaults, XSLT_SECPREF_READ_FILE, xsltSecurityForbid);
            xsltSetDefaultSecurityPrefs(defaults);
        }
    });
}

struct TransformContextDeleter {
    void operator()(xsltTransformContextPtr context) const noexcept {
        xsltFreeTransformContext(context);
    }
};

}  // namespace

void CXsltStylesheet::SheetDeleter::operator()(xsltStylesheetPtr sheet) const noexcept {
    xsltFreeStylesheet(sheet);
}

bool CXsltStylesheet::Compile(CXmlDocument styleSheet, CXsltStylesheet& out, XmlEngineError& error,
                              const std::string& baseFile) {
    EnsureEngine();
    if (styleSheet.IsNull()) {
        error = EngineError("", "No style sheet");
        return false;
    }
    if (!baseFile.empty()) {
        xmlDocPtr doc = styleSheet.Raw();
        // The document owns its URL string, so the old one is freed before the copy replaces it.
        // The engine resolves relative addresses in the style sheet against this URL.
        if (doc->URL != nullptr) {
            xmlFree(const_cast<xmlChar*>(doc->URL));
        }
        doc->URL = xmlStrdup(AsXmlChar(baseFile.c_str()));
    }
    SErrorState state;
    xsltStylesheetPtr sheet = nullptr;
    {
        // The inner block puts the previous handlers back as soon as parsing ends.
        CErrorCapture capture(state);
        sheet = xsltParseStylesheetDoc(styleSheet.Raw());
    }
    if (sheet == nullptr) {
        // The engine leaves the document to its owner when it fails.
        error = EngineError(state.message, "The text is no valid XSL style sheet");
        return false;
    }
    // The compiled sheet owns the document now.
    styleSheet.Release();
    // Frees the sheet that out held before. The failure paths return earlier and leave out as it
    // was.
    out.m_sheet.reset(sheet);
    return true;
}

bool CXsltStylesheet::Apply(const CXmlDocument& input, const std::string& readFolder,
                            std::string& output, XmlEngineError& error) const {
    EnsureEngine();
    if (!m_sheet || input.IsNull()) {
        error = EngineError("", "Nothing to transform");
        return false;
    }
    SErrorState state;
    CErrorCapture capture(state);
    std::unique_ptr<xsltTransformContext, TransformContextDeleter> context(
        xsltNewTransformContext(m_sheet.get(), input.Raw()));
    CXsltSecurity security(readFolder);
    if (!context || !security.AttachTo(context.get())) {
        error = EngineError(state.message, "The transformation could not start");
        return false;
    }
    // Errors of this transformation go through the context's own handler, so it is pointed at the
    // same state as the general ones.
    xsltSetTransformErrorFunc(context.get(), &state, &CollectError);
    CXmlDocument result(xsltApplyStylesheetUser(m_sheet.get(), input.Raw(), nullptr, nullptr,
                                                nullptr, context.get()));
    // A tree alone does not prove success: a style sheet stopped by xsl:message with
    // terminate="yes" can still return one, and only the state shows it.
    if (result.IsNull() || context->state != XSLT_STATE_OK) {
        error = EngineError(state.message, "The transformation failed");
        return false;
    }
    xmlChar* text = nullptr;
    int size = 0;
    // Serialises by the sheet's xsl:output settings, such as method and encoding, which is why the
    // sheet is passed along with the tree.
    if (xsltSaveResultToString(&text, &size, result.Raw(), m_sheet.get()) != 0) {
        error = EngineError(state.message, "The result could not be written");
        return false;
    }
    XmlCharPtr owned(text);
    // An empty result leaves text null and still counts as success, giving "". On failure output
    // is never touched.
    output = owned ? std::string(AsChar(owned.get()), static_cast<size_t>(size)) : std::string();
    return true;
}
