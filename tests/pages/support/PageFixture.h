// Test helpers for the editing pages: the setting documents and queries of the build's product
// data, a profile document made from a model's template, a page context on it and recorded
// page messages. No start-up of an installation: the pages need none.
#pragma once

#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/RecordingSink.h"
#include "model/ProfileDocument.h"
#include "pages/PageContext.h"
#include "pages/PageMessages.h"
#include "settings/ProductQueries.h"
#include "settings/SettingDocuments.h"

// Records what a page would have shown and answers its questions with answer.
class CRecordingPageMessages : public IPageMessages {
  public:
    void ShowMessage(const std::string& text, bool warning) override {
        shown.emplace_back(text, warning);
    }
    bool AskYesNo(const std::string& text) override {
        asked.push_back(text);
        return answer;
    }
    // The texts shown, in order.
    std::vector<std::string> Texts() const;

    std::vector<std::pair<std::string, bool>> shown;
    std::vector<std::string> asked;
    bool answer = true;
};

class CPageFixture {
  public:
    // A document on the template of model ("WVD51922", "WTR41622", ...), unmodified.
    explicit CPageFixture(const std::string& model);

    const CSettingDocuments& Documents() const { return m_documents; }
    const CProductQueries& Queries() const { return *m_queries; }
    CProfileDocument& Document() { return *m_document; }
    SPageContext& Context() { return m_context; }
    CRecordingPageMessages& Messages() { return m_messages; }

    // An attribute of a child element of the profile root ("setting", "limit", ...).
    QVariant Attribute(const std::string& element, const std::string& name);
    // The attribute's text as the profile stores it (booleans as 1 and 0).
    std::string StoredText(const std::string& element, const std::string& name);
    // Sets an attribute's text directly in the document, past every rule (profile fixtures).
    void SetRaw(const std::string& element, const std::string& name, const std::string& text);
    // Takes an attribute out of the document (a profile that lacks it).
    void RemoveRaw(const std::string& element, const std::string& name);

  private:
    CRecordingSink m_sink;
    CRecordingPageMessages m_messages;
    CSettingDocuments m_documents;
    std::optional<CProductQueries> m_queries;
    std::unique_ptr<CProfileDocument> m_document;
    SPageContext m_context;
};
