// The right side of a profile window: the page above the help pane. It tells the window after
// every size change, once its own layout is done, so that the window can set the rows.
#pragma once

#include <QSplitter>

#include <algorithm>

class CHelpSplitter : public QSplitter {
    Q_OBJECT

  public:
    explicit CHelpSplitter(QWidget* parent = nullptr) : QSplitter(Qt::Vertical, parent) {}

    // The height the two rows share (the bar between them taken off).
    int RowsHeight() const { return std::max(height() - handleWidth(), 0); }

  signals:
    void resized();

  protected:
    void resizeEvent(QResizeEvent* event) override;
};
