/*
 * Keeps the fleet loop and its window in step: the loop reports through Waiting() and RadioDone(),
 * and Pause() lets the window handle clicks meanwhile. The button and closeEvent() both set
 * m_stop, which Pause() turns into its false result. Finished() sets m_finished, and from then on
 * the same button and the close event close the window instead of asking for a stop.
 */
#include "app/device/FleetDialog.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "flow/SafetyMessageIds.h"

namespace {

QString Text(uint32_t id) {
    return QString::fromStdString(LoadString(id));
}

}  // namespace

CFleetDialog::CFleetDialog(CMessageTap& tap, QWidget* parent)
    : QDialog(parent),
      m_tap(tap),
      m_table(new QTableWidget(0, 5, this)),
      m_status(new QLabel(this)),
      m_button(new QPushButton(Text(kMsgFleetStop), this)) {
    setWindowTitle(Text(kMsgFleetTitle));
    m_table->setHorizontalHeaderLabels(Text(kMsgFleetColumns).split(QLatin1Char('|')));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(m_status);
    layout->addWidget(m_button, 0, Qt::AlignRight);
    resize(720, 360);
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_finished) {
            accept();
            return;
        }
        m_stop = true;
        emit stopRequested();
    });
}

// Returns false when a stop was asked for, before or during the pause. The check at the top is
// needed because a stopRequested emitted while no loop was connected is lost, and the full pause
// would then pass first. With a 500 ms pause and a click after 200 ms, the loop quits at once
// instead of running the remaining 300 ms.
bool CFleetDialog::Pause(std::chrono::milliseconds pause) {
    if (m_stop) {
        return false;
    }
    QEventLoop loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    connect(this, &CFleetDialog::stopRequested, &loop, &QEventLoop::quit);
    loop.exec();
    return !m_stop;
}

void CFleetDialog::Waiting() {
    const QString waiting = Text(kMsgFleetWaitingWindow);
    m_status->setText(m_problem.empty() ? waiting
                                        : QString::fromStdString(m_problem) + "\n" + waiting);
}

void CFleetDialog::RadioDone(const SFleetEntry& entry) {
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    const std::string cells[] = {entry.time, entry.serial, entry.model, entry.result,
                                 entry.message};
    for (int column = 0; column < 5; ++column) {
        m_table->setItem(row, column, new QTableWidgetItem(QString::fromStdString(cells[column])));
    }
    // The last column is left out because it stretches over the remaining width.
    for (int column = 0; column < 4; ++column) {
        m_table->resizeColumnToContents(column);
    }
    m_table->scrollToBottom();
    // The outcome is recognised by its displayed text, so entry.result must be the string that
    // kMsgFleetResultWritten loads. Other text counts as not written and replaces the problem kept
    // from an earlier radio.
    if (entry.result == LoadString(kMsgFleetResultWritten)) {
        m_problem.clear();
    } else {
        m_problem = FormatMessage(kMsgFleetRadioNotWritten, {entry.serial, entry.result});
        if (!entry.message.empty()) {
            m_problem += "\n" + entry.message;
        }
    }
    m_status->setText(QString::fromStdString(m_problem));
}

void CFleetDialog::Finished(const std::string& text) {
    m_finished = true;
    m_status->setText(QString::fromStdString(m_problem.empty() ? text : m_problem + "\n" + text));
    m_button->setText(Text(kMsgFleetOk));
}

void CFleetDialog::closeEvent(QCloseEvent* event) {
    if (!m_finished) {
        // Closing stops the loop between radios; the window stays until it has stopped.
        m_stop = true;
        emit stopRequested();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
