// Times the desktop program in process on the offscreen platform: from the start of main to
// the main window shown (without the splash's fixed 2500 ms), opening a 19-channel profile
// until its window shows, the resident memory with four profiles open, and the median time to
// show a page from the tree over every item of a 19-channel profile (its channel pages
// included), the median time of one Undo and Redo of a channel delete on that profile, and the
// median time of one accepted change of a channel's receive frequency on its page.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/ShellDialogs.h"
#include "app/UserQuestions.h"
#include "app/VelmCPSApp.h"
#include "app/docs/ProfileFrameView.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/docs/VelmCPSDoc.h"
#include "app/profile/ProfileWindow.h"
#include "app/shell/MainFrame.h"
#include "app/tree/VelmCPSTreeView.h"
#include "common/PrivateXdgFolders.h"
#include "common/ProfileText.h"
#include "common/TempFolder.h"
#include "pages/ChannelView.h"
#include "pages/PageKinds.h"
#include "startup/Installation.h"

namespace {

const auto kMainStart = std::chrono::steady_clock::now();

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Tells on stderr and answers every question No or Cancel.
class CQuietQuestions : public IUserQuestions {
  public:
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    bool AskYesNo(const std::string& /*text*/) override { return false; }
    Answer AskYesNoCancel(const std::string& /*text*/) override { return Answer::No; }
    std::optional<std::string> AskOpenFile(const std::string& /*filters*/) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFile(const std::string& /*proposed*/,
                                           const std::string& /*filters*/) override {
        return std::nullopt;
    }
    bool AskPassword(std::string& /*entered*/) override { return false; }
};

class CNoDialogs : public IShellDialogs {
  public:
    std::optional<std::string> ChooseTemplate() override { return std::nullopt; }
    void EditDealerInfo() override {}
    void ShowAbout() override {}
};

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return -1;
}

// The median of the times to show each page of a 19-channel profile from its tree, over a few
// rounds through every item; -1 when the profile could not be opened.
double PageSwitchMs(CMainFrame& frame, const std::string& path) {
    std::string text = ProfileTemplateText("WVD51922");
    const std::string from = "numberChannels=\"5\"";
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        return -1;
    }
    text.replace(at, from.size(), "numberChannels=\"19\"");
    std::ofstream(path, std::ios::binary) << text;
    if (!frame.OpenPath(path)) {
        return -1;
    }
    QApplication::processEvents();
    auto* view = dynamic_cast<CProfileFrameView*>(&frame.ActiveWindow()->View());
    if (view == nullptr) {
        return -1;
    }
    CVelmCPSTreeView& tree = view->Window().Tree();
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        items.push_back(*it);
    }
    constexpr int kRounds = 5;
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        for (QTreeWidgetItem* item : items) {
            const auto start = std::chrono::steady_clock::now();
            tree.setCurrentItem(item);
            // The new page laid out and painted, the old one gone.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            times.push_back(MsSince(start));
        }
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// The median time of one Undo and one Redo of a channel delete in the active 19-channel
// profile, each until the tree and the page show the profile again; -1 when nothing was
// deleted.
double UndoRedoMs(CMainFrame& frame) {
    auto* view = dynamic_cast<CProfileFrameView*>(&frame.ActiveWindow()->View());
    if (view == nullptr) {
        return -1;
    }
    CVelmCPSTreeView& tree = view->Window().Tree();
    QTreeWidgetItem* channels = tree.ChannelsNode();
    if (channels == nullptr || channels->childCount() < 19) {
        return -1;
    }
    // A channel no preset button uses: no question.
    tree.setCurrentItem(channels->child(10));
    view->DeleteChannel();
    QApplication::processEvents();
    if (channels->childCount() != 18 || !frame.UndoGroup().canUndo()) {
        return -1;
    }
    constexpr int kRounds = 21;
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        frame.Undo();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        frame.Redo();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        times.push_back(MsSince(start));
    }
    if (tree.ChannelsNode() == nullptr || tree.ChannelsNode()->childCount() != 18) {
        return -1;
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// The median time of one accepted change of the first channel's receive frequency in the
// active profile, chosen in its page's list, until the profile holds it and the tree and the
// page show it; -1 when the page or the change is missing.
double ChannelEditMs(CMainFrame& frame) {
    auto* view = dynamic_cast<CProfileFrameView*>(&frame.ActiveWindow()->View());
    if (view == nullptr) {
        return -1;
    }
    CProfileWindow& window = view->Window();
    CVelmCPSTreeView& tree = window.Tree();
    QTreeWidgetItem* channels = tree.ChannelsNode();
    if (channels == nullptr || channels->childCount() == 0) {
        return -1;
    }
    tree.setCurrentItem(channels->child(0));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    auto* page = qobject_cast<CChannelView*>(window.CurrentPage());
    auto* list = page != nullptr ? qobject_cast<QComboBox*>(page->Control(1016)) : nullptr;
    if (list == nullptr || list->count() < 3) {
        return -1;
    }
    CProfileDocument& profile = frame.ActiveWindow()->Document().Profile();
    constexpr int kRounds = 21;
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const int position = 1 + round % 2;
        const auto start = std::chrono::steady_clock::now();
        list->setCurrentIndex(position);
        QApplication::processEvents();
        times.push_back(MsSince(start));
        // A handle of this moment: an undo step may give the profile a new tree.
        const CDataItem channel = profile.RootItem().Child("channels").Child(0);
        if (channel.GetAttributeValue("rx_freq_ndx").toInt() != position) {
            return -1;
        }
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CPrivateXdgFolders xdg;  // the user's settings of this run only
    QApplication application(argc, argv);
    CQuietQuestions questions;
    CNoDialogs dialogs;
    SAppServices services;
    services.questions = &questions;
    services.dialogs = &dialogs;
    services.splashMs = 0;
    CVelmCPSApp app({}, services);
    if (!app.InitInstance()) {
        return 1;
    }
    QApplication::processEvents();
    std::printf("gui_start_ms: %.1f\n", MsSince(kMainStart));

    CMainFrame& frame = *app.MainFrame();
    const std::string profile = app.Installation().TemplateFolderPath("WVD51922.mrs");
    CTempFolder folder("velm-gui-bench");
    constexpr int kRounds = 10;
    double total = 0;
    for (int i = 0; i < kRounds; ++i) {
        const std::string path = folder.Path("p" + std::to_string(i) + ".mrs");
        std::filesystem::copy_file(profile, path);
        const auto start = std::chrono::steady_clock::now();
        if (!frame.OpenPath(path)) {
            return 1;
        }
        while (!frame.ActiveWindow()->isVisible()) {
            QApplication::processEvents();
        }
        QApplication::processEvents();
        total += MsSince(start);
        if (i >= 4) {
            frame.ActiveWindow()->close();
        }
    }
    std::printf("gui_open_profile_ms: %.1f\n", total / kRounds);
    // Four stay open from the first rounds.
    QApplication::processEvents();
    std::printf("gui_rss_4_profiles_mb: %.1f\n", ResidentMb());
    std::printf("gui_page_switch_ms: %.1f\n", PageSwitchMs(frame, folder.Path("19.xml")));
    std::printf("gui_undo_ms: %.1f\n", UndoRedoMs(frame));
    std::printf("gui_channel_edit_ms: %.1f\n", ChannelEditMs(frame));
    frame.CloseAllDocuments();
    return 0;
}
