/*
 * Runs the main window: it opens, creates, saves and closes profile windows in a multiple-document
 * area and keeps menus, toolbar, title, undo and recent files in step with the active one. Every
 * new document passes through AddWindow(), which ties the window's signals to the frame. Those
 * signals, the device controller and an idle timer lead to UpdateCommandStates(), the central
 * refresh, which is written to be cheap when nothing has changed. Commands that read or change a
 * profile first commit the page's pending edit and stop when that is refused.
 */
#include "app/shell/MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

#include "app/AppIcons.h"
#include "app/AppStringIds.h"
#include "app/AppTitle.h"
#include "app/ShellDialogs.h"
#include "app/UserQuestions.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ExchangeActions.h"
#include "app/shell/LanguageCommands.h"
#include "app/shell/MainFrameActions.h"
#include "app/shell/MenuSet.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"
#include "startup/Installation.h"

namespace {

// Period of the refresh that picks up changes no connected signal reports. UpdateCommandStates()
// runs four times a second, so whatever it calls has to skip work that is already done.
constexpr int kIdleUpdateMs = 250;

// The toolbar's commands in button order; 0 is a separator.
constexpr int kToolBarLayout[] = {
    kCmdFileNew, kCmdFileOpen, kCmdFileSave, 0, kCmdAdd,  kCmdDelete, 0,
    kCmdCut,     kCmdCopy,     kCmdPaste,    0, kCmdRead, kCmdWrite,  0,
    kCmdReport,  kCmdAbout};

// The canonical path resolves links and "..", so two spellings of one file give the same key. Qt
// returns it empty for a file that does not exist, and the absolute path then stands in.
std::string SameFileKey(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    const QString canonical = file.canonicalFilePath();
    return (canonical.isEmpty() ? file.absoluteFilePath() : canonical).toStdString();
}

}  // namespace

// The order of the steps matters. The action table is filled before the menus, toolbar and
// shortcuts that read it, the device controller exists before the status bar asks for its cable
// text, and both menu sets exist before the recent files are inserted into them. Signals are
// connected last, so no refresh meets a half-built frame.
CMainFrame::CMainFrame(CInstallation& installation, IUserQuestions& questions,
                       IShellDialogs& dialogs, SDeviceOptions deviceOptions,
                       ProfileViewFactory viewFactory, QWidget* parent)
    : QMainWindow(parent),
      m_installation(installation),
      m_questions(questions),
      m_dialogs(dialogs),
      m_sink(questions),
      m_viewFactory(std::move(viewFactory)),
      m_actions(this),
      m_area(new QMdiArea(this)) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QString::fromStdString(ApplicationTitle()));
    setWindowIcon(AppIcon("velmcps"));
    setAcceptDrops(true);
    setCentralWidget(m_area);
    m_selectedLanguage = m_installation.Settings().GetCurrentLanguage();
    m_device = std::make_unique<CDeviceController>(m_installation, m_questions, *this,
                                                   std::move(deviceOptions), this);

    AddMainFrameActions(*this);
    AddExchangeActions(*this);
    // Shortcuts work whichever of the two menus the menu bar shows.
    for (int command : m_actions.Commands()) {
        addAction(m_actions.Action(command));
    }
    m_noDocumentMenu = std::make_unique<CMenuSet>(CMenuSet::Kind::NoDocument, m_actions, this);
    m_documentMenu = std::make_unique<CMenuSet>(CMenuSet::Kind::Document, m_actions, this);
    BuildToolBar();
    BuildStatusBar();
    m_recent.Load();
    RebuildRecentMenu();
    ShowMenuOfActiveWindow();

    // The undo group follows the active window. Without one its active stack is null, so nothing
    // can be undone or redone.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this] {
        CProfileSubWindow* active = ActiveWindow();
        m_undoGroup.setActiveStack(active != nullptr ? &active->Document().UndoStack() : nullptr);
        UpdateCommandStates();
    });
    connect(m_device.get(), &CDeviceController::StateChanged, this, [this] {
        UpdateCableState();
        UpdateCommandStates();
    });
    // Refreshing as a menu opens shows current states at once instead of those of the last timer
    // tick. Only menus that are already children of the frame here are reached, so a menu made
    // later needs its own connection.
    for (QMenu* menu : findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
    }
    connect(&m_idle, &QTimer::timeout, this, [this] { UpdateCommandStates(); });
    m_idle.start(kIdleUpdateMs);
    UpdateCommandStates();
}

