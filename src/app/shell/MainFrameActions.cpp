/*
 * Fills the main window's action table with one row for each menu, toolbar and shortcut command. A
 * row pairs fixed data (command number, object name, texts, shortcut, icon) with small functions
 * that run the command or answer whether it is enabled, whether it is checked and what its caption
 * is. Those functions ask the frame, its active window or its device controller at the moment they
 * are called, so no row keeps a state of its own. The table has to be filled before a CMenuSet is
 * built from it, because the menus look their actions up by command number.
 */
#include "app/shell/MainFrameActions.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>

#include "app/AppStringIds.h"
#include "app/AppTitle.h"
#include "app/ShellDialogs.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/help/HelpCommand.h"
#include "app/shell/ClipboardRules.h"
#include "app/shell/CommandIds.h"
#include "app/shell/LanguageCommands.h"
#include "app/shell/MainFrame.h"
#include "app/tree/ChannelClipboard.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "doctor/DoctorIds.h"
#include "flow/SafetyMessageIds.h"
#include "startup/Installation.h"

namespace {

// The focused widget when it is in the main window; the edit commands leave the boxes of
// other windows (a file dialog's name box) to those windows.
QWidget* Focus(const CMainFrame* frame) {
    // The focus widget is null while no widget of the program has the keyboard focus. Widgets
    // inside a profile window pass the test, since window() climbs past the embedded sub-window to
    // the main window, while a widget in a dialog yields that dialog and is refused. The null
    // result goes on to the clipboard functions, so each of them has to accept it.
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == frame ? focus : nullptr;
}

}  // namespace

