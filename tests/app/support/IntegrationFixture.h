// The started desktop program with a profile open in a profile window of the real view: the
// navigation tree, the pages of the page library and the help pane. Reaches the window, its
// tree and its page, selects tree items and runs the main window's commands as a person would.
#pragma once

#include <QTreeWidgetItem>

#include <functional>
#include <string>
#include <vector>

#include "support/ShellFixture.h"

class CBaseView;
class CProfileFrameView;
class CProfileWindow;
class CVelmCPSDoc;
class QAction;

class CIntegrationFixture : public CShellFixture {
  public:
    // The text of an attribute of an element below the document's root.
    static std::string Attribute(CVelmCPSDoc& document, const char* element, const char* attribute);

  protected:
    CIntegrationFixture();

    // Starts the program on the simulated radio of model, its progress window confirming each
    // finished transfer as a person clicking OK would; false when it did not start.
    bool StartOnSimulatedRadio(const std::string& model);
    // Processes events until condition holds, for at most 15 seconds; false when it never did.
    static bool WaitUntil(const std::function<bool()>& condition);
    // Opens a copy of model's template through File Open; false when no window opened.
    bool OpenCopy(const std::string& model, const std::string& name = "profile.mrs");
    // Shows the main window and makes it the active window, so that focus moves.
    void Activate();

    CProfileFrameView& View();
    CProfileWindow& Window();
    CVelmCPSDoc& Document();
    // The page shown as a page of the library; nullptr when it is another widget.
    CBaseView* Page();
    // The item of a kind (and index for channels); nullptr when the tree has none.
    QTreeWidgetItem* Item(int kind, int index = 0);
    // Every item of the tree, in order.
    std::vector<QTreeWidgetItem*> Items();
    void Select(int kind, int index = 0);

    // The command's action after the enable updates.
    QAction& Command(int command);
    // Enabled after the enable updates; Run triggers it (false when disabled).
    bool IsEnabled(int command);
    bool Run(int command);
    // A page control by its control id, or a widget of the page by its object name.
    template <typename T>
    T* PageControl(const char* objectName);
};

#include <QWidget>

#include "pages/BaseView.h"

template <typename T>
T* CIntegrationFixture::PageControl(const char* objectName) {
    CBaseView* page = Page();
    return page == nullptr ? nullptr : page->findChild<T*>(QString::fromLatin1(objectName));
}
