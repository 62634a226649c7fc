/*
 * Takes one reusable window through a transfer: Begin() shows it, SetProgress() moves the bar, and
 * one of the three ending methods finishes it. m_transferring and the enabled state of OK together
 * say whether the person may close it; WaitsForOk() combines them for reject() and closeEvent().
 */
#include "app/device/TransferProgressDialog.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppStringIds.h"
#include "core/StringTable.h"

CTransferProgressDialog::CTransferProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_text(new QLabel(this)),
      m_progress(new QProgressBar(this)),
      m_ok(new QPushButton(this)) {
    setModal(true);
    auto* frame = new QGroupBox(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_text);
    frameLayout->addWidget(m_progress);
    m_progress->setRange(0, 100);
    m_progress->setMinimumWidth(320);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    m_ok->setText(QString::fromStdString(LoadString(kStrOk)));
    m_ok->setEnabled(false);
    m_ok->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (!m_transferring) {
            accept();
        }
    });
}

void CTransferProgressDialog::Begin(const std::string& title, const std::string& text) {
    m_transferring = true;
    setWindowTitle(QString::fromStdString(title));
    m_text->setText(QString::fromStdString(text));
    m_progress->setValue(0);
    m_ok->setEnabled(false);
    show();
    raise();
}

void CTransferProgressDialog::SetProgress(int percent) {
    m_progress->setValue(percent);
}

void CTransferProgressDialog::SucceedAndWaitForOk(const std::string& text) {
    m_transferring = false;
    m_text->setText(QString::fromStdString(text));
    m_ok->setEnabled(true);
    m_ok->setDefault(true);
    m_ok->setFocus();
    // A hidden window would not emit finished again, so waiting on it would never end.
    if (!isVisible()) {
        return;
    }
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    // The signal goes out after the loop is connected, and a slot may press OK right away.
    // finished has then already fired, and quitting a loop that is not yet running has no effect,
    // so visibility is checked again before exec().
    emit WaitingForOk();
    if (isVisible()) {
        loop.exec();
    }
}

void CTransferProgressDialog::Succeed(const std::string& text) {
    m_transferring = false;
    m_text->setText(QString::fromStdString(text));
    m_ok->setEnabled(false);
    done(QDialog::Accepted);
}

void CTransferProgressDialog::Fail(const std::string& text) {
    m_transferring = false;
    m_text->setText(QString::fromStdString(text));
    // OK stays disabled, so WaitsForOk() is false; done() ends the window directly, without
    // passing through reject(), which would refuse.
    m_ok->setEnabled(false);
    done(QDialog::Rejected);
}

bool CTransferProgressDialog::WaitsForOk() const {
    return !m_transferring && m_ok->isEnabled();
}

void CTransferProgressDialog::reject() {
    // Escape and the window's close button never end a running transfer; once it has ended
    // well they are as good as OK.
    if (WaitsForOk()) {
        accept();
    }
}

void CTransferProgressDialog::closeEvent(QCloseEvent* event) {
    if (!WaitsForOk()) {
        event->ignore();
        return;
    }
    // The base handler calls reject() on a visible dialog, which here becomes accept() and ends
    // the wait in SucceedAndWaitForOk().
    QDialog::closeEvent(event);
}
