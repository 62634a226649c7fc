// The desktop program's fleet programming window: the log of the radios done so far as a
// table (time, serial, model, result, message), a status line (which keeps the last radio not
// written in view) and a Stop button that ends the loop between radios (closing the window does
// the same). No radio's outcome opens a message box: the log and status line tell it. It is the
// loop's IFleetUi: its pauses run the event loop. Made by the device controller for one run,
// deleted on close.
#pragma once

#include <QDialog>

#include "flow/FleetProgrammer.h"
#include "flow/MessageTap.h"

class QLabel;
class QPushButton;
class QTableWidget;

class CFleetDialog : public QDialog, public IFleetUi {
    Q_OBJECT

  public:
    CFleetDialog(CMessageTap& tap, QWidget* parent);

    bool Pause(std::chrono::milliseconds pause) override;
    void Waiting() override;
    void RadioDone(const SFleetEntry& entry) override;
    std::string TakeLastMessage() override { return m_tap.TakeLast(); }

    // The loop has ended: the button closes the window.
    void Finished(const std::string& text);
    bool StopRequested() const { return m_stop; }
    QTableWidget* Table() const { return m_table; }
    QPushButton* StopButton() const { return m_button; }
    QLabel* StatusLine() const { return m_status; }

  signals:
    void stopRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    CMessageTap& m_tap;
    QTableWidget* m_table;
    QLabel* m_status;
    QPushButton* m_button;
    // The last radio not written, while no radio has been written since; "" when none.
    std::string m_problem;
    bool m_stop = false;
    bool m_finished = false;
};
