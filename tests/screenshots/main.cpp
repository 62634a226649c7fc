// velm_screenshots: makes the program's windows one by one from a table of (name, maker) and
// grabs each into <folder>/<name>.png, for a person to look at (scripts/screenshots runs it
// under a virtual X server). Uses the build tree's installation and the user settings of the
// environment's XDG_CONFIG_HOME. A new window is one more row of the table.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/AppIcons.h"
#include "app/AppStringIds.h"
#include "app/ShellDialogsImpl.h"
#include "app/UserQuestions.h"
#include "app/device/FleetDialog.h"
#include "app/device/TransferProgressDialog.h"
#include "app/device/WriteOptionsDialog.h"
#include "app/dialogs/AboutDlg.h"
#include "app/dialogs/AskPwdDlg.h"
#include "app/dialogs/CableCheckDlg.h"
#include "app/dialogs/DealerInfoDialog.h"
#include "app/dialogs/NewProfileDlg.h"
#include "app/dialogs/ProfileTemplates.h"
#include "app/docs/ProfileFrameView.h"
#include "app/docs/ProfileSubWindow.h"
#include "app/help/HelpBrowser.h"
#include "app/help/HelpCommand.h"
#include "app/help/HelpWindow.h"
#include "app/profile/ProfileWindow.h"
#include "app/reports/ReportCommand.h"
#include "app/reports/ReportDlg.h"
#include "app/shell/MainFrame.h"
#include "app/shell/StartupSplash.h"
#include "app/tree/TreeItemValue.h"
#include "app/tree/VelmCPSTreeView.h"
#include "common/FakeSystem.h"
#include "core/MessageIds.h"
#include "core/MessageSink.h"
#include "core/StringTable.h"
#include "pages/BaseView.h"
#include "pages/PageRegistry.h"
#include "settings/SettingsStore.h"
#include "startup/Installation.h"

namespace {

// The power-up text box of the general settings page.
constexpr int kPowerUpTextControlId = 1003;

class CPrintingSink : public IMessageSink {
  public:
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
    }
};

// Tells every message on the terminal and answers every question with no.
class CPrintingQuestions : public IUserQuestions {
  public:
    void ShowMessage(const std::string& text) override { m_sink.ShowMessage(text); }
    bool AskYesNo(const std::string& text) override {
        m_sink.ShowMessage(text);
        return false;
    }
    Answer AskYesNoCancel(const std::string& text) override {
        m_sink.ShowMessage(text);
        return Answer::Cancel;
    }
    std::optional<std::string> AskOpenFile(const std::string&) override { return {}; }
    std::optional<std::string> AskSaveFile(const std::string&, const std::string&) override {
        return {};
    }
    bool AskPassword(std::string&) override { return false; }

  private:
    CPrintingSink m_sink;
};

struct SContext {
    CInstallation& installation;
    IUserQuestions& questions;
    CShellDialogs dialogs{installation, questions};
};

// A maker returns a shown top-level window that deletes itself when closed; nullptr when it
// could not make it (the reason has been told).
struct SScreenshot {
    const char* name;
    std::function<QWidget*(SContext&)> make;
};

QWidget* HelpWindow(SContext& context) {
    ShowHelp(nullptr, context.installation, context.questions);
    return CHelpWindow::Current();
}

// The help window on a page with commands and a table.
QWidget* HelpTopic(SContext& context) {
    CHelpWindow* window = HelpWindow(context) != nullptr ? CHelpWindow::Current() : nullptr;
    if (window != nullptr && !window->Browser().ShowTopic("cable_linux.htm")) {
        std::fprintf(stderr, "help-topic: no page cable_linux.htm\n");
        window->close();
        return nullptr;
    }
    return window;
}

// Every icon of ours at toolbar and desktop sizes, with its name.
QWidget* IconSheet(SContext&) {
    auto* sheet = new QWidget;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(sheet);
    int row = 0;
    for (const std::string& name : AppIconNames()) {
        grid->addWidget(new QLabel(QString::fromStdString(name), sheet), row, 0);
        const QIcon icon = OwnAppIcon(name.c_str());
        int column = 1;
        for (int size : {16, 24, 32, 48}) {
            auto* picture = new QLabel(sheet);
            picture->setPixmap(icon.pixmap(size, size));
            grid->addWidget(picture, row, column++);
        }
        ++row;
    }
    sheet->show();
    return sheet;
}

// The start-up picture as the splash window shows it, title and version written in.
QWidget* Splash(SContext&) {
    auto* splash = new QLabel;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setPixmap(CStartupSplash::Artwork());
    splash->show();
    return splash;
}

