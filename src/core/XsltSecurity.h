// The XSLT engine's security preferences of one transformation (libxslt), owned: writing files,
// making folders and any network access refused; reading a file allowed only inside one folder.
// Attached to a transformation context, which must not outlive the object.
#pragma once

#include <libxslt/security.h>

#include <memory>
#include <string>

class CXsltSecurity {
  public:
    // readFolder: the folder whose files may be read ("" for none).
    explicit CXsltSecurity(std::string readFolder);

    // False when the engine could not make or attach the preferences.
    bool AttachTo(xsltTransformContextPtr context);

    // Whether path (a file path or a "file:" address) lies inside readFolder once links and
    // ".." are resolved.
    static bool IsInsideFolder(const std::string& path, const std::string& readFolder);

  private:
    struct PrefsDeleter {
        void operator()(xsltSecurityPrefsPtr prefs) const noexcept;
    };
    std::string m_readFolder;
    std::unique_ptr<xsltSecurityPrefs, PrefsDeleter> m_prefs;
};
