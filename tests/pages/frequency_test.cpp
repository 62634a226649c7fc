// The frequency table page: the list of entries and their texts (the language's decimals, N/A
// for values without a text), the compander changed through Edit and Save as one step that
// takes the whole row back, the rule's refusals and questions leaving profile and steps as they
// were, typed frequencies read back with the language's decimal symbol, the 25 kHz-only rule and
// the remembered row and scroll position.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <string_view>
#include <utility>

#include <libxml/tree.h>

#include "core/StringTable.h"
#include "pages/FrequencyView.h"
#include "pages/PageFactory.h"
#include "pages/PageKinds.h"
#include "pages/SettingTableModel.h"
#include "pages/ViewHints.h"
#include "support/PageDriver.h"
#include "support/PageFixture.h"

namespace {

constexpr int kEdit = 1065;
constexpr int kCompander = 1068;
constexpr int kFrequency = 1073;

// Drives one frequency page on its own profile and collects the steps the document records. The
// members' order matters: they are destroyed in reverse, so the page goes before the steps and the
// fixture it works on. The recorder holds this object's address, so the object must stay where it
// was built.
class CFrequencyPage {
  public:
    explicit CFrequencyPage(const std::string& model, const std::string& separator = ".")
        : fixture(model) {
        // Set before Open, so that the page is created with this separator.
        fixture.Context().decimalSeparator = separator;
        fixture.Document().SetStepRecorder(
            [this](CProfileDocument::SRecordedStep step) { steps.push_back(std::move(step)); });
    }

    // Has to be called before the helpers that reach into the page. A second call creates the new
    // page before the old one is destroyed, so a test that needs what the old page leaves behind
    // resets the page first.
    CFrequencyView& Open() {
        page = CreatePage(PageKind::kFrequencies, fixture.Context());
        EXPECT_NE(page, nullptr);
        return *static_cast<CFrequencyView*>(page.get());
    }
    CFrequencyView& View() { return *static_cast<CFrequencyView*>(page.get()); }
    QTableView* Table() { return qobject_cast<QTableView*>(page->Control(1067)); }
    QPushButton* EditButton() { return qobject_cast<QPushButton*>(page->Control(kEdit)); }
    QComboBox* CompanderList() { return qobject_cast<QComboBox*>(page->Control(kCompander)); }
    QLineEdit* FrequencyEdit() { return qobject_cast<QLineEdit*>(page->Control(kFrequency)); }
    // The text as shown, with rows and columns counted from 0. Column 0 shows the row plus one.
    QString Cell(int row, int column) {
        return Table()->model()->index(row, column).data().toString();
    }
    // Looked up from the root on each call and not kept, so it still finds the row after a
    // snapshot has been restored.
    CDataItem Row(int row) { return fixture.Document().RootItem().Child("frequencies").Child(row); }
    // The text as stored, not as shown: a frequency is in hertz here, 154512500 where Cell gives
    // 154,512500.
    std::string Field(int row, const char* attribute) {
        return CValueWriter::StoredText(Row(row).GetAttributeValue(attribute)).toStdString();
    }
    // Writes the attribute straight into the XML node. The document records no step and is not
    // marked as modified, and an open page hears nothing of it, so the tests call this before
    // Open.
    void SetRaw(int row, const char* attribute, const char* value) {
        xmlSetNsProp(Row(row).Node(), nullptr, reinterpret_cast<const xmlChar*>(attribute),
                     reinterpret_cast<const xmlChar*>(value));
    }
    // Edit, the entry's controls set, Save.
    void EditRow(int row, int companderPosition, const QString& frequency = {}) {
        // A failed ASSERT leaves only this helper and the calling test goes on, so callers check
        // the outcome themselves. The same button starts the edit and saves it. An empty frequency
        // leaves the field alone, while a single space is not empty and is typed in.
        View().SelectRow(row);
        ASSERT_TRUE(EditButton()->isEnabled());
        EditButton()->click();
        ASSERT_TRUE(View().IsEditing());
        CompanderList()->setCurrentIndex(companderPosition);
        if (!frequency.isEmpty()) {
            FrequencyEdit()->setText(frequency);
        }
        EditButton()->click();
    }
    // The whole profile as text, which lets a test show that nothing outside the row changed
    // either.
    std::string Text() { return fixture.Document().CurrentText(); }

