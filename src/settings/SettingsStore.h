// The product's settings store: machine defaults written by the installation and the user's
// own choices, each an INI file under organisation "Trevant", application "Velm Wend MURS CPS"
// (system scope and user scope). The application object owns one; every read goes to the
// files, nothing is cached here.
#pragma once

#include <memory>
#include <string>
#include <vector>

class IMessageSink;
class QSettings;

class CSettingsStore {
  public:
    static constexpr const char* kOrganization = "Trevant";
    static constexpr const char* kApplication = "Velm Wend MURS CPS";

    // Machine values come from the system scope; when it has no "InstallPath", from
    // fallbackMachineFile (the build tree's file, FindMachineSettingsBesideProgram), if given.
    // The sink shows message 130 when PrepareRegistry fails.
    CSettingsStore(IMessageSink& sink, std::string fallbackMachineFile);
    // As above, with the file found beside the running program.
    explicit CSettingsStore(IMessageSink& sink);
    ~CSettingsStore();

    // The machine-scope file in use, for diagnosis.
    std::string MachineFileName() const;

    std::string GetInstallPath() const;
    std::string GetDefaultLanguage() const;
    std::string GetCurrentLanguage() const;
    bool SetCurrentLanguage(const std::string& language);
    // The user's help-pane choice; -1 when missing or unreadable.
    int GetShowContextHelp() const;
    bool SetShowContextHelp(bool shown);
    bool IsContextHelpShown() const;

    // The write's safety net, the user's choices: the radio's previous configuration stored
    // before every write (on unless turned off) and the radio read back and compared after
    // it (off unless turned on).
    bool IsBackupBeforeWrite() const;
    bool SetBackupBeforeWrite(bool on);
    bool IsVerifyAfterWrite() const;
    bool SetVerifyAfterWrite(bool on);
    // The desktop program's check before a write (on unless turned off): the radio read and
    // compared with what the profile was made from, the person asked when they differ.
    bool IsCompareBeforeWrite() const;
    bool SetCompareBeforeWrite(bool on);

    // True when the user's settings can be read or created.
    bool EnsureUserKeys();
    // The start-up preparation: user keys, current language and help-pane choice from the
    // machine defaults, dealer texts. False (after message 130 in most cases) stops start-up.
    bool PrepareRegistry();
    // Fills the user's missing dealer texts of the current language from the machine defaults.
    void CopyDealerInfoDefaults();
    // The three dealer texts of language; false unless all three were read.
    bool GetDealerInfo(const std::string& language, std::string& left, std::string& middle,
                       std::string& right) const;
    // Stores the three dealer texts of language; false unless all three were written.
    bool SetDealerInfo(const std::string& language, const std::string& left,
                       const std::string& middle, const std::string& right);

    // Install path, "/" and the language's file; "" when any part is missing. The resource
    // path takes the language from the user's "CurrentLanguage".
    std::string GetGUIResourcePath() const;
    std::string GetHelpFilePath(const std::string& language) const;
    // As GetGUIResourcePath, for language instead of the user's current one.
    std::string GetGUIResourcePathFor(const std::string& language) const;

  private:
    std::unique_ptr<QSettings> OpenMachine() const;
    std::unique_ptr<QSettings> OpenUser() const;
    void ShowRegistryError();

    IMessageSink& m_sink;
    std::string m_fallbackMachineFile;
};

// The user's dealer text made from a machine default multi-string: every string followed by
// a carriage return and line feed (the multi-string's inner zeros become line breaks).
std::string DealerTextFromMultiString(const std::vector<std::string>& strings);
