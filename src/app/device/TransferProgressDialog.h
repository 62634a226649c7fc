// The progress window of a read or a write: a frame with a text line and a progress bar, and
// an OK button that is enabled only when the transfer succeeded. It cannot be closed while
// the transfer runs (no close button, Escape does nothing); it ends by OK (or Escape or the
// window's close, which then stand for OK) after a success, or by itself after a failure. Owned by
// the device controller, parented to the main window.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class CTransferProgressDialog : public QDialog {
    Q_OBJECT

  public:
    explicit CTransferProgressDialog(QWidget* parent);

    // Shows the window for a new transfer: title, text, progress 0, OK disabled.
    void Begin(const std::string& title, const std::string& text);
    void SetProgress(int percent);
    // The transfer succeeded: shows text, enables OK and waits (the event loop running) until
    // the person presses it.
    void SucceedAndWaitForOk(const std::string& text);
    // The transfer succeeded and nobody need confirm it (the fleet loop logs it): shows text
    // and closes the window.
    void Succeed(const std::string& text);
    // The transfer failed: shows text and closes the window.
    void Fail(const std::string& text);

    bool IsTransferring() const { return m_transferring; }
    QPushButton* OkButton() const { return m_ok; }
    QLabel* TextLine() const { return m_text; }
    QProgressBar* ProgressBar() const { return m_progress; }

  signals:
    // OK has been enabled and is waiting to be pressed.
    void WaitingForOk();

  public slots:
    // Escape and the window manager's close never end a running transfer's window; after a
    // success they do what OK does.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool WaitsForOk() const;

    QLabel* m_text;
    QProgressBar* m_progress;
    QPushButton* m_ok;
    bool m_transferring = false;
};