// A modal dialog of the program, shown without running its own loop.
template <typename Dialog>
QWidget* Shown(Dialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

QWidget* NewProfile(SContext& context) {
    const std::string install = context.installation.InstallPath();
    return Shown(new CNewProfileDlg(ListProfileTemplates(install), install));
}

QWidget* Password(SContext&) {
    return Shown(new CAskPwdDlg);
}

QWidget* DealerInformation(SContext& context) {
    auto* dialog = new CDealerInfoDialog(context.installation, context.questions);
    if (!dialog->Prepare()) {
        delete dialog;
        return nullptr;
    }
    return Shown(dialog);
}

QWidget* About(SContext&) {
    return Shown(new CAboutDlg);
}

// The cable check on a made-up computer where the cable works but the user lacks its group,
// and ModemManager runs without the rule.
QWidget* CableCheck(SContext&) {
    static CFakeSystem system;
    static bool made = false;
    if (!made) {
        made = true;
        system.Cable("1-4", "ttyUSB0");
        system.StableName();
        system.Process(612, "ModemManager");
        system.user = {1001, "dealer", {}};
        system.DenyAccess(system.Dev("ttyUSB0"));
    }
    return Shown(new CCableCheckDlg(system.Environment()));
}

// The progress window halfway through a read.
QWidget* Progress(SContext&) {
    auto* dialog = new CTransferProgressDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->Begin(LoadString(kMsgReadTitle), LoadString(kMsgReadingFromRadio));
    dialog->SetProgress(42);
    return dialog;
}

// The fleet window after two radios, waiting for the next one.
QWidget* Fleet(SContext&) {
    struct SQuiet : ITransferUi {
        void ShowMessage(const std::string&) override {}
        bool AskYesNo(const std::string&) override { return false; }
        bool AskPassword(std::string&) override { return false; }
        ReadTarget AskReadTarget(const std::string&) override { return ReadTarget::Cancel; }
        void TransferStarted(TransferMode, const std::string&, const std::string&) override {}
        void TransferProgress(int) override {}
        void TransferEnded(bool, const std::string&) override {}
    };
    static SQuiet quiet;
    static CMessageTap tap(quiet);
    auto* dialog = new CFleetDialog(tap, nullptr);
    dialog->RadioDone(
        {"2027-01-02T20:15:07Z", "484VWC3703", "WVD51922", "written",
         "/home/dealer/.local/share/velmcps/backups/484VWC3703-20270102T201500Z.mrs"});
    dialog->RadioDone(
        {"2027-01-02T20:16:31Z", "485VWC3704", "WVD51922", "refused",
         LoadString(kMsgWarning) + ": " + LoadString(kMsgMemoryCorruptedFactoryReset)});
    dialog->Waiting();
    return Shown(dialog);
}

QWidget* WriteOptions(SContext& context) {
    return Shown(new CWriteOptionsDialog(context.installation.Settings(), nullptr));
}

// The main window on the simulated radio, as a dealer sees it after start-up.
CMainFrame* MainWindow(SContext& context) {
    SDeviceOptions device;
    device.simulatedModel = "WVD51922";
    auto* frame =
        new CMainFrame(context.installation, context.questions, context.dialogs, std::move(device),
                       CProfileFrameView::Factory(context.installation, context.questions));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    context.dialogs.SetParent(frame);
    if (!frame->PrepareNoDocumentMenu()) {
        delete frame;
        return nullptr;
    }
    frame->StartDevice();
    frame->resize(1100, 760);
    frame->show();
    return frame;
}

// The main window with a copy of a model's template open, its tree on an item of a page kind
// and the help pane as asked.
CMainFrame* MainWindowWithProfile(SContext& context, const char* model, int pageKind,
                                  bool helpPane) {
    CMainFrame* frame = MainWindow(context);
    // A folder of this run's own: two runs at once (two build folders) must not share the copy.
    static const QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("Dealer demo.mrs"));
    QFile::remove(copy);
    const QString source = QString::fromStdString(
        context.installation.TemplateFolderPath(std::string(model) + ".mrs"));
    if (frame == nullptr || !QFile::copy(source, copy) || !frame->OpenPath(copy.toStdString())) {
        std::fprintf(stderr, "%s: %s not opened\n", model, copy.toLocal8Bit().data());
        delete frame;
        return nullptr;
    }
    auto* view = dynamic_cast<CProfileFrameView*>(&frame->ActiveWindow()->View());
    if (view == nullptr) {
        delete frame;
        return nullptr;
    }
    CProfileWindow& window = view->Window();
    window.SetHelpPaneShown(helpPane);
    for (QTreeWidgetItemIterator it(&window.Tree()); *it != nullptr; ++it) {
        if (CVelmCPSTreeView::ValueOf(*it) == MakeItemValue(pageKind)) {
            window.Tree().setCurrentItem(*it);
            break;
        }
    }
    return frame;
}

