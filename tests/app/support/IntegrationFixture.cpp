/*
 * Drives the started program through its main window and finds its way from there to the active
 * profile window, its tree and its page. Start-up comes first, then a profile has to be opened
 * before the accessors for view, window, document and page can be used. Tree items are looked up
 * by their packed value, and commands run through their actions, so a disabled command stays
 * unavailable to a test as well.
 */
#include "support/IntegrationFixture.h"

#include <QAction>
#include <QInputDevice>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include "app/device/DeviceController.h"
#include "app/device/TransferProgressDialog.h"
#include "app/docs/ProfileFrameView.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/MainFrame.h"
#include "app/tree/TreeItemValue.h"
#include "app/tree/VelmCPSTreeView.h"

CIntegrationFixture::CIntegrationFixture() {
    // Qt's input devices outlive the application object when asked for first.
    static_cast<void>(QInputDevice::devices());
    m_settings.SetMachine("Language/English/HelpFileName", "help/English");
}

bool CIntegrationFixture::StartOnSimulatedRadio(const std::string& model) {
    SAppOptions options;
    options.device.simulatedModel = model;
    if (!Start(options)) {
        return false;
    }
    CTransferProgressDialog& progress = Frame().Device().ProgressDialog();
    // The click is queued with a zero timer, so it happens after the dialog has finished sending
    // the signal.
    QObject::connect(&progress, &CTransferProgressDialog::WaitingForOk, &progress, [&progress] {
        QTimer::singleShot(0, progress.OkButton(), &QPushButton::click);
    });
    return true;
}

bool CIntegrationFixture::WaitUntil(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 15000);
}

bool CIntegrationFixture::OpenCopy(const std::string& model, const std::string& name) {
    const size_t before = Frame().ProfileWindows().size();
    // The answer is queued first, because FileOpen asks for the file while it runs.
    m_questions.openFiles.push_back(CopyProfile(model, name));
    Frame().FileOpen();
    ProcessEvents();
    return Frame().ProfileWindows().size() == before + 1;
}

void CIntegrationFixture::Activate() {
    Frame().show();
    Frame().activateWindow();
    // A failed assertion leaves just this helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
}

CProfileFrameView& CIntegrationFixture::View() {
    CProfileSubWindow* window = Frame().ActiveWindow();
    // No active window and a view of another type both end as null and throw below, since a
    // reference cannot report absence.
    auto* view = window == nullptr ? nullptr : dynamic_cast<CProfileFrameView*>(&window->View());
    if (view == nullptr) {
        throw std::runtime_error("no profile window of the tree and the pages");
    }
    return *view;
}

CProfileWindow& CIntegrationFixture::Window() {
    return View().Window();
}

CVelmCPSDoc& CIntegrationFixture::Document() {
    // Needs an active profile window, so open a profile before calling this.
    return Frame().ActiveWindow()->Document();
}

std::string CIntegrationFixture::Attribute(CVelmCPSDoc& document, const char* element,
                                           const char* attribute) {
    return document.Profile()
        .RootItem()
        .Child(element)
        .GetAttributeValue(attribute)
        .toString()
        .toStdString();
}

CBaseView* CIntegrationFixture::Page() {
    return qobject_cast<CBaseView*>(Window().CurrentPage());
}

std::vector<QTreeWidgetItem*> CIntegrationFixture::Items() {
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(&Window().Tree()); *it != nullptr; ++it) {
        items.push_back(*it);
    }
    return items;
}

QTreeWidgetItem* CIntegrationFixture::Item(int kind, int index) {
    for (QTreeWidgetItem* item : Items()) {
        // Kind and index are compared as one combined value, so both must match.
        if (CVelmCPSTreeView::ValueOf(item) == MakeItemValue(kind, index)) {
            return item;
        }
    }
    return nullptr;
}

void CIntegrationFixture::Select(int kind, int index) {
    QTreeWidgetItem* item = Item(kind, index);
    ASSERT_NE(item, nullptr) << "kind " << kind << " index " << index;
    Window().Tree().setCurrentItem(item);
}

QAction& CIntegrationFixture::Command(int command) {
    // Brings the enabled states up to date first, since a test may have changed the selection or
    // document since the last update.
    Frame().UpdateCommandStates();
    QAction* action = Frame().Actions().Action(command);
    if (action == nullptr) {
        throw std::runtime_error("no command " + std::to_string(command));
    }
    return *action;
}

bool CIntegrationFixture::IsEnabled(int command) {
    return Command(command).isEnabled();
}

bool CIntegrationFixture::Run(int command) {
    QAction& action = Command(command);
    // Triggering a disabled action does nothing, so without this check the caller would be told
    // that the command ran.
    if (!action.isEnabled()) {
        return false;
    }
    action.trigger();
    return true;
}
