/*
 * Wraps an XML fragment in a root element of the profile namespace and parses it, and lays out a
 * temporary install tree. The constructor makes both folders up front because std::ofstream, which
 * Write uses, creates none.
 */
#include "ProductDataFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ProductConstants.h"

CXmlDocument FixtureDocument(const std::string& body) {
    const std::string text = std::string("<?xml version=\"1.0\"?><Fixture xmlns=\"") +
                             kProfileNamespaceUri + "\">" + body + "</Fixture>";
    CXmlDocument document;
    XmlEngineError error;
    // Bad text marks the test as failed but does not stop it; the caller still receives a
    // document.
    EXPECT_TRUE(CXmlDocument::Parse(text, document, error)) << error.Detail();
    return document;
}

CFixtureInstall::CFixtureInstall() {
    std::filesystem::create_directories(Path() + "/lib");
    std::filesystem::create_directories(Path() + "/Report");
}

void CFixtureInstall::Write(const std::string& folder, const std::string& name,
                            const std::string& bytes) const {
    std::ofstream(Path() + "/" + folder + "/" + name, std::ios::binary) << bytes;
}