    CPageFixture fixture;
    std::vector<CProfileDocument::SRecordedStep> steps;
    std::unique_ptr<CBaseView> page;
};

}  // namespace

TEST(FrequencyView, ListsEveryEntryWithItsTexts) {
    for (const char* model : {"WVD51922", "WTR20822", "WTR41622"}) {
        for (const std::string separator : {".", ","}) {
            SCOPED_TRACE(std::string(model) + " " + separator);
            CFrequencyPage test(model, separator);
            // Row 1 gets values without a text and row 2 values with one. Bandwidth 4 and
            // compander 0 both read N/A in the table, while bandwidth 3, power level 0 and
            // compander 3 have names.
            test.SetRaw(1, "bandwidth", "4");
            test.SetRaw(1, "compander_lle_mode", "0");
            test.SetRaw(2, "bandwidth", "3");
            test.SetRaw(2, "power_level", "0");
            test.SetRaw(2, "compander_lle_mode", "3");
            test.SetRaw(2, "freq", "154570000");
            test.Open();
            const int rows =
                test.fixture.Document().RootItem().Child("frequencies").GetChildCount();
            ASSERT_EQ(test.Table()->model()->rowCount(), rows);
            ASSERT_EQ(test.Table()->model()->columnCount(), 5);
            const std::vector<QString> headers = {"Index", "Frequency (MHz)", "Bandwidth",
                                                  "Power Level", "Compander"};
            for (int column = 0; column < 5; ++column) {
                EXPECT_EQ(test.Table()->model()->headerData(column, Qt::Horizontal).toString(),
                          headers[static_cast<size_t>(column)]);
            }
            EXPECT_EQ(test.Cell(0, 0), "1");
            // The numbering starts at 1, so the last row shows the number of rows.
            EXPECT_EQ(test.Cell(rows - 1, 0), QString::number(rows));
            // The last six digits of the hertz are the decimals: 154570000 becomes 154.570000 or
            // 154,570000.
            EXPECT_EQ(test.Cell(2, 1), QString::fromStdString("154" + separator + "570000"));
            EXPECT_EQ(test.Cell(2, 2), QString::fromStdString("User selectable with 25 KHz as "
                                                              "default"));
            EXPECT_EQ(test.Cell(2, 3), "Low power only");
            EXPECT_EQ(test.Cell(2, 4), "OFF");
            EXPECT_EQ(test.Cell(1, 2), "N/A");
            EXPECT_EQ(test.Cell(1, 4), "N/A");
            // Row 0 is selected on opening: its values are in the entry's controls.
            EXPECT_EQ(test.View().SelectedRow(), 0);
            EXPECT_EQ(test.FrequencyEdit()->text(),
                      QString::fromStdString(test.Cell(0, 1).toStdString()));
            // The row of bandwidth 4 selects the first bandwidth, compander 0 shows ON.
            test.View().SelectRow(1);
            auto* bandwidth = qobject_cast<QComboBox*>(test.page->Control(1063));
            EXPECT_EQ(bandwidth->currentIndex(), 0);
            // Position 3 carries the same text as the stored bandwidth 3 of row 2 above.
            EXPECT_EQ(bandwidth->itemText(3).toStdString(),
                      "User selectable with 25" + std::string(" KHz as default"));
            // The separator also goes into the list's own texts, so this entry reads 12.5 or 12,5.
            EXPECT_EQ(bandwidth->itemText(0).toStdString(), "12" + separator + "5 KHz only");
            EXPECT_EQ(test.CompanderList()->currentText(), "ON");
            // Only the compander and Edit are shown; the row's other fields travel hidden.
            EXPECT_TRUE(test.page->IsControlShown(kCompander));
            EXPECT_TRUE(test.page->IsControlShown(kEdit));
            // Control still finds these ids although they are not shown, which is how EditRow can
            // fill the frequency field, 1073.
            for (const int hidden : {1070, 1073, 1071, 1063, 1072, 1064, 1041, 1066}) {
                EXPECT_FALSE(test.page->IsControlShown(hidden)) << hidden;
            }
            // The compander can be changed only after Edit has been clicked.
            EXPECT_FALSE(test.CompanderList()->isEnabled());
            EXPECT_FALSE(test.fixture.Document().IsModified());
        }
    }
}

