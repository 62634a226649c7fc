/*
 * Tests the XML layer from parsing through selection and attribute access to writing, cloning and
 * XPath values. Parse reports a failure through its result and an XmlEngineError, while
 * ParseOrRaise and the queries throw CVelmCPSException. Most tests start from one small profile
 * text whose elements sit in a default namespace, which is why their queries need the dfns prefix.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ProductConstants.h"
#include "core/VelmCPSException.h"
#include "core/XmlDocument.h"
#include "core/XmlXPath.h"

namespace {

// Two channels with white space and a comment between them, to show that walking siblings passes
// over both. The names use a predefined entity and a character reference: &#x4B; is 75, the letter
// K.
const std::string kProfileText = std::string(R"(<?xml version="1.0" encoding="utf-8" ?>)") +
                                 "\r\n<VelmProfile xmlns=\"" + kProfileNamespaceUri +
                                 "\" >\r\n"
                                 "\t<channels >\r\n"
                                 "\t\t<channel name=\"A &amp; B\" rx_code=\"3\" />\r\n"
                                 "\t\t<!-- a comment between channels -->\r\n"
                                 "\t\t<channel name=\"&#x4B;\" rx_code=\"7\" />\r\n"
                                 "\t</channels>\r\n"
                                 "</VelmProfile>\r\n";

// EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void. After a
// failure the test goes on with whatever document Parse left.
CXmlDocument MustParse(const std::string& text) {
    CXmlDocument doc;
    XmlEngineError error;
    EXPECT_TRUE(CXmlDocument::Parse(text, doc, error)) << error.Detail();
    return doc;
}

}  // namespace

TEST(XmlDocument, SelectsWithProfilePrefixAndWalksElementSiblings) {
    CXmlDocument doc = MustParse(kProfileText);
    CXmlNode first = doc.SelectSingleNode("//dfns:channel");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.NamespaceUri(), kProfileNamespaceUri);
    EXPECT_EQ(first.GetAttribute("name"), "A & B");
    CXmlNode second = first.NextSiblingElement();  // skips white space and the comment
    ASSERT_TRUE(second);
    EXPECT_EQ(second.GetAttribute("name"), "K");
    EXPECT_FALSE(second.NextSiblingElement());
    EXPECT_EQ(doc.SelectNodes("//dfns:channel").size(), 2u);
    // Without the prefix nothing in the default namespace matches.
    EXPECT_TRUE(doc.SelectNodes("//channel").empty());
    EXPECT_FALSE(doc.SelectSingleNode("//dfns:frequency"));
    // A relative query starts at the node given: the two channels are direct children of that
    // channels element.
    EXPECT_EQ(doc.SelectNodes("dfns:channel", doc.SelectSingleNode("//dfns:channels")).size(), 2u);
}

TEST(XmlDocument, AttributesReadAndWriteAsUtf8) {
    CXmlDocument doc = MustParse(kProfileText);
    CXmlNode channel = doc.SelectSingleNode("//dfns:channel");
    EXPECT_FALSE(channel.HasAttribute("tx_code"));
    EXPECT_EQ(channel.GetAttribute("tx_code"), "");
    // A two-byte letter, angle brackets and quotes: the last two kinds must be escaped in the
    // written text, and reading it again must give the same value.
    channel.SetAttribute("name", "Kan\xC3\xA4l <1> \"x\"");
    channel.SetAttribute("tx_code", "12");
    CXmlDocument reread = MustParse(doc.ToString());
    CXmlNode again = reread.SelectSingleNode("//dfns:channel");
    EXPECT_EQ(again.GetAttribute("name"), "Kan\xC3\xA4l <1> \"x\"");
    EXPECT_EQ(again.GetAttribute("tx_code"), "12");
    again.RemoveAttribute("tx_code");
    EXPECT_FALSE(again.HasAttribute("tx_code"));
    auto attributes = again.Attributes();
    // The new tx_code is gone again, which leaves the two attributes of the source text in their
    // order there.
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[0].first, "name");
    EXPECT_EQ(attributes[1].first, "rx_code");
    EXPECT_EQ(attributes[1].second, "3");
}

TEST(XmlDocument, ParseErrorsCarryMessageLineAndColumn) {
    CXmlDocument doc;
    XmlEngineError error;
    EXPECT_FALSE(CXmlDocument::Parse("<a>\n  <b></a>", doc, error));
    EXPECT_TRUE(doc.IsNull());
    EXPECT_EQ(error.line, 2);
    EXPECT_GT(error.column, 0);
    EXPECT_FALSE(error.message.empty());
    // The column is taken from the error itself, so this checks how Detail() is put together and
    // not where exactly the parser stopped.
    EXPECT_EQ(error.Detail(), "ErrorMsg: " + error.message + "\nDesc: line 2, column " +
                                  std::to_string(error.column) + "\nSource: XML parser");
    // A document needs exactly one root element: an empty text has none, the next one has two.
    EXPECT_FALSE(CXmlDocument::Parse("", doc, error));
    EXPECT_FALSE(CXmlDocument::Parse("<a/><b/>", doc, error));
}

TEST(XmlDocument, EntityDeclarationsAndUndeclaredReferencesAreRefused) {
    // In turn: an internal entity used in an attribute and in content, nested entities, a
    // parameter entity, two references that an external document type might have declared, and a
    // reference with no document type at all. In the nested case b would grow to eight times eight
    // characters, 64 in all.
    const char* cases[] = {
        "<!DOCTYPE r [<!ENTITY e \"boom\">]><r a=\"&e;\">&e;</r>",
        // The classic expansion bomb never gets to expand.
        "<!DOCTYPE r [<!ENTITY a \"xxxxxxxx\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
        "<r>&b;</r>",
        "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY q 'x'>\"> %p;]><r/>",
        "<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r>&x;</r>",
        "<!DOCTYPE r SYSTEM \"http://example.invalid/r.dtd\"><r a=\"&x;\"/>",
        "<r>&undeclared;</r>",
    };
    for (const char* text : cases) {
        CXmlDocument doc;
        XmlEngineError error;
        EXPECT_FALSE(CXmlDocument::Parse(text, doc, error)) << text;
        EXPECT_FALSE(error.message.empty()) << text;
    }
    // A document type without entities is still fine, and predefined references work.
    CXmlDocument doc = MustParse("<!DOCTYPE r><r a=\"&lt;&amp;&gt;&quot;&apos;\"/>");
    EXPECT_EQ(doc.Root().GetAttribute("a"), "<&>\"'");
}

TEST(XmlDocument, EngineFailuresRaiseUnknownErrorWithDetail) {
    try {
        CXmlDocument::ParseOrRaise("<VelmProfile>", "CTest::Load");
        FAIL() << "not raised";
    } catch (const CVelmCPSException& e) {
        // The person gets the general message 131 whatever the parser found; the parser's own
        // words are kept in the trace.
        EXPECT_EQ(e.MessageId(), 131u);
        // The search text stops before the line number, so moving code about does not break the
        // test.
        EXPECT_NE(e.Trace().find("(CTest::Load:"), std::string::npos);
        EXPECT_NE(e.Trace().find("ErrorMsg: "), std::string::npos);
        EXPECT_NE(e.Trace().find("\nSource: XML parser"), std::string::npos);
    }
    CXmlDocument doc = MustParse(kProfileText);
    // An expression that is not valid XPath and a prefix that was never registered both throw,
    // unlike a valid query without a match, which gives an empty result.
    EXPECT_THROW(doc.SelectNodes("//dfns:channel["), CVelmCPSException);
    EXPECT_THROW(doc.SelectNodes("//nosuchprefix:channel"), CVelmCPSException);
    // An attribute asked of a node that is not there.
    EXPECT_THROW(doc.SelectSingleNode("//dfns:frequency").GetAttribute("freq"), CVelmCPSException);
}

TEST(XmlXPath, SchemaExtensionPrefixAndValues) {
    const std::string schema = std::string(
                                   "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                                   "xmlns:ccps=\"") +
                               kSchemaExtensionNamespaceUri +
                               "\"><xs:annotation><xs:appinfo><ccps:SchemaExtension "
                               "onChange=\"Fn\"/></xs:appinfo></xs:annotation></xs:schema>";
    CXmlDocument doc = MustParse(schema);
    CXmlXPath query(doc);
    // The ccps prefix works without being registered here; xs has to be registered before the
    // queries below can use it.
    EXPECT_EQ(query.SelectSingle("//ccps:SchemaExtension").GetAttribute("onChange"), "Fn");
    query.RegisterNamespace("xs", "http://www.w3.org/2001/XMLSchema");
    EXPECT_EQ(query.EvaluateNumber("count(//xs:annotation)"), 1.0);
    // name() gives the qualified name, with the prefix as the document writes it.
    EXPECT_EQ(query.EvaluateString("name(/*)"), "xs:schema");
    // The expression is valid but yields a number, and Select takes only node sets.
    EXPECT_THROW(query.Select("count(//xs:annotation)"), CVelmCPSException);
}

TEST(XmlDocument, CloneIsIndependent) {
    CXmlDocument doc = MustParse(kProfileText);
    CXmlDocument copy = doc.Clone();
    // A change made through a node of the copy must reach the copy alone, so both documents are
    // read again afterwards.
    copy.SelectSingleNode("//dfns:channel").SetAttribute("rx_code", "99");
    EXPECT_EQ(doc.SelectSingleNode("//dfns:channel").GetAttribute("rx_code"), "3");
    EXPECT_EQ(copy.SelectSingleNode("//dfns:channel").GetAttribute("rx_code"), "99");
}
