/*
 * Reads and writes the settings through QSettings objects opened anew in each call; the machine
 * file is only read, and the user file takes the writes. PrepareRegistry is the start-up path: it
 * checks that the user file is reachable, then copies a missing language, help-pane choice and
 * dealer texts from the machine defaults. That order matters, because the dealer texts are stored
 * under the current language. Language names become part of a key, so functions that build such
 * keys refuse unsuitable names first.
 */
#include "settings/SettingsStore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <array>
#include <vector>

#include "core/MessageIds.h"
#include "core/MessageSink.h"
#include "core/StringTable.h"
#include "settings/MachineSettingsLocator.h"

namespace {

constexpr const char* kInstallPath = "InstallPath";
constexpr const char* kDefaultLanguage = "DefaultLanguage";
constexpr const char* kShowContextHelp = "ShowContextHelp";
constexpr const char* kCurrentLanguage = "CurrentLanguage";
constexpr const char* kBackupBeforeWrite = "BackupBeforeWrite";
constexpr const char* kVerifyAfterWrite = "VerifyAfterWrite";
constexpr const char* kCompareBeforeWrite = "CompareBeforeWrite";
constexpr const char* kGuiResource = "GUIResource";
constexpr const char* kHelpFileName = "HelpFileName";
// GetDealerInfo and SetDealerInfo match these by index to left, middle and right, so a new order
// here would swap the texts.
constexpr std::array<const char*, 3> kDealerValues = {"DealerInfoLeft", "DealerInfoMiddle",
                                                      "DealerInfoRight"};

// Text values longer than this count as missing, as they would not fit the reading buffer.
constexpr qsizetype kMaxTextValue = 1023;

// A language name becomes a key of its own below "Language"; a name that would reach
// another key is no language.
bool IsKeySafe(const std::string& language) {
    // QSettings splits keys at slashes: "A/B" would give Language/A/B/DealerInfoLeft, a key inside
    // the group of language "A".
    return !language.empty() && language.find_first_of("/\\") == std::string::npos;
}

// For "German" and "HelpFileName" the key is Language/German/HelpFileName; callers check the name
// with IsKeySafe first.
QString LanguageKey(const std::string& language, const char* value) {
    return QStringLiteral("Language/") + QString::fromStdString(language) + u'/' +
           QString::fromLatin1(value);
}

// Missing and over-long values both come back empty, so callers cannot tell them apart: 1023
// UTF-16 units pass, 1024 do not.
std::string ReadText(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    if (!value.isValid()) {
        return {};
    }
    // QSettings returns an unquoted INI value containing commas as a list. Joining restores one
    // text, though the spacing may change: a,b is returned as "a, b".
    const QString text = value.toStringList().join(QStringLiteral(", "));
    return text.size() > kMaxTextValue ? std::string() : text.toStdString();
}

// Callers must test the result before using number: a missing value leaves it unchanged, but text
// that does not parse sets it to 0. " 1 " is read as 1, "yes" fails.
bool ReadNumber(const QSettings& settings, const char* key, int& number) {
    const QVariant value = settings.value(QString::fromLatin1(key));
    if (!value.isValid()) {
        return false;
    }
    bool ok = false;
    number = value.toString().trimmed().toInt(&ok);
    return ok;
}

// setValue changes only the object in memory; the sync forces the file access, so that status can
// report a failed write to the caller.
bool Written(QSettings& settings) {
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// "/opt/cps" and "help.pdf" give "/opt/cps/help.pdf". Without the empty check, a missing install
// path would produce "/help.pdf", a file at the root.
std::string JoinPath(const std::string& folder, const std::string& file) {
    if (folder.empty() || file.empty()) {
        return {};
    }
    return folder + "/" + file;
}

}  // namespace

// {"A", "B"} becomes A, line break, B, line break, so the last string is terminated too; an empty
// list gives an empty text.
std::string DealerTextFromMultiString(const std::vector<std::string>& strings) {
    std::string text;
    for (const std::string& line : strings) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// The sink is kept by reference and must outlive the store. An empty file name means that only the
// system scope is used.
CSettingsStore::CSettingsStore(IMessageSink& sink, std::string fallbackMachineFile)
    : m_sink(sink), m_fallbackMachineFile(std::move(fallbackMachineFile)) {}

// The search for the file runs once, here; later calls reuse the path it found.
CSettingsStore::CSettingsStore(IMessageSink& sink)
    : CSettingsStore(sink, FindMachineSettingsBesideProgram()) {}

CSettingsStore::~CSettingsStore() = default;

std::unique_ptr<QSettings> CSettingsStore::OpenMachine() const {
    auto system = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope,
                                              QString::fromLatin1(kOrganization),
                                              QString::fromLatin1(kApplication));
    // With fallbacks on, the contains test below could be answered from the organisation-wide file
    // instead of this application's own.
    system->setFallbacksEnabled(false);
    // InstallPath decides for the whole file, and the two files are never merged: a system file
    // that has it but lacks DefaultLanguage yields no default language, even if the fallback file
    // has one.
    if (system->contains(QString::fromLatin1(kInstallPath)) || m_fallbackMachineFile.empty()) {
        return system;
    }
    return std::make_unique<QSettings>(QString::fromStdString(m_fallbackMachineFile),
                                       QSettings::IniFormat);
}

std::unique_ptr<QSettings> CSettingsStore::OpenUser() const {
    auto user = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromLatin1(kOrganization),
                                            QString::fromLatin1(kApplication));
    // The user's values only: a missing user value must not be answered from the machine.
    user->setFallbacksEnabled(false);
    return user;
}

