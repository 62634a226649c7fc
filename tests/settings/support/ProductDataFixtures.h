// Test support: the product data the build places in its tree, and small setting documents
// written into a temporary installation for the rules about missing elements.
#pragma once

#include <QTemporaryDir>

#include <string>

#include "common/ProductData.h"
#include "core/XmlDocument.h"


// A setting document from text in the profile namespace; the test fails on bad text.
CXmlDocument FixtureDocument(const std::string& body);

// A temporary install folder with "lib" and "Report" below it.
class CFixtureInstall {
  public:
    CFixtureInstall();
    std::string Path() const { return m_folder.path().toStdString(); }
    // Writes bytes as <install>/<folder>/<name>.
    void Write(const std::string& folder, const std::string& name, const std::string& bytes) const;

  private:
    QTemporaryDir m_folder;
};
