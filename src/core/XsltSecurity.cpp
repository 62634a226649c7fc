/*
 * Decides what a running transformation may touch. Writes, new folders and network access get a
 * fixed refusal, while each file read is passed to CheckRead. AttachTo stores a pointer to the
 * folder name in the context's _private, where CheckRead finds it and hands it to IsInsideFolder.
 * The object must therefore stay at one address while the transformation runs.
 */
#include "core/XsltSecurity.h"

#include <libxml/uri.h>
#include <libxslt/xsltInternals.h>

#include <filesystem>
#include <system_error>

#include "core/XmlString.h"

namespace {

// The engine reads 0 as "refused" and 1 as "allowed".
int Forbid(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char*) {
    return 0;
}

// Refuses when the context carries no folder, so _private must not be used for anything else.
int CheckRead(xsltSecurityPrefsPtr, xsltTransformContextPtr context, const char* value) {
    if (context == nullptr || context->_private == nullptr || value == nullptr) {
        return 0;
    }
    const auto* folder = static_cast<const std::string*>(context->_private);
    return CXsltSecurity::IsInsideFolder(value, *folder) ? 1 : 0;
}

// The file path of a "file:" address or a plain path; "" for any other address.
std::string FilePathOf(const std::string& value) {
    std::string path = value;
    if (path.rfind("file://", 0) == 0) {
        path = path.substr(7);
        if (path.rfind("localhost/", 0) == 0) {
            path = path.substr(9);
        }
    } else if (path.rfind("file:", 0) == 0) {
        path = path.substr(5);
    } else if (path.find(':') != std::string::npos) {
        return {};
    }
    return TakeXmlString(
        reinterpret_cast<xmlChar*>(xmlURIUnescapeString(path.c_str(), 0, nullptr)));
}

}  // namespace

void CXsltSecurity::PrefsDeleter::operator()(xsltSecurityPrefsPtr prefs) const noexcept {
    xsltFreeSecurityPrefs(prefs);
}

CXsltSecurity::CXsltSecurity(std::string readFolder)
    : m_readFolder(std::move(readFolder)), m_prefs(xsltNewSecurityPrefs()) {
    if (!m_prefs) {
        // The object still exists without preferences; AttachTo then returns false.
        return;
    }
    xsltSecurityPrefsPtr prefs = m_prefs.get();
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_FILE, &Forbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_CREATE_DIRECTORY, &Forbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_NETWORK, &Forbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_NETWORK, &Forbid);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_FILE, &CheckRead);
}

bool CXsltSecurity::AttachTo(xsltTransformContextPtr context) {
    if (!m_prefs || context == nullptr) {
        return false;
    }
    context->_private = &m_readFolder;
    return xsltSetCtxtSecurityPrefs(m_prefs.get(), context) == 0;
}

bool CXsltSecurity::IsInsideFolder(const std::string& path, const std::string& readFolder) {
    if (readFolder.empty()) {
        return false;
    }
    const std::string file = FilePathOf(path);
    if (file.empty()) {
        return false;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(readFolder, error);
    if (error) {
        return false;
    }
    // The file need not exist: the existing part is resolved and the rest only normalised.
    const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
    if (error) {
        return false;
    }
    // The added slash keeps "/data/ab/x" from matching the folder "/data/a".
    const std::string folderText = folder.string() + "/";
    return target.string().rfind(folderText, 0) == 0;
}