TEST(FrequencyView, TheCompanderIsOneStepThatTakesTheRowBackWhole) {
    for (const char* model : {"WVD51922", "WTR20822"}) {
        SCOPED_TRACE(model);
        CFrequencyPage test(model);
        // A stored 2 shows as ON, so choosing position 1, OFF, is a real change and must write 3.
        test.SetRaw(3, "compander_lle_mode", "2");
        test.Open();
        // Taken after the raw write, so the value 2 belongs to the state that undo has to bring
        // back.
        const std::string before = test.Text();
        const std::string frequency = test.Field(3, "freq");
        test.EditRow(3, 1);
        EXPECT_FALSE(test.View().IsEditing());
        EXPECT_EQ(test.Field(3, "compander_lle_mode"), "3");
        // Saving writes the row's hidden fields too, so an untouched frequency must come through
        // unaltered.
        EXPECT_EQ(test.Field(3, "freq"), frequency);
        EXPECT_EQ(test.Cell(3, 4), "OFF");
        EXPECT_TRUE(test.fixture.Document().IsModified());
        ASSERT_EQ(test.steps.size(), 1u);
        EXPECT_EQ(test.steps[0].step.name, "Compander");
        // The hint names the row, so whoever replays the step can tell the pages which entry
        // changed.
        EXPECT_EQ(test.steps[0].step.hint, FrequencyChangedHint(3));
        EXPECT_EQ(test.steps[0].before.text, before);
        EXPECT_EQ(test.EditButton()->text(), "Edit");
        EXPECT_TRUE(test.Table()->isEnabled());
        EXPECT_EQ(test.View().SelectedRow(), 3);
        // A channel on the row was asked about, and yes agreed.
        EXPECT_EQ(test.fixture.Messages().shown.size(), 0u);
        // Undo: the snapshot before gives the row back byte for byte.
        test.fixture.Document().RestoreSnapshot(test.steps[0].before, 0);
        // The context holds its own root item. It is taken anew after the restore and before
        // OnUpdate makes the page read the rows.
        test.fixture.Context().root = test.fixture.Document().RootItem();
        EXPECT_EQ(test.Text(), before);
        test.View().OnUpdate(0);
        EXPECT_EQ(test.Cell(3, 4), "ON");
    }
}

TEST(FrequencyView, SavingTheStoredValuesMakesNoStep) {
    CFrequencyPage test("WVD51922");
    test.Open();
    // Picks the position that shows what is stored: 3 is OFF at position 1, and other values fall
    // to ON at position 0. Saving then has nothing to write but must still end the edit.
    const int position = test.Field(0, "compander_lle_mode") == "3" ? 1 : 0;
    test.EditRow(0, position);
    EXPECT_FALSE(test.View().IsEditing());
    EXPECT_TRUE(test.steps.empty());
    EXPECT_FALSE(test.fixture.Document().IsModified());
}

