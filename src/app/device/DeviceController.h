// The main window's device side: the cable watcher's state (status text, how many cables, busy
// anywhere), the Read, Write and Reset commands on the shared transfer flow, and the progress
// window. Owned by the main window; asks the person through IUserQuestions and reaches the
// documents through IDocumentHost.
#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <string>

class CInstallation;
class IDocumentHost;
class IUserQuestions;
class QWidget;

struct SDeviceOptions {
    // Set: every device command talks to the in-process simulated radio of this model
    // ("" for the default model) instead of a cable.
    std::optional<std::string> simulatedModel;
};

class CDeviceController : public QObject {
    Q_OBJECT

  public:
    CDeviceController(CInstallation& installation, IUserQuestions& questions,
                      IDocumentHost& documents, SDeviceOptions options, QWidget* window);
    ~CDeviceController() override;

    // Starts watching the cable (and the monitor shared by every instance).
    void Start();
    // Stops the watcher and monitor threads; called before the main window goes.
    void Stop();

    // Status pane 1: "USB Cable Connected" / "USB Cable Not Connected".
    std::string CableStateText() const;
    // Device commands may run: exactly one cable (or the simulated radio) and nothing busy in
    // any instance.
    bool CanOperate() const;
    // A device operation of this instance is running.
    bool IsBusy() const;

    void Read();
    void Write();
    void Reset();

  signals:
    // The cable state, the cable count or the busy state changed: re-read the getters.
    void StateChanged();

  private:
    struct SState;
    std::unique_ptr<SState> m_state;
};
