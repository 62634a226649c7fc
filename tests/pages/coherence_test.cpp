// The shipped page forms against the product data: every control of a form is listed by the
// visible-setting document for its page key and each radio kind, every input control has a
// help topic, every topic has its English help file, and the documents name no control that
// the form does not have.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/ProductData.h"
#include "core/XmlDocument.h"
#include "settings/ProductFileReader.h"
#include "settings/ProductQueries.h"

namespace fs = std::filesystem;

namespace {

// One widget of a form. An id of 0 means that no controlId property was read for it, and ReadForm
// leaves such widgets out of the form's list.
struct SFormControl {
    int id = 0;
    std::string widgetClass;
    std::string name;
};

// What the tests compare with the product documents: pageKey picks the entries of the
// visible-setting document, helpKey those of the help document. The controls stand in the order
// their widgets end in the file, so a nested control comes before the one that contains it.
struct SForm {
    std::string file;
    std::string pageKey;
    std::string helpKey;
    std::vector<SFormControl> controls;
};

// The form's own pageKey and helpKey properties and the controlId of every widget in it.
SForm ReadForm(const fs::path& path) {
    // The file is read as a stream with a stack of open widgets. A property's value belongs to the
    // innermost open widget, and a widget is judged at its end tag, when its properties have been
    // read.
    SForm form;
    form.file = path.filename().string();
    QFile file(QString::fromStdString(path.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QXmlStreamReader xml(&file);
    std::vector<SFormControl> open;  // the widgets being read, outermost first
    std::string property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"widget") {
            open.push_back({0, xml.attributes().value("class").toString().toStdString(),
                            xml.attributes().value("name").toString().toStdString()});
        } else if (xml.isEndElement() && xml.name() == u"widget") {
            // The outermost widget is the page itself and is no control of its own, hence the size
            // check. Widgets without a controlId, such as mere containers, are dropped here, but
            // controls nested in them have already been recorded.
            if (open.size() > 1 && open.back().id != 0) {
                form.controls.push_back(open.back());
            }
            open.pop_back();
        } else if (xml.isStartElement() && xml.name() == u"property") {
            property = xml.attributes().value("name").toString().toStdString();
        } else if (xml.isStartElement() && !open.empty() &&
                   (xml.name() == u"number" || xml.name() == u"string")) {
            // This reads past the element's end tag, which does no harm because only widget end
            // tags change the stack. Numbers and strings of other properties come through here too
            // and are sorted out by the property name.
            const QString text = xml.readElementText();
            if (property == "controlId") {
                // Text that is no number gives 0 and so counts as no id.
                open.back().id = text.toInt();
            } else if (open.size() == 1 && property == "pageKey") {
                // Only the outermost widget may set the form's keys; a property of the same name
                // on an inner widget is ignored.
                form.pageKey = text.toStdString();
            } else if (open.size() == 1 && property == "helpKey") {
                form.helpKey = text.toStdString();
            }
        }
    }
    // Malformed XML also ends the loop, because atEnd() turns true on an error. Without this check
    // a form cut short would pass as one with fewer controls.
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
    return form;
}

// The directory is read in no particular order, so no test may rely on the position of a form.
std::vector<SForm> ShippedForms() {
    std::vector<SForm> forms;
    for (const auto& entry : fs::directory_iterator(VELM_PAGE_FORMS_DIR)) {
        if (entry.path().extension() == ".ui") {
            forms.push_back(ReadForm(entry.path()));
        }
    }
    return forms;
}

CXmlDocument LoadLibDocument(const std::string& name) {
    std::string text;
    // A failed read is reported but does not stop the function, so the parse below still runs on
    // whatever text there is.
    EXPECT_EQ(ReadProductTextFile(ProductDataDir() + "/lib/" + name, text), 0) << name;
    return CXmlDocument::ParseOrRaise(text, name);
}

// Works by exclusion: a widget class not named here counts as input and then needs a help topic. A
// new purely decorative class in a form has to be added to this list.
bool IsInputControl(const std::string& widgetClass) {
    return widgetClass != "QLabel" && widgetClass != "QFrame" && widgetClass != "QGroupBox";
}

// The members are initialised in the order they are declared, so m_queries must stay below the
// three documents it is built from. Each test gets its own fixture and reads the documents and
// forms afresh.
class ProductDataCoherence : public ::testing::Test {
  protected:
    CXmlDocument m_region = LoadLibDocument("Region.stv");
    CXmlDocument m_visible = LoadLibDocument("VisibleSetting.stv");
    CXmlDocument m_help = LoadLibDocument("HelpPanMap.stv");
    CProductQueries m_queries{m_region, m_visible, m_help};
    std::vector<SForm> m_forms = ShippedForms();
};

// The ids the visible-setting entries of a page name for a radio kind.
std::set<int> ListedIds(const std::vector<CXmlNode>& nodes, const std::string& radioKind) {
    // Entries outside a Display or NonDisplay group count for both radio kinds, those inside only
    // for their own. With control 1 at the top, 2 under Display and 3 under NonDisplay, asking for
    // "Display" gives {1, 2}. An ID that is no number makes std::stoi throw, which fails the test.
    std::set<int> ids;
    for (const CXmlNode& node : nodes) {
        if (node.Name() == "Display" || node.Name() == "NonDisplay") {
            if (node.Name() == radioKind) {
                for (const CXmlNode& child : node.ChildElements()) {
                    if (child.Name() == "Control") {
                        ids.insert(std::stoi(child.GetAttribute("ID")));
                    }
                }
            }
        } else {
            ids.insert(std::stoi(node.GetAttribute("ID")));
        }
    }
    return ids;
}

}  // namespace

