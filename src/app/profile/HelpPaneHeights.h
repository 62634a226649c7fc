// The heights of the page and help rows of a profile window, as plain numbers: the help pane
// keeps the height the person dragged it to through maximising and restoring, and a window
// shorter than the help pane shows the help pane only. The profile window applies the rows.
#pragma once

class CHelpPaneHeights {
  public:
    static constexpr int kDefaultHelpHeight = 150;
    enum class SizeType { Restored, Maximized };
    struct Rows {
        int page = 0;
        int help = 0;
        bool operator==(const Rows&) const = default;
    };

    // The rows for a new height of the space the two rows share.
    Rows OnSize(int height, SizeType type);
    // The person dragged the bar: the page row now has pageRow of height.
    void OnBarDragged(int height, int pageRow);
    // The rows when the help pane appears in a space of height.
    Rows ForHeight(int height) const;

    int HelpHeight() const { return m_helpHeight; }
    int SavedHelpHeight() const { return m_savedHelpHeight; }

  private:
    int m_helpHeight = kDefaultHelpHeight;
    // The height to use when maximised.
    int m_savedHelpHeight = kDefaultHelpHeight;
    SizeType m_lastSizeType = SizeType::Restored;
};
