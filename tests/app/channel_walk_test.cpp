// Every control of the channel page that a model shows and enables changes its channel through
// the page as a person would; the profile is saved, opened again, written to the simulated
// radio of its model and read back into a new window: the channel comes back as edited.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <map>

#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "catalogue/SettingCatalogue.h"
#include "pages/ChannelView.h"
#include "pages/ValueWriter.h"
#include "settings/SettingsStore.h"
#include "startup/Installation.h"
#include "support/IntegrationFixture.h"

namespace {

constexpr int kChannel = 2;

class ChannelWalk : public CIntegrationFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    CChannelView* Page() { return qobject_cast<CChannelView*>(CIntegrationFixture::Page()); }
    CDataItem Channel() {
        return Document().Profile().RootItem().Child("channels").Child(kChannel);
    }
    std::string Stored(const char* attribute) {
        return CValueWriter::StoredText(Channel().GetAttributeValue(attribute)).toStdString();
    }
    // Every attribute the page edits, as the open profile holds it.
    std::map<std::string, std::string> Attributes() {
        std::map<std::string, std::string> values;
        for (const SSetting* setting : SettingsOfPage("Channel")) {
            values[setting->attribute] = Stored(setting->attribute);
        }
        return values;
    }
    // A list position other than the current one, not the other side's frequency entry.
    static int OtherPosition(QComboBox* list, int avoidEntry) {
        for (int step = 1; step < list->count(); ++step) {
            const int position = (list->currentIndex() + step * 3) % list->count();
            if (position != list->currentIndex() && list->itemData(position) != avoidEntry) {
                return position;
            }
        }
        return list->currentIndex();
    }
};

}  // namespace

TEST_P(ChannelWalk, EveryShownControlReachesTheFileAndTheRadio) {
    const std::string model = GetParam();
    ASSERT_TRUE(StartOnSimulatedRadio(model));
    // The radio holds no copy of the template: the comparison before the write would ask.
    Frame().Installation().Settings().SetCompareBeforeWrite(false);
    ASSERT_TRUE(OpenCopy(model, "walk.mrs"));
    const std::string path = Document().PathName();
    Activate();
    Select(PageKind::kChannel, kChannel);
    ASSERT_NE(Page(), nullptr);

    // Repeater first (it enables the transmit side), disabling last (it locks the page).
    int walked = 0;
    for (const int id :
         {1024, 1085, 1016, 1018, 1028, 1019, 1017, 1020, 1021, 1022, 1023, 1033, 1027, 1032}) {
        QWidget* control = Page()->Control(id);
        if (control == nullptr || !Page()->IsControlShown(id) || !control->isEnabled()) {
            continue;
        }
        const SSetting* setting = nullptr;
        for (const SSetting* row : SettingsOfPage("Channel")) {
            setting = row->control == id ? row : setting;
        }
        ASSERT_NE(setting, nullptr) << id;
        SCOPED_TRACE(setting->attribute);
        const std::string before = Stored(setting->attribute);
        if (auto* name = qobject_cast<QLineEdit*>(control)) {
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, "WALK");
            ASSERT_TRUE(Window().CommitCurrentPage());
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            const bool transmit = id == 1017;
            const int other = std::stoi(Stored(transmit ? "rx_freq_ndx" : "tx_freq_ndx"));
            const bool frequency = id == 1016 || id == 1017;
            list->setCurrentIndex(frequency ? OtherPosition(list, other)
                                            : (list->currentIndex() + 5) % list->count());
        } else if (auto* check = qobject_cast<QAbstractButton*>(control)) {
            check->click();
        }
        ProcessEvents();
        ASSERT_NE(Page(), nullptr);
        EXPECT_NE(Stored(setting->attribute), before) << "the control changed nothing";
        ++walked;
    }
    EXPECT_GE(walked, 6);
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
    const std::map<std::string, std::string> edited = Attributes();

    // Saved, and opened again.
    ASSERT_TRUE(Document().Save());
    ASSERT_TRUE(Frame().CloseAllDocuments());
    ASSERT_TRUE(Frame().OpenPath(path));
    EXPECT_EQ(Attributes(), edited) << "after reopening";

    // Written to the radio, which is read into a new window.
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(kCmdWrite); }));
    ASSERT_TRUE(Run(kCmdWrite));
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
    CProfileSubWindow* written = Frame().ActiveWindow();
    ASSERT_TRUE(WaitUntil([&] { return IsEnabled(kCmdRead); }));
    m_questions.yesNoCancel.push_back(IUserQuestions::Answer::Yes);
    ASSERT_TRUE(Run(kCmdRead));
    ASSERT_TRUE(WaitUntil([&] { return Frame().ActiveWindow() != written; }));
    EXPECT_EQ(Attributes(), edited) << "read back from the radio";
    EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
}

INSTANTIATE_TEST_SUITE_P(Templates, ChannelWalk,
                         ::testing::Values("WVD51970", "WVD51922", "WTR41622", "WTR20822"),
                         [](const auto& param) { return std::string(param.param); });