// Timer and device are stopped first, so that neither starts a refresh while the windows are being
// taken down.
CMainFrame::~CMainFrame() {
    m_idle.stop();
    m_device->Stop();
    // The profile windows go first, while the tables their signals reach still exist.
    m_area->disconnect(this);
    const QList<QMdiSubWindow*> windows = m_area->subWindowList();
    for (QMdiSubWindow* window : windows) {
        // Cuts the window's own signals to the frame, among them destroyed, which would otherwise
        // queue another refresh for each deleted window.
        window->disconnect(this);
    }
    qDeleteAll(windows);
}

void CMainFrame::BuildToolBar() {
    m_toolBar = addToolBar(QString::fromStdString(LoadString(kStrToolNew)));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(16, 16));
    // A command without a toolbar action is passed over, so the layout may name a command whose
    // row has no toolbar text.
    for (int command : kToolBarLayout) {
        if (command == 0) {
            m_toolBar->addSeparator();
        } else if (QAction* action = m_actions.ToolAction(command)) {
            m_toolBar->addAction(action);
        }
    }
    // The menu text carries "&" as its mnemonic mark, which would show up literally in a window
    // title.
    m_toolBar->setWindowTitle(QString::fromStdString(LoadString(kStrMenuView)).remove(u'&'));
}

// Pane 0 takes all the spare width and shows the ready text; the others are permanent widgets at
// the right end, which temporary status messages do not cover. The cable pane is wider than the
// rest to hold its text. All panes must be in m_panes before UpdateCableState() indexes it.
void CMainFrame::BuildStatusBar() {
    for (int i = 0; i < kStatusPanes; ++i) {
        auto* pane = new QLabel(this);  // owned by the status bar
        pane->setObjectName(QStringLiteral("statusPane%1").arg(i));
        if (i == 0) {
            pane->setText(QString::fromStdString(LoadString(kMsgStatusReady)));
            statusBar()->addWidget(pane, 1);
        } else {
            pane->setMinimumWidth(i == kCableStatePane ? 160 : 40);
            statusBar()->addPermanentWidget(pane);
        }
        m_panes.push_back(pane);
    }
    UpdateCableState();
}

void CMainFrame::UpdateCableState() {
    m_panes[kCableStatePane]->setText(QString::fromStdString(m_device->CableStateText()));
}

// The checked at() throws for an index out of range. A negative one becomes a huge unsigned value
// in the cast and is caught too.
QString CMainFrame::StatusPaneText(int pane) const {
    return m_panes.at(static_cast<std::size_t>(pane))->text();
}

// The language list is adjusted only after a successful translation; on false the caller has a
// menu without its texts.
bool CMainFrame::PrepareNoDocumentMenu() {
    if (!m_noDocumentMenu->Translate(m_installation.Queries())) {
        return false;
    }
    std::vector<std::string> languages;
    m_installation.Queries().GetSupportLanguages(languages);
    m_noDocumentMenu->Adjust(languages);
    return true;
}

void CMainFrame::StartDevice() {
    m_device->Start();
}

// The choice depends on whether profile windows exist, not on which one is active. Since this runs
// at every refresh, m_shownMenu remembers the installed set and the menu bar is refilled only on a
// real switch.
void CMainFrame::ShowMenuOfActiveWindow() {
    CMenuSet& wanted = ProfileWindows().empty() ? *m_noDocumentMenu : *m_documentMenu;
    if (&wanted == m_documentMenu.get() && !wanted.IsTranslated()) {
        // The document menu gets its texts and its language list when the first profile
        // window is shown.
        if (wanted.Translate(m_installation.Queries())) {
            std::vector<std::string> languages;
            m_installation.Queries().GetSupportLanguages(languages);
            wanted.Adjust(languages);
        }
    }
    if (m_shownMenu != &wanted) {
        wanted.InstallInto(*menuBar());
        m_shownMenu = &wanted;
    }
}