// The helpers below are copied into the rows and hold f by value, so they keep working after this
// function has returned. They also tie the rows to the frame: the table must not be used once the
// frame is gone.
void AddMainFrameActions(CMainFrame& frame) {
    CActionTable& table = frame.Actions();
    CMainFrame* f = &frame;
    auto hasWindow = [f] { return f->ActiveWindow() != nullptr; };
    // The second test keeps a device command from being started while another one is still
    // running, even though the device could otherwise be operated.
    auto canOperate = [f] { return f->Device().CanOperate() && !f->Device().IsBusy(); };

    // File.
    table.Add({kCmdFileNew,
               "fileNew",
               350,
               kStrToolNew,
               QKeySequence(QStringLiteral("Ctrl+N")),
               "new",
               [f] { f->FileNew(); },
               {},
               {},
               {}});
    table.Add({kCmdFileOpen,
               "fileOpen",
               351,
               kStrToolOpen,
               QKeySequence(QStringLiteral("Ctrl+O")),
               "open",
               [f] { f->FileOpen(); },
               {},
               {},
               {}});
    // Close has no shortcut in its row; Ctrl+W, which many programs use for closing, is taken by
    // the Write command below.
    table.Add({kCmdFileClose,
               "fileClose",
               352,
               0,
               {},
               nullptr,
               [f] { f->FileClose(); },
               hasWindow,
               {},
               {}});
    table.Add({kCmdFileSave,
               "fileSave",
               353,
               kStrToolSave,
               QKeySequence(QStringLiteral("Ctrl+S")),
               "save",
               [f] { f->FileSave(); },
               hasWindow,
               {},
               {}});
    table.Add({kCmdFileSaveAs,
               "fileSaveAs",
               354,
               0,
               {},
               nullptr,
               [f] { f->FileSaveAs(); },
               hasWindow,
               {},
               {}});
    // Exit only asks the window to close. The request arrives in the frame's closeEvent, just as
    // the title bar's close button does, and can still be refused there.
    table.Add({kCmdExit, "fileExit", 355, 0, {}, nullptr, [f] { f->close(); }, {}, {}, {}});

    // Edit. Add, Rename and the tree's Delete are enabled by the active window's tree.
    auto flags = [f] {
        // Without an active window the answer is a default CEditFlags instead of a call through a
        // null pointer, so the rules below can read its members with no check of their own.
        CProfileSubWindow* window = f->ActiveWindow();
        return window == nullptr ? CEditFlags{} : window->View().EditFlags();
    };
    // Takes the view's command as a member function pointer and calls it on whichever window is
    // active at that moment. With no window open the command does nothing.
    auto onView = [f](void (CProfileView::*command)()) {
        if (CProfileSubWindow* window = f->ActiveWindow()) {
            (window->View().*command)();
        }
    };
    // Undo and Redo name the step they take back or give again ("Undo Delete Channel 3").
    auto stepText = [](uint32_t plain, uint32_t named, const QString& step) {
        // The step text is empty when there is nothing to take back or no undo stack is active,
        // and the plain caption is used then. Otherwise the step is put into the named message.
        return step.isEmpty() ? LoadString(plain) : FormatMessage(named, {step.toStdString()});
    };
    // The enabling rule needs no window test: an undo group without an active stack answers false
    // to canUndo. Because the group follows the active window, caption and state change with it.
    table.Add(
        {kCmdUndo,
         "editUndo",
         kStrUndo,
         0,
         QKeySequence(QStringLiteral("Ctrl+Z")),
         nullptr,
         [f] { f->Undo(); },
         [f] { return f->UndoGroup().canUndo(); },
         {},
         [f, stepText] { return stepText(kStrUndo, kStrUndoStep, f->UndoGroup().undoText()); },
         true});
    // The single shortcut given here is replaced right after the row is added, because
    // setShortcuts overwrites the whole list. That is why Ctrl+Shift+Z appears again there; it
    // stays first and so remains the primary shortcut, with Ctrl+Y as the second. The call needs
    // the action to exist and must stay behind this Add.
    table.Add(
        {kCmdRedo,
         "editRedo",
         kStrRedo,
         0,
         QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
         nullptr,
         [f] { f->Redo(); },
         [f] { return f->UndoGroup().canRedo(); },
         {},
         [f, stepText] { return stepText(kStrRedo, kStrRedoStep, f->UndoGroup().redoText()); },
         true});
    // Ctrl+Y as well, the key most programs on this desktop use.
    table.Action(kCmdRedo)->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    // An open window is not enough to enable this command. The tree's flags decide, so it can be
    // off while a profile is open.
    table.Add({kCmdAdd,
               "editAdd",
               356,
               kStrToolAdd,
               QKeySequence(QStringLiteral("Ctrl+A")),
               "add",
               [onView] { onView(&CProfileView::AddChannel); },
               [flags] { return flags().addAllowed; },
               {},
               {}});
    // Cut goes straight to the selection of the focused widget. Unlike Copy and Paste below, it
    // does not try the channel clipboard first.
    table.Add({kCmdCut,
               "editCut",
               357,
               kStrToolCut,
               QKeySequence(QStringLiteral("Ctrl+X")),
               "cut",
               [f] { CutSelection(Focus(f)); },
               [f] { return CanCut(Focus(f)); },
               {},
               {}});
    table.Add({kCmdCopy,
               "editCopy",
               358,
               kStrToolCopy,
               QKeySequence(QStringLiteral("Ctrl+C")),
               "copy",
               [f] {
                   // Channels come first. CopyChannels answers false when it did not take the
                   // command, and only then is the focused widget's own selection copied. The
                   // enabling rule joins the same two cases, so the command is on when either of
                   // them can work.
                   if (!CopyChannels(Focus(f))) {
                       CopySelection(Focus(f));
                   }
               },
               [f] { return CanCopyChannels(Focus(f)) || CanCopy(Focus(f)); },
               {},
               {}});
    table.Add({kCmdPaste,
               "editPaste",
               359,
               kStrToolPaste,
               QKeySequence(QStringLiteral("Ctrl+V")),
               "paste",
               [f] {
                   // Same order as in Copy: the channel clipboard gets the first chance and the
                   // ordinary paste follows only when it declines. Handler and enabling rule must
                   // keep testing the same pair, or the command could be enabled with nothing to
                   // do.
                   if (!PasteChannels(Focus(f))) {
                       PasteClipboard(Focus(f));
                   }
               },
               [f] { return CanPasteChannels(Focus(f)) || CanPaste(Focus(f)); },
               {},
               {}});
    table.Add({kCmdDelete,
               "editDelete",
               360,
               kStrToolDelete,
               QKeySequence(QStringLiteral("Del")),
               "delete",
               [f, onView] {
                   // The focus decides what Delete means: text inside an edit box, the tree's
                   // channel anywhere else. Without this test, pressing Del while typing in a box
                   // would delete a channel.
                   if (IsEditBox(Focus(f))) {
                       ClearSelection(Focus(f));
                   } else {
                       onView(&CProfileView::DeleteChannel);
                   }
               },
               [f, flags] {
                   // Makes the same choice as the handler. With the focus in an edit box that has
                   // nothing to clear, the command is off even when the tree would allow a
                   // deletion; it does not fall through to the channel. The test for several
                   // selected channels belongs to the tree's branch only, since && binds tighter
                   // than the conditional operator.
                   return IsEditBox(Focus(f))
                              ? CanClearSelection(Focus(f))
                              : flags().deleteAllowed && !SeveralChannelsSelected(Focus(f));
               },
               {},
               {}});
    // A selection of several channels turns Rename off even when the tree's flags allow it, as it
    // does for the tree's Delete.
    table.Add({kCmdRename,
               "editRename",
               361,
               0,
               QKeySequence(QStringLiteral("F2")),
               nullptr,
               [onView] { onView(&CProfileView::RenameChannel); },
               [f, flags] { return flags().renameAllowed && !SeveralChannelsSelected(Focus(f)); },
               {},
               {}});
    // Needs no profile window: the dialog comes from the application's shell dialogs and not from
    // the active document.
    table.Add({kCmdDealerInfo,
               "editDealerInfo",
               362,
               0,
               {},
               nullptr,
               [f] { f->Dialogs().EditDealerInfo(); },
               {},
               {},
               {}});
    for (const SLanguageCommand& language : LanguageCommands()) {
        // Each row gets its own copy of the key, because its functions run long after this loop
        // has ended. The check mark compares that copy with the frame's selected language, so
        // choosing another language moves the mark without touching the rows.
        const std::string key = language.key;
        table.Add({language.command,
                   language.key,
                   0,
                   0,
                   {},
                   nullptr,
                   [f, key] { f->SelectLanguageCommand(key); },
                   {},
                   [f, key] { return f->SelectedLanguage() == key; },
                   [key] { return key; }});
    }

    // View.
    table.Add({kCmdToolbar,
               "viewToolbar",
               363,
               0,
               {},
               nullptr,
               [f] { f->ToolBar().setVisible(!f->ToolBar().isVisible()); },
               {},
               [f] { return !f->ToolBar().isHidden(); },
               {}});
    // Handler and check mark ask different questions on purpose. A bar inside a window that is not
    // shown yet is not visible, but it is not hidden either, so isHidden gives the right mark even
    // before the main window appears. Once the window is up the two agree and the handler can
    // toggle on isVisible.
    table.Add({kCmdStatusBar,
               "viewStatusBar",
               364,
               0,
               {},
               nullptr,
               [f] { f->statusBar()->setVisible(!f->statusBar()->isVisible()); },
               {},
               [f] { return !f->statusBar()->isHidden(); },
               {}});
    table.Add({kCmdHelpPane,
               "viewHelpPane",
               399,
               0,
               {},
               nullptr,
               // The active window's pane; the choice is kept for windows opened later.
               [f] {
                   if (CProfileSubWindow* window = f->ActiveWindow()) {
                       window->View().SetHelpPaneShown(!window->View().IsHelpPaneShown());
                   }
               },
               hasWindow,
               [f] {
                   // With no window open the command is disabled, yet its mark still has a
                   // meaning: it shows the stored setting.
                   CProfileSubWindow* window = f->ActiveWindow();
                   return window != nullptr ? window->View().IsHelpPaneShown()
                                            : f->Installation().Settings().IsContextHelpShown();
               },
               {}});

    // Device.
    table.Add({kCmdRead,
               "deviceRead",
               365,
               kStrToolRead,
               QKeySequence(QStringLiteral("Ctrl+R")),
               "read",
               [f] { f->Device().Read(); },
               canOperate,
               {},
               {}});
    // Write needs an open profile in addition to a ready, idle device. Read and Reset ask for the
    // device alone and so stay available with no window open.
    table.Add({kCmdWrite,
               "deviceWrite",
               366,
               kStrToolWrite,
               QKeySequence(QStringLiteral("Ctrl+W")),
               "write",
               [f] { f->Device().Write(); },
               [hasWindow, canOperate] { return hasWindow() && canOperate(); },
               {},
               {}});
    table.Add({kCmdReset,
               "deviceReset",
               367,
               0,
               QKeySequence(QStringLiteral("Ctrl+E")),
               "reset",
               [f] { f->Device().Reset(); },
               canOperate,
               {},
               {}});
    table.Add({kCmdRestorePrevious,
               "deviceRestorePrevious",
               kMsgRestorePrevious,
               0,
               {},
               nullptr,
               [f] { f->Device().RestorePrevious(); },
               canOperate,
               {},
               {}});
    table.Add({kCmdFleet,
               "deviceFleet",
               kMsgFleetMenu,
               0,
               {},
               nullptr,
               [f] { f->Device().Fleet(); },
               canOperate,
               {},
               {}});
    // No device rule here: the write options can be edited with no radio connected and while a
    // device command is running.
    table.Add({kCmdWriteOptions,
               "deviceWriteOptions",
               kMsgWriteOptionsMenu,
               0,
               {},
               nullptr,
               [f] { f->Device().EditWriteOptions(); },
               {},
               {},
               {}});

    // Report and Window (document menu).
    table.Add({kCmdReport,
               "report",
               347,
               kStrToolReport,
               {},
               "report",
               [f] { f->RunReport(); },
               [f, hasWindow] { return hasWindow() && f->HasReportCommand(); },
               {},
               {}});
    table.Add({kCmdCascade,
               "windowCascade",
               370,
               0,
               {},
               nullptr,
               [f] { f->Area().cascadeSubWindows(); },
               hasWindow,
               {},
               {}});
    table.Add({kCmdTile,
               "windowTile",
               371,
               0,
               {},
               nullptr,
               [f] { f->Area().tileSubWindows(); },
               hasWindow,
               {},
               {}});
    // One open window is enough to enable this and the command below; the sign of the step is
    // their only difference in direction.
    table.Add({kCmdNextWindow,
               "windowNext",
               kStrWindowNext,
               0,
               QKeySequence(QStringLiteral("Ctrl+F6")),
               nullptr,
               [f] { f->ActivateNeighbourWindow(+1); },
               hasWindow,
               {},
               {}});
    table.Add({kCmdPrevWindow,
               "windowPrevious",
               kStrWindowPrevious,
               0,
               QKeySequence(QStringLiteral("Ctrl+Shift+F6")),
               nullptr,
               [f] { f->ActivateNeighbourWindow(-1); },
               hasWindow,
               {},
               {}});

    // Help.
    table.Add({kCmdHelpContents,
               "helpContents",
               369,
               0,
               QKeySequence(QStringLiteral("F1")),
               "help",
               [f] { ShowHelp(f, f->Installation(), f->Questions()); },
               {},
               {},
               {}});
    table.Add({kCmdCableCheck,
               "helpCableCheck",
               kDocMenuItem,
               0,
               {},
               nullptr,
               [f] { f->Dialogs().ShowCableCheck(); },
               {},
               {},
               {}});
    // The caption is put together when it is asked for: the item text, a space, the application
    // title and three dots. An item text "About" and a title "Demo" would give "About Demo...".
    table.Add({kCmdAbout,
               "helpAbout",
               kStrAboutItem,
               kStrToolAbout,
               {},
               "about",
               [f] { f->Dialogs().ShowAbout(); },
               {},
               {},
               [] { return LoadString(kStrAboutItem) + " " + ApplicationTitle() + "..."; }});
}
