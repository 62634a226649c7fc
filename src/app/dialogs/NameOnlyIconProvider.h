// The file dialogs' icons and type names, told from the entry's kind and name alone: no file is
// opened to sniff its content, so listing a folder never blocks on a file that never ends (a
// link to /proc/kmsg). Owned by whoever shows the dialog, for as long as the dialog lives.
#pragma once

#include <QFileIconProvider>

class CNameOnlyIconProvider : public QFileIconProvider {
  public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