// Both File menus share the same actions, so each old one is taken out of both before it goes.
// Deletion is deferred because this can run inside an entry's own triggered signal: OpenRecent()
// leads to OpenPath(), which adds the path and comes back here.
void CMainFrame::RebuildRecentMenu() {
    for (QAction* old : m_recentActions) {
        m_noDocumentMenu->FileMenu()->removeAction(old);
        m_documentMenu->FileMenu()->removeAction(old);
        old->deleteLater();
    }
    m_recentActions.clear();
    const std::vector<std::string>& entries = m_recent.Entries();
    if (!entries.empty()) {
        // File dialogs start in the folder of the list's first entry; with an empty list their
        // folder is left alone.
        m_questions.SetFileFolder(
            QFileInfo(QString::fromStdString(entries.front())).absolutePath().toStdString());
    }
    if (entries.empty()) {
        auto* placeholder = new QAction(QString::fromStdString(LoadString(kStrRecentFile)), this);
        placeholder->setEnabled(false);
        m_recentActions.push_back(placeholder);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* entry = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(entries[i])), this);
        entry->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        // The entry keeps its index, not its path. That holds because every change to the list in
        // this class is followed by a rebuild, and OpenRecent() checks the range as well.
        connect(entry, &QAction::triggered, this, [this, i] { OpenRecent(i); });
        m_recentActions.push_back(entry);
    }
    for (CMenuSet* menu : {m_noDocumentMenu.get(), m_documentMenu.get()}) {
        for (QAction* action : m_recentActions) {
            // Each action goes in just before the fixed anchor, so inserting them one after
            // another keeps the list's order.
            menu->FileMenu()->insertAction(menu->RecentAnchor(), action);
        }
    }
}

std::vector<CProfileSubWindow*> CMainFrame::ProfileWindows() const {
    std::vector<CProfileSubWindow*> windows;
    for (QMdiSubWindow* sub : m_area->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* window = qobject_cast<CProfileSubWindow*>(sub)) {
            windows.push_back(window);
        }
    }
    return windows;
}

CProfileSubWindow* CMainFrame::ActiveWindow() const {
    // The current window even while the program is not the active application.
    return qobject_cast<CProfileSubWindow*>(m_area->currentSubWindow());
}

// Steps through the windows in creation order and wraps at both ends. When no profile window is
// current, counting starts from the first.
void CMainFrame::ActivateNeighbourWindow(int step) {
    const std::vector<CProfileSubWindow*> windows = ProfileWindows();
    if (windows.empty()) {
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(windows.size());
    const auto found = std::find(windows.begin(), windows.end(), ActiveWindow());
    const std::ptrdiff_t at = found == windows.end() ? 0 : found - windows.begin();
    // The remainder in C++ keeps the sign of the dividend, hence the added count. With three
    // windows, at 0 and step -1, -1 % 3 is -1, plus 3 is 2, and 2 % 3 selects the last window.
    const std::ptrdiff_t next = ((at + step) % count + count) % count;
    m_area->setActiveSubWindow(windows[static_cast<std::size_t>(next)]);
    UpdateCommandStates();
}

// The menu is rebuilt only when its fingerprint differs: each window's address, whether it is
// active, and its title. The address tells apart two windows that bear the same title. Without
// this test the entries would be replaced at every timer tick, even while the menu is open.
void CMainFrame::UpdateWindowList() {
    const std::vector<CProfileSubWindow*> windows = ProfileWindows();
    CProfileSubWindow* active = ActiveWindow();
    QStringList shown;
    for (CProfileSubWindow* window : windows) {
        shown.push_back(QStringLiteral("%1 %2 %3")
                            .arg(reinterpret_cast<quintptr>(window))
                            .arg(window == active)
                            .arg(window->windowTitle()));
    }
    if (shown == m_windowListShown) {
        return;
    }
    m_windowListShown = shown;
    QMenu* menu = m_documentMenu->WindowMenu();
    for (QAction* old : m_windowActions) {
        menu->removeAction(old);
        old->deleteLater();
    }
    m_windowActions.clear();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        CProfileSubWindow* window = windows[i];
        QString caption = window->windowTitle();
        // A doubled "&" is shown as one character; a single one in a file name would be taken as a
        // mnemonic.
        caption.replace(u'&', QStringLiteral("&&"));
        // Only the first nine windows get a digit as mnemonic: the ninth reads "&9", the tenth
        // plain "10".
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
        auto* entry = new QAction(number + u' ' + caption, this);
        entry->setObjectName(QStringLiteral("window%1").arg(i + 1));
        entry->setCheckable(true);
        entry->setChecked(window == active);
        // A window can be destroyed before the next refresh removes its entry; the guarded pointer
        // is then null and the click activates nothing.
        QPointer<CProfileSubWindow> target(window);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target) {
                m_area->setActiveSubWindow(target);
            }
            UpdateCommandStates();
        });
        menu->addAction(entry);
        m_windowActions.push_back(entry);
    }
}