TEST(FrequencyView, ARefusedEntryIsToldAndChangesNothing) {
    struct SCase {
        const char* name;
        std::string separator;
        QString frequency;
        uint32_t message;
    };
    // Three messages are told apart: 385 for a frequency another row has, 269 for a number outside
    // the range and 284 for text that is no frequency. 170,5 is readable with a comma, so it fails
    // on the range. 154.5700001 has seven decimals, finer than the whole hertz that is stored.
    const std::vector<SCase> cases = {
        {"another row's frequency", ".", "154.600000", 385},
        {"below the range", ".", "140.000000", 269},
        {"above the range", ",", "170,5", 269},
        {"letters", ".", "151.8x", 284},
        {"too many decimals", ".", "154.5700001", 284},
        {"two decimal symbols", ".", "151.85.1", 284},
        {"nothing", ".", " ", 284},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFrequencyPage test("WVD51922", c.separator);
        test.Open();
        const std::string before = test.Text();
        const QString shown = test.Cell(3, 1);
        // Position 1 of the compander is sent along with the bad frequency, so the comparison of
        // the whole text also shows that no half of the entry was saved.
        test.EditRow(3, 1, c.frequency);
        EXPECT_EQ(test.fixture.Messages().Texts(), std::vector<std::string>{LoadString(c.message)});
        // The page stays in edit mode after a refusal, so the entry can be corrected and saved
        // again.
        EXPECT_TRUE(test.View().IsEditing());
        EXPECT_EQ(test.FrequencyEdit()->text(), shown) << "the stored value is back";
        EXPECT_EQ(test.Text(), before);
        EXPECT_TRUE(test.steps.empty());
        EXPECT_FALSE(test.fixture.Document().IsModified());
    }
}

TEST(FrequencyView, AFrequencyTypedWithTheLanguagesCommaIsTaken) {
    CFrequencyPage test("WVD51922", ",");
    test.Open();
    test.EditRow(3, 0, "154,5125");
    // The text after the check is evaluated only when it fails, and then there is a first message
    // to read.
    ASSERT_TRUE(test.fixture.Messages().shown.empty()) << test.fixture.Messages().Texts().front();
    // Missing decimals are filled up to six: 154,5125 is 154.512500 MHz, or 154512500 hertz.
    EXPECT_EQ(test.Field(3, "freq"), "154512500");
    EXPECT_EQ(test.Cell(3, 1), "154,512500");
    EXPECT_EQ(test.FrequencyEdit()->text(), "154,512500");
    EXPECT_EQ(test.steps.size(), 1u);
    // A point is read as well, as a person used to it would type it.
    test.EditRow(3, 0, " 154.55 ");
    // The spaces around the number are dropped and the point is accepted although the separator is
    // a comma, giving 154550000.
    EXPECT_EQ(test.Field(3, "freq"), "154550000");
    EXPECT_EQ(test.steps.size(), 2u);
}

TEST(FrequencyView, ANoToTheRulesQuestionKeepsRowProfileAndEditMode) {
    CFrequencyPage test("WVD51922");
    test.Open();
    // The template's channels use row 0: the rule asks before it changes them.
    const std::string before = test.Text();
    // Makes the fixture answer No to the questions that follow, until it is set back below.
    test.fixture.Messages().answer = false;
    test.EditRow(0, 1);
    EXPECT_EQ(test.fixture.Messages().asked.size(), 1u);
    EXPECT_TRUE(test.View().IsEditing());
    EXPECT_EQ(test.EditButton()->text(), "Save");
    EXPECT_EQ(test.Text(), before);
    EXPECT_TRUE(test.steps.empty());
    EXPECT_FALSE(test.fixture.Document().IsModified());
    // Yes then saves it.
    test.fixture.Messages().answer = true;
    // EditRow would not do here: the page is still in edit mode, so its first click would already
    // save. The choice is made again so that Save has a change to write whatever the list holds
    // after the No.
    test.CompanderList()->setCurrentIndex(1);
    test.EditButton()->click();
    EXPECT_FALSE(test.View().IsEditing());
    EXPECT_EQ(test.Field(0, "compander_lle_mode"), "3");
    EXPECT_EQ(test.steps.size(), 1u);
}

