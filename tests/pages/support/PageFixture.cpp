/*
 * Builds a profile document from a model's template and wires a page context to it, so that pages
 * run on real product data. Pages change the profile through the context's edit function, while
 * the raw helpers write to the XML tree directly. The context points into the fixture's own
 * members, so the fixture must outlive every page made on it.
 */
#include "support/PageFixture.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include "common/ProductData.h"
#include "common/gui/WidgetApplication.h"
#include "pages/ValueWriter.h"
#include "settings/ProductFileReader.h"

std::vector<std::string> CRecordingPageMessages::Texts() const {
    std::vector<std::string> texts;
    for (const auto& [text, warning] : shown) {
        texts.push_back(text);
    }
    return texts;
}

CPageFixture::CPageFixture(const std::string& model) {
    EnsureWidgetApplication();
    const std::string installPath = BuildProductDataPath();
    EXPECT_TRUE(m_documents.Load(installPath, m_sink));
    // Built only after the load, since it takes its region and settings from the loaded documents.
    m_queries.emplace(m_documents.Region(), m_documents.VisibleSetting(), m_documents.HelpMap());
    CModelEnvironment environment;
    environment.installPath = installPath;
    environment.regionName = m_queries->GetRegionName();
    environment.upgradeSettings = &m_documents.UpgradeSetting();
    environment.readTextFile = ReadProductTextFile;
    environment.readProfileFile = ReadProfileTextFile;
    environment.sink = &m_sink;
    m_document = std::make_unique<CProfileDocument>(environment);
    EXPECT_TRUE(m_document->NewFromTemplate(installPath + "/profiletemplate/" + model + ".mrs"));
    // Tests can then take a set modified flag as the result of their own change.
    m_document->SetModified(false);
    // Taken once: a test that has the whole profile replaced must set the root again.
    m_context.root = m_document->RootItem();
    // The lambda keeps this, so a fixture must stay where it was constructed.
    m_context.edit = [this](const CProfileDocument::SEditStep& step,
                            const std::function<bool()>& change) {
        return m_document->Edit(step, change);
    };
    m_context.queries = &*m_queries;
    m_context.buttonList = &m_documents.ButtonList();
    m_context.installPath = installPath;
    m_context.currentLanguage = "English";
    m_context.messages = &m_messages;
    m_context.frequencyPlace = &m_document->FrequencyListPlace();
}

QVariant CPageFixture::Attribute(const std::string& element, const std::string& name) {
    return m_document->RootItem().Child(element).GetAttributeValue(name);
}

std::string CPageFixture::StoredText(const std::string& element, const std::string& name) {
    return CValueWriter::StoredText(Attribute(element, name)).toStdString();
}

void CPageFixture::SetRaw(const std::string& element, const std::string& name,
                          const std::string& text) {
    // Bypasses Edit, so no rule can refuse the text; an attribute not yet there is created.
    xmlNodePtr node = m_document->RootItem().Child(element).Node();
    xmlSetNsProp(node, nullptr, reinterpret_cast<const xmlChar*>(name.c_str()),
                 reinterpret_cast<const xmlChar*>(text.c_str()));
}

void CPageFixture::RemoveRaw(const std::string& element, const std::string& name) {
    xmlNodePtr node = m_document->RootItem().Child(element).Node();
    xmlUnsetNsProp(node, nullptr, reinterpret_cast<const xmlChar*>(name.c_str()));
}