// A row of a page of a model, without the help pane.
SScreenshot PageShot(const char* name, const char* model, int pageKind) {
    return {name, [model, pageKind](SContext& context) -> QWidget* {
                return MainWindowWithProfile(context, model, pageKind, false);
            }};
}

// The general settings page with the help pane on the power-up text's topic.
QWidget* HelpPane(SContext& context) {
    CMainFrame* frame =
        MainWindowWithProfile(context, "WVD51922", PageKind::kGeneralSettings, true);
    if (frame == nullptr) {
        return nullptr;
    }
    auto& window = dynamic_cast<CProfileFrameView&>(frame->ActiveWindow()->View()).Window();
    auto* page = qobject_cast<CBaseView*>(window.CurrentPage());
    QWidget* powerUp = page != nullptr ? page->Control(kPowerUpTextControlId) : nullptr;
    if (powerUp == nullptr) {
        std::fprintf(stderr, "help-pane: no power-up text box\n");
        delete frame;
        return nullptr;
    }
    powerUp->setFocus();
    page->ShowControlHelp(kPowerUpTextControlId);
    return frame;
}

// Every page of the page registry, on a display and a non-display model ("page-<page key>-
// display"), and the page of the first kind still to come.
std::vector<SScreenshot> PageShots() {
    static std::vector<std::string> names;  // the shots keep pointers to their names
    names.reserve(2 * PageKindRows().size() + 1);
    std::vector<SScreenshot> shots;
    bool laterShown = false;
    for (const SPageKindRow& row : PageKindRows()) {
        if (row.make == nullptr) {
            if (!laterShown && row.titleId != 0) {
                names.emplace_back("page-later-version");
                shots.push_back(PageShot(names.back().c_str(), "WVD51922", row.kind));
                laterShown = true;
            }
            continue;
        }
        // No non-display model has the codes of the custom tone pages.
        const bool displayOnly =
            row.kind == PageKind::kCustomizedTsq || row.kind == PageKind::kCustomizedCsq;
        for (const auto& [model, radio] :
             {std::pair{"WVD51922", "display"}, std::pair{"WTR20822", "nondisplay"}}) {
            if (displayOnly && std::string_view(radio) != "display") {
                continue;
            }
            names.push_back(QString::fromLatin1(row.pageKey).toLower().toStdString() + "-" + radio);
            names.back().insert(0, "page-");
            shots.push_back(PageShot(names.back().c_str(), model, row.kind));
        }
    }
    return shots;
}

// A report of a model's template in the report window ("report-<kind>-<radio kind>").
QWidget* ReportWindow(SContext& context, const char* model, EReportKind kind) {
    CMainFrame* frame = MainWindowWithProfile(context, model, PageKind::kRadioInfo, false);
    if (frame == nullptr) {
        return nullptr;
    }
    CReportCommand command(context.installation, context.questions);
    const std::optional<SReportResult> report =
        command.Make(frame->ActiveWindow()->Document(), kind);
    frame->ActiveWindow()->Document().Profile().SetModified(false);
    frame->close();
    if (!report) {
        std::fprintf(stderr, "report of %s: not made\n", model);
        return nullptr;
    }
    auto* window = new CReportDlg(*report, context.questions);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The report went into the build's installation, which the tests copy: it goes with the
    // window.
    QObject::connect(window, &QObject::destroyed,
                     [path = QString::fromStdString(report->path)] { QFile::remove(path); });
    window->resize(860, 900);
    window->show();
    return window;
}

// The main window started in a language of the region, on the frequency table page (texts and
// decimal symbol of the language): an installation of its own starts in that language.
QWidget* MainWindowInLanguage(SContext& context, const std::string& language) {
    static CPrintingSink sink;
    static std::list<std::unique_ptr<CInstallation>> installations;
    static std::list<std::unique_ptr<SContext>> contexts;
    CSettingsStore& settings = context.installation.Settings();
    const std::string before = settings.GetCurrentLanguage();
    settings.SetCurrentLanguage(language);
    auto installation = std::make_unique<CInstallation>(sink);
    const bool loaded = installation->Load();
    settings.SetCurrentLanguage(before);
    if (!loaded || installation->CurrentLanguage() != language) {
        std::fprintf(stderr, "%s: the program did not start in it\n", language.c_str());
        return nullptr;
    }
    installations.push_back(std::move(installation));
    contexts.push_back(
        std::make_unique<SContext>(SContext{*installations.back(), context.questions}));
    return MainWindowWithProfile(*contexts.back(), "WVD51922", PageKind::kFrequencies, false);
}