TEST(FrequencyView, A25KHzOnlyEntryCannotBeEdited) {
    CFrequencyPage test("WVD51922");
    // Bandwidth 1 is the value shown as 25 KHz only. It is written raw before opening, so the page
    // meets the row in this state.
    test.SetRaw(4, "bandwidth", "1");
    test.SetRaw(4, "compander_lle_mode", "3");
    test.Open();
    test.View().SelectRow(4);
    EXPECT_EQ(test.Cell(4, 2), "25 KHz only");
    EXPECT_FALSE(test.EditButton()->isEnabled());
    // The button follows the selected row, so moving to another entry has to enable it again.
    test.View().SelectRow(3);
    EXPECT_TRUE(test.EditButton()->isEnabled());
}

TEST(FrequencyView, TheRowAndScrollPositionAreKeptWithTheDocument) {
    CFrequencyPage test("WVD51922");
    test.Open();
    ShowActive(test.View(), 600, 300);
    // Without this the rows might all fit, and the scroll bar would have no position 2 to go to.
    test.Table()->resize(test.Table()->width(), 80);  // a list that shows a few rows
    QCoreApplication::processEvents();
    test.View().SelectRow(3);
    test.Table()->verticalScrollBar()->setValue(2);
    // Read back and not assumed to be 2, because a scroll bar limits a value to its range.
    const int scroll = test.Table()->verticalScrollBar()->value();
    // Destroying the page is what puts the row and scroll position into the document, so it has to
    // happen before they are read and before the page is opened again.
    test.page.reset();
    EXPECT_EQ(test.fixture.Document().FrequencyListPlace().row, 3);
    EXPECT_EQ(test.fixture.Document().FrequencyListPlace().scroll, scroll);
    test.Open();
    EXPECT_EQ(test.View().SelectedRow(), 3);
    EXPECT_EQ(test.FrequencyEdit()->text(), test.Cell(3, 1));
    // A click beside the rows with none selected selects the first row shown.
    test.Table()->clearSelection();
    ShowActive(test.View(), 600, 500);
    // The page is taller now, and the click lands three pixels above the bottom of the list, where
    // it is meant to meet no row.
    QTest::mouseClick(test.Table()->viewport(), Qt::LeftButton, {},
                      QPoint(5, test.Table()->viewport()->height() - 3));
    QCoreApplication::processEvents();
    // Which row comes first depends on the scroll position, so the check asks only that some row
    // is selected; -1 would mean none.
    EXPECT_GE(test.View().SelectedRow(), 0);
}

TEST(FrequencyView, ATableCellWritesItsRowWhole) {
    CFrequencyPage test("WVD51922");
    test.Open();
    // The model is driven directly here, without Edit and Save: an accepted setData writes the row
    // and records its step at once.
    CSettingTableModel& model = test.View().Model();
    const std::string before = test.Text();
    // Column 4: the compander, a list of ON and OFF.
    EXPECT_TRUE(model.flags(model.index(3, 4)) & Qt::ItemIsEditable);
    // The value is a position in the list and not what gets stored: position 1 is OFF, which is
    // written as 3.
    EXPECT_TRUE(model.setData(model.index(3, 4), 1));
    EXPECT_EQ(test.Field(3, "compander_lle_mode"), "3");
    ASSERT_EQ(test.steps.size(), 1u);
    EXPECT_EQ(test.steps[0].before.text, before);
    // The frequency column takes hertz; another row's is refused with the rule's message.
    EXPECT_FALSE(model.setData(model.index(3, 1), QString::fromStdString(test.Field(4, "freq"))));
    EXPECT_EQ(test.fixture.Messages().Texts(), std::vector<std::string>{LoadString(385)});
    EXPECT_EQ(test.steps.size(), 1u);
}