std::string CSettingsStore::MachineFileName() const {
    return OpenMachine()->fileName().toStdString();
}

void CSettingsStore::ShowRegistryError() {
    m_sink.ShowMessage(LoadString(kMsgFatalRegistryError));
}

std::string CSettingsStore::GetInstallPath() const {
    return ReadText(*OpenMachine(), QString::fromLatin1(kInstallPath));
}

std::string CSettingsStore::GetDefaultLanguage() const {
    return ReadText(*OpenMachine(), QString::fromLatin1(kDefaultLanguage));
}

std::string CSettingsStore::GetCurrentLanguage() const {
    return ReadText(*OpenUser(), QString::fromLatin1(kCurrentLanguage));
}

bool CSettingsStore::SetCurrentLanguage(const std::string& language) {
    auto user = OpenUser();
    user->setValue(QString::fromLatin1(kCurrentLanguage), QString::fromStdString(language));
    return Written(*user);
}

// Any stored integer is passed on as it is, so a stored 2 returns 2, which IsContextHelpShown
// treats as hidden.
int CSettingsStore::GetShowContextHelp() const {
    int shown = 0;
    return ReadNumber(*OpenUser(), kShowContextHelp, shown) ? shown : -1;
}

bool CSettingsStore::SetShowContextHelp(bool shown) {
    auto user = OpenUser();
    user->setValue(QString::fromLatin1(kShowContextHelp), shown ? 1 : 0);
    return Written(*user);
}

bool CSettingsStore::IsContextHelpShown() const {
    return GetShowContextHelp() == 1;
}

bool CSettingsStore::IsBackupBeforeWrite() const {
    int on = 1;
    // A missing or unparsable value makes ReadNumber fail and so counts as on; only a stored zero
    // turns the backup off.
    return !ReadNumber(*OpenUser(), kBackupBeforeWrite, on) || on != 0;
}

bool CSettingsStore::SetBackupBeforeWrite(bool on) {
    auto user = OpenUser();
    user->setValue(QString::fromLatin1(kBackupBeforeWrite), on ? 1 : 0);
    return Written(*user);
}

bool CSettingsStore::IsVerifyAfterWrite() const {
    int on = 0;
    // The reverse of the backup rule: a value that is missing or does not parse counts as off, and
    // any nonzero number turns the check on.
    return ReadNumber(*OpenUser(), kVerifyAfterWrite, on) && on != 0;
}

bool CSettingsStore::SetVerifyAfterWrite(bool on) {
    auto user = OpenUser();
    user->setValue(QString::fromLatin1(kVerifyAfterWrite), on ? 1 : 0);
    return Written(*user);
}

bool CSettingsStore::IsCompareBeforeWrite() const {
    int on = 1;
    // Same rule as IsBackupBeforeWrite: on unless a readable zero is stored.
    return !ReadNumber(*OpenUser(), kCompareBeforeWrite, on) || on != 0;
}

bool CSettingsStore::SetCompareBeforeWrite(bool on) {
    auto user = OpenUser();
    user->setValue(QString::fromLatin1(kCompareBeforeWrite), on ? 1 : 0);
    return Written(*user);
}

// Stores no value. An existing file that is readable but write-protected passes, so
// PrepareRegistry can still succeed when the language and help choice are already there.
bool CSettingsStore::EnsureUserKeys() {
    auto user = OpenUser();
    // An INI file holds its keys as soon as it exists; it can be created when it is writable.
    return QFileInfo(user->fileName()).isReadable() || user->isWritable();
}