TEST_F(ProductDataCoherence, TheFormsAreShippedWithTheirKeys) {
    // The other tests loop over the forms and would pass without checking anything if none were
    // found, so this minimum guards them as well.
    ASSERT_GE(m_forms.size(), 3u);
    for (const SForm& form : m_forms) {
        EXPECT_FALSE(form.pageKey.empty()) << form.file;
        EXPECT_FALSE(form.helpKey.empty()) << form.file;
        std::set<int> ids;
        for (const SFormControl& control : form.controls) {
            // An id has to be unique within its form only; the set starts empty for each form.
            EXPECT_TRUE(ids.insert(control.id).second)
                << form.file << ": control id " << control.id << " twice";
        }
    }
}

TEST_F(ProductDataCoherence, VisibleSettingListsEveryControlForEachRadioKind) {
    for (const SForm& form : m_forms) {
        const std::vector<CXmlNode> nodes = m_queries.GetVisibleSettingNodes(form.pageKey);
        EXPECT_FALSE(nodes.empty()) << form.pageKey << " has no entries";
        std::set<int> formIds;
        for (const SFormControl& control : form.controls) {
            formIds.insert(control.id);
        }
        // Compared in both directions for each kind, so a control missing from the document and an
        // entry left behind after a control was removed both fail.
        for (const char* kind : {"Display", "NonDisplay"}) {
            const std::set<int> listed = ListedIds(nodes, kind);
            for (const SFormControl& control : form.controls) {
                EXPECT_EQ(listed.count(control.id), 1u)
                    << "VisibleSetting.stv " << m_queries.GetRegionName() << "/" << form.pageKey
                    << "/" << kind << " misses control " << control.id << " (" << control.name
                    << " of " << form.file << ")";
            }
            for (const int id : listed) {
                EXPECT_EQ(formIds.count(id), 1u)
                    << "VisibleSetting.stv " << form.pageKey << "/" << kind << " lists control "
                    << id << ", which " << form.file << " does not have";
            }
        }
    }
}

TEST_F(ProductDataCoherence, EveryInputControlHasAHelpTopicWithItsFile) {
    // A topic is a file of the help folder, with an anchor after "#" where it has one.
    const fs::path help = fs::path(ProductDataDir()) / "help" / "English";
    for (const SForm& form : m_forms) {
        std::set<std::string> inputs;
        for (const SFormControl& control : form.controls) {
            if (!IsInputControl(control.widgetClass)) {
                continue;
            }
            // Kept as text because the map ids below are compared as attribute text, so "07" would
            // not match control 7.
            inputs.insert(std::to_string(control.id));
            std::string topic;
            m_queries.GetHelpPageName(form.helpKey, std::to_string(control.id), topic);
            EXPECT_FALSE(topic.empty())
                << "HelpPanMap.stv " << form.helpKey << " misses control " << control.id << " ("
                << control.name << " of " << form.file << ")";
            // An empty topic would resolve to the help folder itself, which exists, and so pass
            // the file check.
            if (!topic.empty()) {
                // Only the part before "#" is a file name: "a.html#b" is looked up as "a.html".
                // Without an anchor find() returns npos and substr() keeps the whole topic.
                EXPECT_TRUE(fs::exists(help / topic.substr(0, topic.find('#'))))
                    << "no help file " << topic << " for " << form.helpKey << "/" << control.id;
            }
        }
        // The reverse direction: a map entry for a label, a frame or a control that the form lacks
        // fails here.
        for (const CXmlNode& map : m_help.SelectNodes("//dfns:" + form.helpKey + "/dfns:map")) {
            EXPECT_EQ(inputs.count(map.GetAttribute("id")), 1u)
                << "HelpPanMap.stv " << form.helpKey << " maps control " << map.GetAttribute("id")
                << ", which is no input control of " << form.file;
        }
    }
}
