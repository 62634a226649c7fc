// The main window's device side: the cable watcher's state (status text, how many cables, busy
// anywhere), the Read, Write and Reset commands on the shared transfer flow, and the progress
// window. Owned by the main window; asks the person through IUserQuestions and reaches the
// documents through IDocumentHost. The main window must not close its documents or itself
// while IsBusy(): an operation's questions and progress run in nested event loops.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CInstallation;
class CProfileDocument;
class CSimulatedCableDriver;
class CTransferProgressDialog;
class ICableDriver;
class IClock;
class IDocumentHost;
class IUserQuestions;
class QWidget;

struct SDeviceOptions {
    // Set: every device command talks to the in-process simulated radio of this model
    // ("" for the default model) instead of a cable.
    std::optional<std::string> simulatedModel;
    // The driver that lists and opens real cables; the kernel serial driver unless set.
    std::function<std::shared_ptr<ICableDriver>()> cableDriver;
    // The jobs' clock (its pauses); the system clock unless set.
    IClock* clock = nullptr;
};

class CDeviceController : public QObject {
    Q_OBJECT

  public:
    // Pause after a restart before the cable is looked at again (the radio reboots).
    static constexpr int kResetPauseMs = 1000;

    CDeviceController(CInstallation& installation, IUserQuestions& questions,
                      IDocumentHost& documents, SDeviceOptions options, QWidget* window);
    ~CDeviceController() override;

    // Starts watching the cable (and the monitor shared by every instance).
    void Start();
    // Stops the watcher and monitor threads; called before the main window goes.
    void Stop();

    // Status pane 1: "USB Cable Connected" / "USB Cable Not Connected", "Transferring..."
    // while a read or write transfers.
    std::string CableStateText() const;
    // Device commands may run: exactly one cable (or the simulated radio) and nothing busy in
    // any instance.
    bool CanOperate() const;
    // A device operation of this instance is running.
    bool IsBusy() const;
    // Cables found by the last scan (1 for the simulated radio).
    unsigned CableCount() const;

    void Read();
    // Writes the active profile; first, as the user's settings say, the radio is read and,
    // when it holds other settings than the profile was made from, the differences are
    // listed and the person asked whether to write anyway.
    void Write();
    void Reset();
    // The write's safety net: the previous configuration of the radio on the cable chosen
    // among its backups and written back; fleet programming of the active profile (or of
    // the first radio's contents) in its window; the options of every write.
    void RestorePrevious();
    void Fleet();
    void EditWriteOptions();
    // Reads the radio (into no profile) and lists what differs from it to the active profile,
    // its page's pending edit taken first: what a write would change.
    void CompareWithRadio();

    // The simulated radio's cable when the options chose one, else null.
    std::shared_ptr<CSimulatedCableDriver> SimulatedDriver() const;
    // The progress window of reads and writes (created with the controller).
    CTransferProgressDialog& ProgressDialog() const;

  signals:
    // The cable state, the cable count or the busy state changed: re-read the getters.
    void StateChanged();

  private:
    void OnCableReport(bool available, quint32 cableCount, bool operationRunning);
    // Runs one device operation; false when none may start now.
    bool Operate(const std::function<void()>& operation);
    // Runs one device operation on the active profile, after the page committed what it still
    // holds; nothing without a profile or when the page keeps its text.
    void OperateOnProfile(const std::function<void(CProfileDocument& document)>& operation);
    void EmitIfChanged();
    // The check before a write: true when the radio holds what document was made from (or
    // it was made from no radio), or when the person, shown what the write would change,
    // chose to write anyway. False when the radio could not be read (the person was told).
    bool RadioHoldsBaseline(CProfileDocument& document);
    // What a write of profile would change on a radio that holds radio, as lines to list.
    std::vector<std::string> DifferenceLines(CProfileDocument& radio,
                                             CProfileDocument& profile) const;
    static std::string DifferencesTitle(const CProfileDocument& profile);
    // Backup and verify as the user's settings say.
    struct SWriteOptions WriteOptions() const;

    struct SState;
    std::unique_ptr<SState> m_state;
};
