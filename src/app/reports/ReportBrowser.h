// The HTML area of the report window: shows the report file and its pictures, follows no
// link out of the page, and reports a click on the page's own buttons: the elements named
// "ButtonOK" and "ButtonCancel" (a link whose name or target is one of them).
#pragma once

#include <QStringList>
#include <QTextBrowser>

class CReportBrowser : public QTextBrowser {
    Q_OBJECT

  public:
    static constexpr const char* kButtonOk = "ButtonOK";
    static constexpr const char* kButtonCancel = "ButtonCancel";

    explicit CReportBrowser(QWidget* parent = nullptr);

    // What a click on a link with this target and these names does: emits pageButton for the
    // page's buttons, moves to an anchor of the page, nothing otherwise.
    void FollowLink(const QUrl& url, const QStringList& anchorNames);

    // A page is read as the report files are written (UTF-16 after a byte-order mark, the
    // terminating zero unit left out, ReadReportText); pictures as QTextBrowser reads them.
    QVariant loadResource(int type, const QUrl& name) override;

  signals:
    // elementId is "ButtonOK" or "ButtonCancel".
    void pageButton(const QString& elementId);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QStringList m_pressedNames;
};
