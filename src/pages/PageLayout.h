// The geometry of an editing page as pure functions on rectangles: closing the gaps of hidden
// controls, centring the content under a full-width title, and the scroll extent. A page keeps
// one rectangle per row of its layout table and applies what these functions return; nothing
// here touches a window.
#pragma once

#include <span>
#include <vector>

// The page's margin (around the title and the content) and the height of its title bar.
inline constexpr int kPageMargin = 15;
inline constexpr int kPageTitleHeight = 28;

// A rectangle as the page template gives it: right and bottom are exclusive.
struct SPageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const SPageRect&) const = default;
};

enum class ELayoutKind : int {
    Ordinary = 0,
    ColumnTitle = 1,
    PageTitle = 2,
    GroupFrame = 3,  // a box whose height follows its contents
    ColumnBreak = 4  // a marker row that only ends a run of rows
};

enum class ELayoutColumn : int { Full = 0, Left = 1, Right = 2 };

// One row of a page's layout table. The first row is the page title; a table ends at the
// first row whose control id is 0.
struct SLayoutRow {
    int controlId = 0;
    ELayoutKind kind = ELayoutKind::Ordinary;
    ELayoutColumn column = ELayoutColumn::Full;
    bool anchored = false;  // never moves during compaction and stops the shift below it
};

// The state of the control of one row: where it is and whether it is shown.
struct SLayoutItem {
    SPageRect rect;
    bool visible = true;
};

// The rows before the terminating row (control id 0), or all of them when there is none.
std::span<const SLayoutRow> LayoutRows(std::span<const SLayoutRow> table);

// Moves the rows up so that the title sits at y 15 and hidden controls leave no gap; items[i]
// belongs to rows[i]. Returns the new rectangles, one per row.
std::vector<SPageRect> CompactLayout(std::span<const SLayoutRow> rows,
                                     std::span<const SLayoutItem> items);

// Union of the visible controls of every row after the title, column breaks left out; empty
// when none is visible.
SPageRect ContentRect(std::span<const SLayoutRow> rows, std::span<const SLayoutItem> items);

struct SCenteredLayout {
    std::vector<SPageRect> rects;  // one per row: the title and the shifted controls
    SPageRect content;             // the content rectangle the centring used
};

// The title stretched across the page at (15, 15), 28 high, and every other row moved
// horizontally so that the content stays centred under it. previousContent is used when no
// control is visible. windowWidth is the page's visible width.
SCenteredLayout CenterLayout(std::span<const SLayoutRow> rows, std::span<const SLayoutItem> items,
                             const SPageRect& previousContent, int windowWidth);

struct SScrollExtent {
    int width = 0;
    int height = 0;
    bool operator==(const SScrollExtent&) const = default;
};

// The scrollable size of a page: content width + 30, and from the higher of content top and
// title bottom down to the content bottom, + 58.
SScrollExtent ScrollExtent(std::span<const SLayoutRow> rows, std::span<const SLayoutItem> items,
                           const SPageRect& previousContent);
