/*
 * Splits a height between the page and help rows, which add up to it, and remembers the help
 * height through windows too short for it.
 */
#include "app/profile/HelpPaneHeights.h"

#include <algorithm>

CHelpPaneHeights::Rows CHelpPaneHeights::OnSize(int height, SizeType type) {
    height = std::max(height, 0);
    Rows rows;
    if (type == SizeType::Maximized) {
        rows = height < m_savedHelpHeight ? Rows{0, height}
                                          : Rows{height - m_savedHelpHeight, m_savedHelpHeight};
    } else if (height < m_helpHeight) {
        // With m_helpHeight 150, a height of 100 gives rows 0 and 100. m_helpHeight stays 150, so
        // a later height of 400 gives 250 and 150.
        rows = Rows{0, height};
        if (m_lastSizeType != SizeType::Maximized) {
            m_savedHelpHeight = m_helpHeight;
        }
    } else {
        rows = Rows{height - m_helpHeight, m_helpHeight};
        m_savedHelpHeight = m_helpHeight;
    }
    m_lastSizeType = type;
    return rows;
}

void CHelpPaneHeights::OnBarDragged(int height, int pageRow) {
    m_helpHeight = std::max(height - pageRow, 0);
    m_savedHelpHeight = m_helpHeight;
}

CHelpPaneHeights::Rows CHelpPaneHeights::ForHeight(int height) const {
    height = std::max(height, 0);
    const int help = std::min(height, m_helpHeight);
    return Rows{height - help, help};
}
