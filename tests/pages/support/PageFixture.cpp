#include "support/PageFixture.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include "common/ProductData.h"
#include "common/gui/WidgetApplication.h"
#include "pages/ValueWriter.h"

std::vector<std::string> CRecordingPageMessages::Texts() const {
    std::vector<std::string> texts;
    for (const auto& [text, warning] : shown) {
        texts.push_back(text);
    }
    return texts;
}

CPageFixture::CPageFixture(const std::string& model) {
    EnsureWidgetApplication();
    m_folders.SetInstallation(BuildProductDataPath());
    m_installation = std::make_unique<CInstallation>(m_sink, "");
    EXPECT_TRUE(m_installation->Load());
    m_document = m_installation->NewDocument(m_sink);
    EXPECT_TRUE(m_document->NewFromTemplate(m_installation->TemplateFolderPath(model + ".mrs")));
    m_document->SetModified(false);
    m_context = MakePageContext(*m_document, *m_installation, m_messages);
}

QVariant CPageFixture::Attribute(const std::string& element, const std::string& name) {
    return m_document->RootItem().Child(element).GetAttributeValue(name);
}

std::string CPageFixture::StoredText(const std::string& element, const std::string& name) {
    return CValueWriter::StoredText(Attribute(element, name)).toStdString();
}

void CPageFixture::SetRaw(const std::string& element, const std::string& name,
                          const std::string& text) {
    xmlNodePtr node = m_document->RootItem().Child(element).Node();
    xmlSetNsProp(node, nullptr, reinterpret_cast<const xmlChar*>(name.c_str()),
                 reinterpret_cast<const xmlChar*>(text.c_str()));
}

void CPageFixture::RemoveRaw(const std::string& element, const std::string& name) {
    xmlNodePtr node = m_document->RootItem().Child(element).Node();
    xmlUnsetNsProp(node, nullptr, reinterpret_cast<const xmlChar*>(name.c_str()));
}
