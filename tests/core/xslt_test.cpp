// The XSLT wrappers: a style sheet applied to a document, the folder rule of document(), and a
// sheet that is none refused with the engine's reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/XsltSecurity.h"
#include "core/XsltStylesheet.h"

namespace {

// A text that is not well-formed raises here, so a refusal that a test expects from Compile can
// only be about the sheet itself.
CXmlDocument Parsed(const std::string& text) {
    return CXmlDocument::ParseOrRaise(text, "test");
}

TEST(Xslt, ASheetTransformsAndEscapesWhatItWrites) {
    CXsltStylesheet sheet;
    XmlEngineError error;
    ASSERT_TRUE(CXsltStylesheet::Compile(
        Parsed("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
               "<xsl:output method=\"html\"/><xsl:template match=\"/\"><p><xsl:value-of "
               "select=\"/a/@name\"/></p></xsl:template></xsl:stylesheet>"),
        sheet, error))
        << error.Detail();
    std::string html;
    ASSERT_TRUE(sheet.Apply(Parsed("<a name=\"&lt;b&gt;&amp;\"/>"), "", html, error))
        << error.Detail();
    // Parsing has already turned the attribute into <b>&, so the entities in this result were
    // written by the transformation and not copied from the source text.
    EXPECT_EQ(html, "<p>&lt;b&gt;&amp;</p>\n");

    CXsltStylesheet none;
    // The document is well-formed XML, which gets it past Parsed; it is refused because it is no
    // style sheet.
    EXPECT_FALSE(CXsltStylesheet::Compile(Parsed("<html/>"), none, error));
    EXPECT_FALSE(error.message.empty());
    EXPECT_TRUE(none.IsNull());
}

TEST(Xslt, DocumentsAreReadOnlyInsideTheFolder) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velm-xslt-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Report");
    // Report2 begins with the whole name Report, so comparing the paths as plain text prefixes
    // would wrongly count its files as inside.
    std::filesystem::create_directories(root / "Report2");
    std::ofstream(root / "Report" / "in.xml") << "<x/>";
    std::filesystem::create_symlink(root / "Report2", root / "Report" / "link");
    const std::string folder = (root / "Report").string();
    struct SCase {
        std::string path;
        bool inside;
    };
    // The answer does not depend on the file being there: neither "in x.xml" nor the folder "sub"
    // is created, yet both paths count as inside. The folder itself does not.
    const SCase cases[] = {
        {folder + "/in.xml", true},
        {"file://" + folder + "/in.xml", true},
        {"file://" + folder + "/in%20x.xml", true},
        {folder + "/sub/../in.xml", true},
        {folder + "/../Report2/x.xml", false},
        {(root / "Report2" / "x.xml").string(), false},
        {folder + "/link/x.xml", false},  // a link out of the folder
        {"http://127.0.0.1/x.xml", false},
        {"ftp://" + folder + "/in.xml", false},
        {folder, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CXsltSecurity::IsInsideFolder(c.path, folder), c.inside) << c.path;
    }
    // An empty folder name admits nothing, not even a file that exists.
    EXPECT_FALSE(CXsltSecurity::IsInsideFolder(folder + "/in.xml", ""));
    std::filesystem::remove_all(root);
}

}  // namespace