TEST(FrequencyView, EveryHeaderAndEveryTextAColumnMayShowFitsItAtTheFormsSize) {
    // Both kinds of radio and a list long enough to scroll.
    for (const auto& [model, extra] :
         {std::pair{"WVD51922", 0}, std::pair{"WTR20822", 0}, std::pair{"WVD51922", 10}}) {
        SCOPED_TRACE(std::string(model) + " + " + std::to_string(extra));
        CFrequencyPage test(model);
        // The rows are added to the tree before the page opens, so that it lists them from the
        // start.
        xmlNodePtr table = test.fixture.Document().RootItem().Child("frequencies").Node();
        for (int i = 0; i < extra; ++i) {
            // The copy takes the first entry's attributes along, its frequency too. The rule
            // against equal frequencies does not run, because the node is added past the document.
            // From here the tree owns the copy and frees it.
            xmlAddChild(table, xmlCopyNode(xmlFirstElementChild(table), 1));
        }
        test.Open();
        QTableView* list = test.Table();
        const QAbstractItemModel* rows = list->model();
        const QFontMetrics font(list->font());
        // Each text, and every entry of the lists an edit may put in the row, with the margins
        // of a cell.
        const auto fits = [&](int column, const QString& text) {
            // A text 50 pixels wide needs a column of at least 56. EXPECT lets the loop go on, so
            // one run names every text that is too wide.
            EXPECT_GE(list->columnWidth(column), font.horizontalAdvance(text) + 6)
                << "column " << column << ": " << text.toStdString();
        };
        int used = 0;
        for (int column = 0; column < rows->columnCount(); ++column) {
            // A hidden column has a width of 0 in Qt, so its texts could never pass and it adds
            // nothing to the sum.
            if (list->isColumnHidden(column)) {
                continue;
            }
            used += list->columnWidth(column);
            // The header on one line, or on as many as its words need and the header holds.
            QHeaderView* header = list->horizontalHeader();
            const QString title = rows->headerData(column, Qt::Horizontal).toString();
            // The size hint is the room the header asks for. A narrower column is accepted only if
            // the header wraps its words and the wrapped lines fit.
            if (list->columnWidth(column) < header->sectionSizeHint(column)) {
                ASSERT_TRUE(header->defaultAlignment() & Qt::Alignment(Qt::TextWordWrap))
                    << title.toStdString();
                const QFontMetrics headerFont(header->font());
                // The height of 1000 leaves the lines free to run on, so the result shows how much
                // room they really take at this width.
                const QRect lines = headerFont.boundingRect(
                    QRect(0, 0, list->columnWidth(column) - 8, 1000), Qt::TextWordWrap, title);
                // Wrapping breaks only between words, so a single word wider than the column makes
                // the rectangle too wide. Too many lines show in the height instead.
                EXPECT_LE(lines.width(), list->columnWidth(column) - 8) << title.toStdString();
                EXPECT_LE(lines.height(), header->height()) << title.toStdString();
            }
            for (int row = 0; row < rows->rowCount(); ++row) {
                fits(column, rows->index(row, column).data().toString());
            }
        }
        // The table may be too narrow for a value no row has yet, so the list entries are measured
        // as well: bandwidth in column 2, power level in 3, compander in 4.
        for (const char* name : {"bandwidthCombo", "powerLevelCombo", "companderCombo"}) {
            auto* entries = test.page->findChild<QComboBox*>(QString::fromLatin1(name));
            ASSERT_NE(entries, nullptr) << name;
            const int column = std::string_view(name) == "bandwidthCombo"    ? 2
                               : std::string_view(name) == "powerLevelCombo" ? 3
                                                                             : 4;
            if (list->isColumnHidden(column)) {
                continue;
            }
            for (int at = 0; at < entries->count(); ++at) {
                fits(column, entries->itemText(at));
            }
        }
        // The room is used and nothing scrolls sideways; a long list keeps its scroll bar's room.
        const int room = list->width() - 2 * list->frameWidth() -
                         (extra > 0 ? list->verticalScrollBar()->sizeHint().width() : 0);
        // Equality rules out both a gap and an overflow. A list 600 wide with a frame of 1 and a
        // scroll bar of 16 has 600 - 2 - 16 = 582 pixels for its columns; without extra rows it
        // has 598.
        EXPECT_EQ(used, room);
    }
}
