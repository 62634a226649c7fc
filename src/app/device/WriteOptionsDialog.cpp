/*
 * Copies three stored settings into check boxes when the dialog is built and copies the boxes back
 * on OK, so Cancel leaves the settings as they were. The store is held by reference and must stay
 * alive for as long as the dialog can be accepted.
 */
#include "app/device/WriteOptionsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "app/AppStringIds.h"
#include "core/StringTable.h"
#include "flow/SafetyMessageIds.h"
#include "settings/SettingsStore.h"

CWriteOptionsDialog::CWriteOptionsDialog(CSettingsStore& settings, QWidget* parent)
    : QDialog(parent),
      m_settings(settings),
      m_backup(new QCheckBox(QString::fromStdString(LoadString(kMsgBackupOption)), this)),
      m_verify(new QCheckBox(QString::fromStdString(LoadString(kMsgVerifyOption)), this)),
      m_compare(
          new QCheckBox(QString::fromStdString(LoadString(kStrCompareBeforeWriteOption)), this)) {
    setWindowTitle(QString::fromStdString(LoadString(kMsgWriteOptionsTitle)));
    m_backup->setChecked(settings.IsBackupBeforeWrite());
    m_verify->setChecked(settings.IsVerifyAfterWrite());
    m_compare->setChecked(settings.IsCompareBeforeWrite());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK reaches the override below, which stores the boxes before it closes the dialog; Cancel
    // goes to reject and stores nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &CWriteOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CWriteOptionsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_backup);
    layout->addWidget(m_verify);
    layout->addWidget(m_compare);
    layout->addWidget(buttons);
}

void CWriteOptionsDialog::accept() {
    m_settings.SetBackupBeforeWrite(m_backup->isChecked());
    m_settings.SetVerifyAfterWrite(m_verify->isChecked());
    m_settings.SetCompareBeforeWrite(m_compare->isChecked());
    // Comes last because it ends the dialog as accepted: whoever reacts to that finds the settings
    // already stored.
    QDialog::accept();
}
