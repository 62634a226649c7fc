/*
 * Announces a resize only after QSplitter has laid out its children.
 */
#include "app/profile/HelpSplitter.h"

void CHelpSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    emit resized();
}
