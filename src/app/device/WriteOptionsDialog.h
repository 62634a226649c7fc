// The desktop program's options of a write: the radio's previous configuration stored before
// every write, the radio read back and compared after it, and the radio compared with what
// the profile was made from before it. Reads and stores the user's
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
    QCheckBox* CompareBox() const { return m_compare; }

  public slots:
    void accept() override;

  private:
    CSettingsStore& m_settings;
    QCheckBox* m_backup;
    QCheckBox* m_verify;
    QCheckBox* m_compare;
};
