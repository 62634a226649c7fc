// The desktop program's options of a write: the radio's previous configuration stored before
// every write, and the radio read back and compared after it. Reads and stores the user's
// settings; made by the Device menu's Write Options command.
#pragma once

#include <QDialog>

class CSettingsStore;
class QCheckBox;

class CWriteOptionsDialog : public QDialog {
    Q_OBJECT

  public:
    CWriteOptionsDialog(CSettingsStore& settings, QWidget* parent);

    QCheckBox* BackupBox() const { return m_backup; }
    QCheckBox* VerifyBox() const { return m_verify; }

  public slots:
    void accept() override;

  private:
    CSettingsStore& m_settings;
    QCheckBox* m_backup;
    QCheckBox* m_verify;
};