// Captions are brought up to date before the window list and the main title, since both are built
// from them. A caption change signals back into this function, so the steps have to settle once
// nothing differs any more.
void CMainFrame::UpdateCommandStates() {
    ShowMenuOfActiveWindow();
    m_actions.UpdateStates();
    for (CProfileSubWindow* window : ProfileWindows()) {
        window->UpdateCaption();
    }
    UpdateWindowList();
    const QString title = MainTitle();
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
}

QString CMainFrame::MainTitle() const {
    QString title = QString::fromStdString(ApplicationTitle());
    CProfileSubWindow* active = ActiveWindow();
    if (active == nullptr) {
        return title;
    }
    // A maximised profile window's controls live in the menu bar and its caption goes into
    // the title in brackets (the multiple-document area adds it the same way unless the title
    // already carries it); otherwise the title names the active document. Both carry the
    // caption's modified mark.
    if (active->isMaximized()) {
        return title + QStringLiteral(" - [") + active->windowTitle() + QLatin1Char(']');
    }
    return title + QStringLiteral(" - ") + active->windowTitle();
}

// The count is raised before use, so the first title ends in 1. Each call uses up a number, which
// a caller that gives up its document must hand back.
std::string CMainFrame::NextTitle() {
    return CVelmCPSDoc::DocumentBaseName() + std::to_string(++m_untitledCount);
}

std::unique_ptr<CVelmCPSDoc> CMainFrame::MakeDocument(std::unique_ptr<CProfileDocument> profile) {
    return std::make_unique<CVelmCPSDoc>(std::move(profile), m_questions, NextTitle());
}

// Everything is connected and the clashing shortcuts are removed before the window is shown, so
// its first activation already finds the frame's wiring complete. The returned pointer is not the
// caller's to delete.
CProfileSubWindow* CMainFrame::AddWindow(std::unique_ptr<CVelmCPSDoc> document) {
    auto* window = new CProfileSubWindow(std::move(document), m_viewFactory);  // owned by the area
    // A save may have given the profile a new path, so the hook updates the recent list as well as
    // the caption. It may hold the bare window pointer because the window's own document keeps the
    // hook.
    window->Document().SetSavedHook([this, window](const std::string& path) {
        m_recent.Add(path);
        RebuildRecentMenu();
        window->UpdateCaption();
    });
    // The menu texts name the step; the caption's mark follows the clean state.
    m_undoGroup.addStack(&window->Document().UndoStack());
    connect(&window->Document().UndoStack(), &QUndoStack::indexChanged, this,
            [this] { UpdateCommandStates(); });
    connect(&window->Document().UndoStack(), &QUndoStack::cleanChanged, this,
            [this] { UpdateCommandStates(); });
    CProfileView* view = &window->View();
    connect(view, &CProfileView::documentModified, this, [this] { UpdateCommandStates(); });
    // Edit flags affect only the commands, so the lighter update is enough here.
    connect(view, &CProfileView::editFlagsChanged, this, [this] { m_actions.UpdateStates(); });
    // The signal comes in the middle of the window's destruction. The zero timer puts the refresh
    // off until control is back in the event loop, when the window is gone from the lists; with
    // the frame as its context it is dropped if the frame goes first.
    connect(window, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, [this] { UpdateCommandStates(); }); });
    connect(window, &QMdiSubWindow::windowStateChanged, this, [this] { UpdateCommandStates(); });
    connect(window, &QWidget::windowTitleChanged, this, [this] { UpdateCommandStates(); });
    window->setWindowIcon(AppIcon("profile"));
    FreeCommandShortcuts(*window);
    m_area->addSubWindow(window);
    window->showMaximized();
    m_area->setActiveSubWindow(window);
    // Set directly as well, so undo works on the new document without depending on the area's
    // activation signal.
    m_undoGroup.setActiveStack(&window->Document().UndoStack());
    UpdateCommandStates();
    return window;
}

