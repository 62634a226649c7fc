/*
 * Keeps at most one help window, tracked by a guarded static pointer, and builds it around a
 * browser with a small tool bar. ShowContents is the way in: it reuses or replaces the window,
 * goes to the contents page and brings the window to the front. The tool bar actions drive the
 * browser, and the browser's history signals enable or disable them in return.
 */
#include "app/help/HelpWindow.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/AppIcons.h"
#include "app/help/HelpBrowser.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"

QPointer<CHelpWindow> CHelpWindow::s_current;

namespace {

QString Text(uint32_t id) {
    return QString::fromStdString(LoadString(id));
}

}  // namespace

CHelpWindow& CHelpWindow::ShowContents(QWidget* owner, const CHelpContent& content) {
    // The folder decides whether the window is reused. Content from another folder, as after a
    // change of language, needs a new browser, because the content is handed over only in the
    // constructor.
    if (s_current == nullptr || s_current->m_browser->Content().Folder() != content.Folder()) {
        // Deleting a null pointer does nothing, so this line serves the first opening as well as a
        // change of folder.
        delete s_current.data();
        s_current = new CHelpWindow(owner != nullptr ? owner->window() : nullptr, content);
    }
    s_current->m_browser->ShowIndex();
    s_current->show();
    // show() alone leaves a minimized window minimized.
    if (s_current->isMinimized()) {
        s_current->showNormal();
    }
    s_current->raise();
    s_current->activateWindow();
    return *s_current;
}

CHelpWindow* CHelpWindow::Current() {
    return s_current.data();
}

CHelpWindow::CHelpWindow(QWidget* owner, const CHelpContent& content) : QWidget(owner, Qt::Window) {
    // Closing deletes the window, which also clears s_current, so a later ShowContents builds a
    // new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromStdString(
        FormatMessage(kMsgHelpWindowTitle, {LoadString(kMsgApplicationTitle)})));
    setWindowIcon(AppIcon("help"));
    resize(860, 640);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(tools);
    m_browser = new CHelpBrowser(content, this);
    layout->addWidget(m_browser);

    m_back = tools->addAction(AppIcon("back"), Text(kMsgHelpBack));
    m_back->setShortcut(QKeySequence::Back);
    // There is no history yet, so both actions start disabled; the availability signals connected
    // below switch them afterwards.
    m_back->setEnabled(false);
    m_forward = tools->addAction(AppIcon("forward"), Text(kMsgHelpForward));
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    QAction* contents = tools->addAction(AppIcon("contents"), Text(kMsgHelpContents));

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(contents, &QAction::triggered, m_browser, &CHelpBrowser::ShowIndex);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);

    // Escape closes the help, as it closes a dialog.
    auto* closeKey = new QAction(this);  // owned by this window
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    closeKey->setShortcutContext(Qt::WindowShortcut);
    addAction(closeKey);
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
}