// The languages of the region but English, lower case for the shots' names.
std::vector<SScreenshot> LanguageShots(const CInstallation& installation) {
    static std::list<std::string> names;
    std::vector<std::string> languages;
    installation.Queries().GetSupportLanguages(languages);
    std::vector<SScreenshot> shots;
    for (const std::string& language : languages) {
        if (language == "English") {
            continue;
        }
        names.push_back("main-window-" + QString::fromStdString(language).toLower().toStdString());
        shots.push_back({names.back().c_str(), [language](SContext& context) -> QWidget* {
                             return MainWindowInLanguage(context, language);
                         }});
    }
    return shots;
}

std::vector<SScreenshot> Screenshots(const CInstallation& installation) {
    std::vector<SScreenshot> shots = {
        {"main-window", [](SContext& context) -> QWidget* { return MainWindow(context); }},
        {"main-window-profile",
         [](SContext& context) -> QWidget* {
             return MainWindowWithProfile(context, "WVD51922", PageKind::kRadioInfo, true);
         }},
    };
    for (SScreenshot& shot : PageShots()) {
        shots.push_back(std::move(shot));
    }
    // The channels overview of the repeater model: every column of its table.
    shots.push_back(PageShot("page-channels-repeater", "WVD51970", PageKind::kChannels));
    // The channel page of the repeater model: its receive and transmit columns.
    shots.push_back(PageShot("page-channel-repeater", "WVD51970", PageKind::kChannel));
    for (SScreenshot& shot : std::vector<SScreenshot>{
             {"help-pane", HelpPane},
             {"help-window", HelpWindow},
             {"help-topic", HelpTopic},
             {"icons", IconSheet},
             {"splash", Splash},
             {"new-profile", NewProfile},
             {"password", Password},
             {"dealer-information", DealerInformation},
             {"about", About},
             {"cable-check", CableCheck},
             {"progress", Progress},
             {"fleet", Fleet},
             {"write-options", WriteOptions},
         }) {
        shots.push_back(std::move(shot));
    }
    for (const auto& [name, model, kind] :
         {std::tuple{"report-handout-display", "WVD51922", EReportKind::CustomerHandout},
          std::tuple{"report-handout-nondisplay", "WTR20822", EReportKind::CustomerHandout},
          std::tuple{"report-detailed-display", "WVD51922", EReportKind::DetailedReport},
          std::tuple{"report-detailed-nondisplay", "WTR20822", EReportKind::DetailedReport}}) {
        shots.push_back({name, [model = model, kind = kind](SContext& context) -> QWidget* {
                             return ReportWindow(context, model, kind);
                         }});
    }
    // Last: each of them loads its language's texts into the program's one string table.
    for (SScreenshot& shot : LanguageShots(installation)) {
        shots.push_back(std::move(shot));
    }
    return shots;
}

void Settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString folder = arguments.size() > 1 ? arguments[1] : QStringLiteral("screenshots");
    const QStringList only = arguments.mid(2);

    CPrintingSink sink;
    CInstallation installation(sink);
    if (!installation.Load()) {
        return 1;
    }
    CPrintingQuestions questions;
    SContext context{installation, questions};
    QDir().mkpath(folder);
    int failures = 0;
    for (const SScreenshot& shot : Screenshots(installation)) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(shot.name))) {
            continue;
        }
        QPointer<QWidget> window = shot.make(context);
        if (window == nullptr) {
            std::fprintf(stderr, "%s: no window\n", shot.name);
            ++failures;
            continue;
        }
        Settle();
        const QString file = folder + QLatin1Char('/') + QString::fromLatin1(shot.name) + ".png";
        if (window->grab().save(file, "PNG")) {
            std::printf("%s\n", file.toLocal8Bit().constData());
        } else {
            std::fprintf(stderr, "%s: not saved\n", file.toLocal8Bit().constData());
            ++failures;
        }
        window->close();
        Settle();
        // A window that refuses to close (the progress window during a transfer) goes here.
        delete window.data();
    }
    return failures == 0 ? 0 : 1;
}