void CMainFrame::FreeCommandShortcuts(QMdiSubWindow& window) const {
    // The window's own menu (restore, move, close, ...) brings keys of its own; Close's Ctrl+W
    // would make the Write command's key ambiguous, so whatever a command uses is taken off.
    // Close keeps Ctrl+F4.
    QMenu* menu = window.systemMenu();
    if (menu == nullptr) {
        return;
    }
    std::vector<QKeySequence> taken;
    for (int command : m_actions.Commands()) {
        if (const SActionRow* row = m_actions.Row(command); row && !row->shortcut.isEmpty()) {
            taken.push_back(row->shortcut);
        }
    }
    for (QAction* item : menu->actions()) {
        QList<QKeySequence> keys = item->shortcuts();
        const auto used = [&taken](const QKeySequence& key) {
            return std::find(taken.begin(), taken.end(), key) != taken.end();
        };
        // Menu items that share no key with a command keep their shortcuts untouched.
        if (!std::any_of(keys.begin(), keys.end(), used)) {
            continue;
        }
        const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
        // Whether the item closes the window has to be found out before the clashing keys are
        // removed, as the key that identifies it may be one of them. With only Ctrl+W on the item
        // and Ctrl+W used by a command, the list becomes empty and Ctrl+F4 is then put in.
        const bool closes = std::any_of(keys.begin(), keys.end(), [&closeKeys](const auto& key) {
            return closeKeys.contains(key);
        });
        keys.removeIf(used);
        const QKeySequence closeKey(QStringLiteral("Ctrl+F4"));
        if (closes && !keys.contains(closeKey) && !used(closeKey)) {
            keys.push_back(closeKey);
        }
        item->setShortcuts(keys);
    }
}

CProfileSubWindow* CMainFrame::FindWindow(const std::string& path) const {
    const std::string key = SameFileKey(path);
    for (CProfileSubWindow* window : ProfileWindows()) {
        const std::string& own = window->Document().PathName();
        // A profile that has never been saved has an empty path and can match no file.
        if (!own.empty() && SameFileKey(own) == key) {
            return window;
        }
    }
    return nullptr;
}

// A file that is already open is brought to the front and not read again, so unsaved changes in
// its window stay, and the result is still true. Only a file that was read successfully enters the
// recent list.
bool CMainFrame::OpenPath(const std::string& path) {
    if (CProfileSubWindow* open = FindWindow(path)) {
        m_area->setActiveSubWindow(open);
        UpdateCommandStates();
        return true;
    }
    std::unique_ptr<CProfileDocument> profile = m_installation.OpenProfile(path, m_sink);
    if (!profile) {
        return false;
    }
    // An opened file is named by its path; it takes no running number.
    auto document = std::make_unique<CVelmCPSDoc>(std::move(profile), m_questions, "");
    m_recent.Add(path);
    RebuildRecentMenu();
    AddWindow(std::move(document));
    return true;
}

// Leaving at any step before AddWindow() creates no window. The template has to pass the
// installation's check before a document is made from it.
void CMainFrame::FileNew() {
    const std::optional<std::string> templatePath = m_dialogs.ChooseTemplate();
    if (!templatePath) {
        return;
    }
    // The template is read once, like an opened profile.
    const std::optional<CModelEnvironment> read =
        m_installation.ReadProfileOnce(*templatePath, m_sink);
    if (!read || !m_installation.Checks().CheckProfile(*templatePath, *read)) {
        return;
    }
    auto document = MakeDocument(std::make_unique<CProfileDocument>(*read));
    if (!document->OnNewDocument(*templatePath)) {
        // Gives back the number MakeDocument() took. With the count at 2 the document was to be
        // number 3; after this the next attempt is number 3 again.
        --m_untitledCount;
        return;
    }
    AddWindow(std::move(document));
}

void CMainFrame::FileOpen() {
    if (const auto path = m_questions.AskOpenFile(CVelmCPSDoc::FileFilters())) {
        OpenPath(*path);
    }
}

bool CMainFrame::FileSave() {
    CProfileSubWindow* window = ActiveWindow();
    return window != nullptr && window->Document().Save();
}

bool CMainFrame::FileSaveAs() {
    CProfileSubWindow* window = ActiveWindow();
    return window != nullptr && window->Document().SaveAs();
}

void CMainFrame::FileClose() {
    if (CProfileSubWindow* window = ActiveWindow()) {
        window->close();
    }
}

