// The profile data model of one open document: the validated profile document, its schema,
// the rule engine and the codeplug-version migration that adds what an older profile lacks
// and takes it off again before storing. Owned by the document; hands out the root CDataItem.
#pragma once

#include <libxml/xmlschemas.h>

#include <memory>
#include <string>
#include <vector>

#include "core/XmlDocument.h"
#include "model/DataItem.h"
#include "model/ModelEnvironment.h"
#include "model/SchemaIndex.h"

class CScriptHost;

class CRadioDataModel {
  public:
    explicit CRadioDataModel(CModelEnvironment environment);
    ~CRadioDataModel();
    CRadioDataModel(const CRadioDataModel&) = delete;
    CRadioDataModel& operator=(const CRadioDataModel&) = delete;

    // text is a file path (isFile) or the profile text itself. True when loaded and valid;
    // false when a needed product file is missing (message 315 was shown); raises otherwise.
    bool LoadProfile(const std::string& text, bool isFile);
    // Afterwards OperaText() is the edited profile without the migration additions.
    void TakeOffDoc();
    // A deep copy of the edited profile, and a handle on the root of such a copy (for the
    // adjustments before a write, which must not touch the open profile).
    CXmlDocument ProfileCopy() const { return m_profileDoc.Clone(); }
    CDataItem RootOf(const CXmlDocument& copy) {
        return CDataItem(xmlDocGetRootElement(copy.Raw()), m_script.get(), &m_schemaIndex);
    }
    // The root element of the document TakeOffDoc made (what a file stores); null before.
    CDataItem OperaRootItem();
    // Puts profileText (a ProfileText() of this model) back in place of the edited profile: an
    // undo, or a change taken back. Parsed only, as it was valid when taken; every handle into
    // the profile is void afterwards, RootItem() is the new root. Raises 131 when the text
    // does not parse; the profile is left as it was then.
    void RestoreProfileText(const std::string& profileText);

    // Starts the rule engine and the work document; false when the rule script is missing.
    bool Initialize();
    bool InitialOperaDoc(const std::string& text, bool isFile);
    // The upgrade entries that apply to a profile of codeplug version, newest version first.
    std::vector<CXmlNode> CollectAddFields(int version);
    void ApplyAddFields(bool isFile);

    CDataItem& RootItem() { return m_rootItem; }
    bool IsStarted() const { return m_started; }
    int CodeplugVersion() const { return m_codeplugVersion; }
    const std::vector<CXmlNode>& AddFieldList() const { return m_addFields; }
    // The profile as edited (UTF-8 XML text), and the opera document's text.
    std::string ProfileText() const;
    std::string OperaText() const;
    const CXmlDocument& WorkDocument() const { return m_workDoc; }
    const CXmlDocument& OperaDocument() const { return m_operaDoc; }

  private:
    struct SchemaDeleter {
        void operator()(xmlSchemaPtr schema) const noexcept { xmlSchemaFree(schema); }
    };

    std::string ProductPath(const std::string& file) const;
    bool ReadProductFile(const std::string& path, std::string& text) const;
    // Waits for the verdict on the rule script started by Initialize (it may still be judged
    // on a thread of its own) and raises 137 when the script does not run.
    void ConfirmScript();
    void DropProfile();
    [[noreturn]] void RaiseLoadingError(const std::string& given, const std::string& reason,
                                        int line, int position, const std::string& source);

    CModelEnvironment m_env;
    bool m_started = false;
    int m_codeplugVersion = 0;
    CXmlDocument m_workDoc;
    CXmlNode m_workRoot;
    CXmlDocument m_schemaDoc;
    std::unique_ptr<xmlSchema, SchemaDeleter> m_schema;
    CSchemaIndex m_schemaIndex;
    CXmlDocument m_profileDoc;
    CXmlDocument m_operaDoc;
    // The text the opera document was read from, for naming the lines of schema findings.
    std::string m_givenText;
    std::vector<CXmlNode> m_addFields;
    CDataItem m_rootItem;
    // Last, so that it goes first: its engine and detached nodes refer to the documents.
    std::unique_ptr<CScriptHost> m_script;
};