bool CSettingsStore::PrepareRegistry() {
    if (!EnsureUserKeys()) {
        ShowRegistryError();
        return false;
    }
    // An existing choice is kept; the machine default is needed only when the user has none, so a
    // missing default does not matter to a user who already chose.
    if (GetCurrentLanguage().empty()) {
        const std::string language = GetDefaultLanguage();
        if (language.empty()) {
            ShowRegistryError();
            return false;
        }
        // A failed write stops start-up without a message from here, unlike a missing default.
        if (!SetCurrentLanguage(language)) {
            return false;
        }
    }
    if (GetShowContextHelp() == -1) {
        int machineShown = 0;
        if (!ReadNumber(*OpenMachine(), kShowContextHelp, machineShown)) {
            ShowRegistryError();
            return false;
        }
        // The machine number is reduced to 0 or 1 on the way: a default of 2 is stored as 0, in
        // line with IsContextHelpShown.
        if (!SetShowContextHelp(machineShown == 1)) {
            return false;
        }
    }
    // Comes last because it reads the current language stored above. It returns no result, so
    // missing dealer texts do not stop start-up.
    CopyDealerInfoDefaults();
    return true;
}

void CSettingsStore::CopyDealerInfoDefaults() {
    const std::string language = GetCurrentLanguage();
    if (!IsKeySafe(language)) {
        return;
    }
    auto machine = OpenMachine();
    auto user = OpenUser();
    if (!user->isWritable()) {
        return;
    }
    bool changed = false;
    for (const char* name : kDealerValues) {
        const QString key = LanguageKey(language, name);
        // Presence counts, not content: a text the dealer left empty is valid and stays empty.
        if (user->value(key).isValid()) {
            continue;  // the dealer's own text is never replaced
        }
        std::vector<std::string> strings;
        for (const QString& line : machine->value(key).toStringList()) {
            strings.push_back(line.toStdString());
        }
        // Without a machine default this is empty and is stored all the same, so that
        // GetDealerInfo later finds a value for each of the three keys.
        const std::string text = DealerTextFromMultiString(strings);
        user->setValue(key, QStringList{QString::fromStdString(text)});
        changed = true;
    }
    if (changed) {
        user->sync();
    }
}

bool CSettingsStore::GetDealerInfo(const std::string& language, std::string& left,
                                   std::string& middle, std::string& right) const {
    if (!IsKeySafe(language)) {
        return false;
    }
    auto user = OpenUser();
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < kDealerValues.size(); ++i) {
        const QVariant value = user->value(LanguageKey(language, kDealerValues[i]));
        if (!value.isValid()) {
            return false;
        }
        const QStringList strings = value.toStringList();
        // Only the first string is used, which matches the one-element lists that
        // CopyDealerInfoDefaults and SetDealerInfo store.
        texts[i] = strings.isEmpty() ? std::string() : strings.front().toStdString();
    }
    // The outputs are assigned only after all three reads succeeded, so a false result leaves the
    // caller's strings untouched.
    left = texts[0];
    middle = texts[1];
    right = texts[2];
    return true;
}

bool CSettingsStore::SetDealerInfo(const std::string& language, const std::string& left,
                                   const std::string& middle, const std::string& right) {
    if (!IsKeySafe(language)) {
        return false;
    }
    auto user = OpenUser();
    const std::array<const std::string*, 3> texts = {&left, &middle, &right};
    for (std::size_t i = 0; i < kDealerValues.size(); ++i) {
        user->setValue(LanguageKey(language, kDealerValues[i]),
                       QStringList{QString::fromStdString(*texts[i])});
    }
    // One sync covers all three texts, so its status is the result for the set as a whole.
    return Written(*user);
}

std::string CSettingsStore::GetGUIResourcePath() const {
    const std::string language = GetCurrentLanguage();
    if (!IsKeySafe(language)) {
        return {};
    }
    // Both parts are read through one object, so the install path and the file name come from the
    // same machine file.
    auto machine = OpenMachine();
    return JoinPath(ReadText(*machine, QString::fromLatin1(kInstallPath)),
                    ReadText(*machine, LanguageKey(language, kGuiResource)));
}

std::string CSettingsStore::GetGUIResourcePathFor(const std::string& language) const {
    if (!IsKeySafe(language)) {
        return {};
    }
    auto machine = OpenMachine();
    return JoinPath(ReadText(*machine, QString::fromLatin1(kInstallPath)),
                    ReadText(*machine, LanguageKey(language, kGuiResource)));
}

// Differs from GetGUIResourcePathFor only in the value it reads, HelpFileName; a refused language
// name gives the same empty result as a missing part.
std::string CSettingsStore::GetHelpFilePath(const std::string& language) const {
    if (!IsKeySafe(language)) {
        return {};
    }
    auto machine = OpenMachine();
    return JoinPath(ReadText(*machine, QString::fromLatin1(kInstallPath)),
                    ReadText(*machine, LanguageKey(language, kHelpFileName)));
}