// An entry that cannot be opened is dropped from the list. The trial opening serves to get the
// system's reason for the message; a file that is readable but fails in OpenPath() is dropped
// without a further message from here.
void CMainFrame::OpenRecent(std::size_t index) {
    if (index >= m_recent.Entries().size()) {
        return;
    }
    // A copy is needed, since the path is still used after Remove() and the rebuild have changed
    // the list.
    const std::string path = m_recent.Entries()[index];
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        const std::string reason = file.errorString().toStdString();
        m_recent.Remove(path);
        RebuildRecentMenu();
        m_questions.ShowMessage(FormatMessage(kMsgFileAndReason, {path, reason}));
        return;
    }
    file.close();
    if (!OpenPath(path)) {
        m_recent.Remove(path);
        RebuildRecentMenu();
    }
}

// Works in two passes, so a refusal at any window leaves all of them open, including those already
// answered for. Each window is activated before its question, which shows the person which profile
// is meant.
bool CMainFrame::CloseAllDocuments() {
    const std::vector<CProfileSubWindow*> windows = ProfileWindows();
    for (CProfileSubWindow* window : windows) {
        m_area->setActiveSubWindow(window);
        if (!window->Document().SaveModified()) {
            return false;
        }
    }
    for (CProfileSubWindow* window : windows) {
        // Already asked: leave without asking again.
        window->Document().Profile().SetModified(false);
        window->close();
    }
    return true;
}

void CMainFrame::SelectLanguageCommand(const std::string& key) {
    m_selectedLanguage = SelectLanguage(key, m_installation.Settings(), m_questions);
}

void CMainFrame::SetReportCommand(std::function<void(CVelmCPSDoc&)> command) {
    m_reportCommand = std::move(command);
}

// The pending edit is committed first so that the report contains it; if the page refuses, no
// report is made. Until SetReportCommand() has supplied a command this does nothing.
void CMainFrame::RunReport() {
    CProfileSubWindow* window = ActiveWindow();
    if (window == nullptr || !m_reportCommand || !window->View().CommitPendingEdit()) {
        return;
    }
    m_reportCommand(window->Document());
}

// The page is committed before undoing, so if that commit adds a step, this very step is the one
// undone. With nothing to undo, the page is left as it is.
void CMainFrame::Undo() {
    if (m_undoGroup.canUndo() && CommitActivePage()) {
        m_undoGroup.undo();
    }
}

// A commit that pushes a new step discards the steps waiting to be redone, as an undo stack does,
// and the redo then has no effect.
void CMainFrame::Redo() {
    if (m_undoGroup.canRedo() && CommitActivePage()) {
        m_undoGroup.redo();
    }
}

// The pointer refers into the active window's document and must not be kept beyond that window's
// life.
CProfileDocument* CMainFrame::ActiveProfile() {
    CProfileSubWindow* window = ActiveWindow();
    return window == nullptr ? nullptr : &window->Document().Profile();
}

// Without a window there is nothing to commit, which counts as success; a caller that needs a
// profile has to test for one separately.
bool CMainFrame::CommitActivePage() {
    CProfileSubWindow* window = ActiveWindow();
    return window == nullptr || window->View().CommitPendingEdit();
}

// The adopted profile takes the next running number, like one made from a template.
void CMainFrame::AdoptNewDocument(std::unique_ptr<CProfileDocument> document) {
    AddWindow(MakeDocument(std::move(document)));
}

void CMainFrame::ActiveProfileReloaded() {
    if (CProfileSubWindow* window = ActiveWindow()) {
        window->View().Reload();
        window->UpdateCaption();
    }
}

// Timer and device are stopped only once every document has agreed to close, so a cancelled close
// leaves the program fully working.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!CloseAllDocuments()) {
        event->ignore();
        return;
    }
    m_idle.stop();
    m_device->Stop();
    QMainWindow::closeEvent(event);
}

// Any drag with addresses is accepted here; which of them are local files is sorted out after the
// drop.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    OpenDroppedFiles(*event->mimeData());
}

// Files are opened one after another, and one that fails does not keep the rest from opening.
// Addresses that are not local files are passed over.
void CMainFrame::OpenDroppedFiles(const QMimeData& dropped) {
    for (const QUrl& url : dropped.urls()) {
        if (url.isLocalFile()) {
            OpenPath(url.toLocalFile().toStdString());
        }
    }
}
