// The frequency table page in the profile window: a compander saved on it is one step that
// Edit > Undo takes back byte for byte and Redo gives again, the page coming back on the row it
// was left on; a frequency row changed by another view reaches the page through the document.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>

#include "app/AppStringIds.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/CommandIds.h"
#include "core/MessageFormat.h"
#include "pages/FrequencyView.h"
#include "pages/ViewHints.h"
#include "support/IntegrationFixture.h"

namespace {

class FrequencyPage : public CIntegrationFixture {
  protected:
    std::string Text() { return Document().Profile().CurrentText(); }
    CFrequencyView* Page() { return qobject_cast<CFrequencyView*>(CIntegrationFixture::Page()); }
    std::string Compander(int row) {
        return Document()
            .Profile()
            .RootItem()
            .Child("frequencies")
            .Child(row)
            .GetAttributeValue("compander_lle_mode")
            .toString()
            .toStdString();
    }
    QString Cell(int row, int column) {
        auto* table = PageControl<QTableView>("frequencyTable");
        return table == nullptr ? QString() : table->model()->index(row, column).data().toString();
    }
};

}  // namespace

TEST_F(FrequencyPage, ASavedCompanderIsOneStepThatUndoTakesBackWhole) {
    ASSERT_TRUE(Start());
    for (const char* model : {"WVD51922", "WTR20822"}) {
        SCOPED_TRACE(model);
        ASSERT_TRUE(OpenCopy(model, std::string(model) + ".mrs"));
        Select(PageKind::kFrequencies);
        ASSERT_NE(Page(), nullptr);
        const std::string before = Text();
        const int steps = Document().UndoStack().count();
        Page()->SelectRow(3);
        auto* edit = PageControl<QPushButton>("editButton");
        auto* compander = PageControl<QComboBox>("companderCombo");
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(compander, nullptr);
        const std::string old = Compander(3);
        m_questions.yesNo = {true};  // the channels on the row change with it
        edit->click();
        compander->setCurrentIndex(old == "3" ? 0 : 1);
        edit->click();
        m_questions.yesNo.clear();
        ASSERT_NE(Compander(3), old);
        EXPECT_TRUE(Document().IsModified());
        EXPECT_EQ(Document().UndoStack().count(), steps + 1);
        EXPECT_EQ(Command(kCmdUndo).text().toStdString(),
                  FormatMessage(kStrUndoStep, {"Compander"}));
        const std::string after = Text();

        ASSERT_TRUE(Run(kCmdUndo));
        ProcessEvents();
        EXPECT_EQ(Text(), before);
        EXPECT_FALSE(Document().IsModified());
        ASSERT_NE(Page(), nullptr);
        EXPECT_EQ(Page()->SelectedRow(), 3) << "the page comes back on its row";
        EXPECT_EQ(Compander(3), old);

        ASSERT_TRUE(Run(kCmdRedo));
        ProcessEvents();
        EXPECT_EQ(Text(), after);
        EXPECT_TRUE(m_questions.messages.empty()) << m_questions.messages.front();
    }
}

TEST_F(FrequencyPage, ARowChangedByAnotherViewReachesThePage) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Select(PageKind::kFrequencies);
    ASSERT_NE(Page(), nullptr);
    Page()->SelectRow(2);
    auto* compander = PageControl<QComboBox>("companderCombo");
    ASSERT_NE(compander, nullptr);
    EXPECT_EQ(compander->currentText(), "ON");
    CProfileDocument& profile = Document().Profile();
    const auto result = profile.Edit({"Compander", FrequencyChangedHint(2)}, [&profile] {
        CDataItem table = profile.RootItem().Child("frequencies");
        int messageId = 0;
        int style = 0;
        return table.SetFreqAttributeValue(2, 151940000, 0, 3, 3, messageId, style, 6) == 0;
    });
    ASSERT_EQ(result, CProfileDocument::EEditResult::kChanged);
    // The entry's controls follow the row, not only the list that reads it when painted.
    EXPECT_EQ(compander->currentText(), "OFF");
    EXPECT_EQ(Cell(2, 4), "OFF");
    EXPECT_EQ(Page()->SelectedRow(), 2);
}

// The power level and bandwidth texts are longer than their columns; a cell shows its whole
// text when the pointer rests on it.
TEST_F(FrequencyPage, ACellCutShortShowsItsWholeTextOnHover) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenCopy("WVD51922"));
    Select(PageKind::kFrequencies);
    auto* table = PageControl<QTableView>("frequencyTable");
    ASSERT_NE(table, nullptr);
    for (const int column : {2, 3}) {
        const QModelIndex cell = table->model()->index(0, column);
        const QString text = cell.data().toString();
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), text) << column;
    }
    EXPECT_FALSE(table->model()->index(0, 0).data(Qt::ToolTipRole).isValid());
}
