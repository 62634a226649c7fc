/*
 * Moves channels between profiles through the system clipboard as one CSV table stored twice,
 * under a private format and as plain text. The Can functions answer for the focused widget
 * without changing anything, and the copy and paste functions repeat those conditions themselves,
 * so a call made without asking first is harmless. What a paste does to the profile is left to the
 * tree.
 */
#include "app/tree/ChannelClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

#include "app/tree/VelmCPSTreeView.h"
#include "exchange/ChannelTable.h"
#include "model/ProfileDocument.h"

namespace {

const CVelmCPSTreeView* TreeOf(const QWidget* focus) {
    return qobject_cast<const CVelmCPSTreeView*>(focus);
}

const QMimeData* ClipboardChannels() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The private format alone counts, so plain text copied from a spreadsheet does not enable
    // Paste.
    return data != nullptr && data->hasFormat(QString::fromLatin1(kChannelsMimeType)) ? data
                                                                                      : nullptr;
}

}  // namespace

bool CanCopyChannels(const QWidget* focus) {
    const CVelmCPSTreeView* tree = TreeOf(focus);
    return tree != nullptr && tree->IsReady() && !tree->SelectedChannels().empty();
}

bool CopyChannels(QWidget* focus) {
    if (!CanCopyChannels(focus)) {
        return false;
    }
    const CVelmCPSTreeView* tree = TreeOf(focus);
    const QByteArray table = QByteArray::fromStdString(
        ChannelsCsv(tree->Document().RootItem(), tree->SelectedChannels()));
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kChannelsMimeType), table);
    data->setText(QString::fromUtf8(table));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
    return true;
}

bool SeveralChannelsSelected(const QWidget* focus) {
    const CVelmCPSTreeView* tree = TreeOf(focus);
    // With the Channels node current, SelectedChannels gives all channels although one item is
    // selected, so that case is excluded.
    return tree != nullptr && tree->currentItem() != tree->ChannelsNode() &&
           tree->SelectedChannels().size() > 1;
}

bool CanPasteChannels(const QWidget* focus) {
    const CVelmCPSTreeView* tree = TreeOf(focus);
    return tree != nullptr && tree->IsReady() && ClipboardChannels() != nullptr;
}

bool PasteChannels(QWidget* focus) {
    auto* tree = qobject_cast<CVelmCPSTreeView*>(focus);
    const QMimeData* data = ClipboardChannels();
    if (tree == nullptr || !tree->IsReady() || data == nullptr) {
        return false;
    }
    tree->PasteChannels(data->data(QString::fromLatin1(kChannelsMimeType)).toStdString());
    return true;
}
