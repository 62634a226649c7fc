// The page geometry on plain rectangles: compaction of hidden controls (columns, frames,
// anchors, breaks), centring under the title, and the scroll extent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/PageLayout.h"

namespace {

using K = ELayoutKind;
using C = ELayoutColumn;

// One row of a case: its table entry, its template rectangle and whether it is shown.
struct SRowCase {
    int id;
    K kind;
    C column;
    SPageRect rect;
    // A hidden row stays in the table and in the result; what changes is the room it leaves to the
    // rows after it.
    bool visible = true;
    // An anchored row keeps its template position, and the shift gathered above it does not pass
    // on to the rows below.
    bool anchored = false;
};

struct SCompactCase {
    std::string name;
    std::vector<SRowCase> rows;
    // Hidden rows and column breaks need an entry too, since the result has one rectangle per row.
    // A break with an empty rectangle expects 0.
    std::vector<int> expectedTops;          // per row, after compaction
    std::vector<int> expectedBottoms = {};  // per row when given
};

SPageRect Line(int top, int left = 40, int width = 100, int height = 20) {
    return {left, top, left + width, top + height};
}

// Builds the two parallel inputs of CompactLayout: entry i of rows and of items describe the same
// control. It appends, so both vectors must be empty on entry.
void Split(const std::vector<SRowCase>& cases, std::vector<SLayoutRow>& rows,
           std::vector<SLayoutItem>& items) {
    for (const SRowCase& row : cases) {
        rows.push_back({row.id, row.kind, row.column, row.anchored});
        items.push_back({row.rect, row.visible});
    }
}

// Its top is already 15, where the layout puts the title, so the title itself adds no shift to the
// cases that use it.
const SRowCase kTitle{1, K::PageTitle, C::Full, {15, 15, 300, 43}};

}  // namespace

TEST(CompactLayout, HiddenControlsLeaveNoGap) {
    // The saving of a hidden line is the distance to the next line in its column: two hidden lines
    // at 60 and 92 before one at 124 save 64. A hidden line that ends its column or run has no
    // next line and saves its height plus 15, so 140 becomes 105 and 120 becomes 85. Where two
    // columns stand side by side, the rows below move by the smaller saving, min(32, 67) = 32, so
    // 170 becomes 138; a larger shift would push them into the longer column.
    const std::vector<SCompactCase> cases = {
        {"title at 40 takes everything up to 15",
         {{1, K::PageTitle, C::Full, {15, 40, 300, 68}}, {2, K::Ordinary, C::Full, Line(80)}},
         {15, 55}},
        {"a hidden label and control pair in the middle closes up",
         {kTitle,
          {2, K::Ordinary, C::Full, Line(60)},
          {3, K::Ordinary, C::Full, Line(60, 150)},
          {4, K::Ordinary, C::Full, Line(92), false},
          {5, K::Ordinary, C::Full, Line(92, 150), false},
          {6, K::Ordinary, C::Full, Line(124)},
          {7, K::Ordinary, C::Full, Line(124, 150)}},
         {15, 60, 60, 92, 92, 92, 92}},
        {"two hidden lines in a row close up together",
         {kTitle,
          {2, K::Ordinary, C::Full, Line(60), false},
          {3, K::Ordinary, C::Full, Line(92), false},
          {4, K::Ordinary, C::Full, Line(124)}},
         {15, 60, 60, 60}},
        {"a hidden first line lets the next one take its place",
         {kTitle, {2, K::Ordinary, C::Full, Line(60), false}, {3, K::Ordinary, C::Full, Line(92)}},
         {15, 60, 60}},
        {"hidden last control of a column shifts the rows below by its height + 15",
         {kTitle,
          {2, K::Ordinary, C::Left, Line(60)},
          {3, K::Ordinary, C::Left, Line(92), false},
          {4, K::Ordinary, C::Full, Line(140)}},
         {15, 60, 92, 105}},
        {"left column longer than right: rows below move by the smaller saving",
         {kTitle,
          {2, K::Ordinary, C::Left, Line(60)},
          {3, K::Ordinary, C::Left, Line(92), false},
          {4, K::Ordinary, C::Left, Line(124)},
          {5, K::Ordinary, C::Right, Line(60, 200), false},
          {6, K::Ordinary, C::Right, Line(92, 200), false},
          {7, K::Ordinary, C::Full, Line(170)}},
         // Left saves 32; right saves 32 + the hidden last control (20 + 15) = 67.
         {15, 60, 92, 92, 60, 60, 138}},
        {"a column break ends a run; the hidden last row before it counts as the run's last",
         {kTitle,
          {2, K::Ordinary, C::Full, Line(60), false},
          {90, K::ColumnBreak, C::Full, {}},
          {3, K::Ordinary, C::Full, Line(120)}},
         {15, 60, 0, 85}},
        {"an anchored row stops the shift of the rows after it",
         {kTitle,
          {2, K::Ordinary, C::Full, Line(60), false},
          {3, K::Ordinary, C::Full, Line(92), true, true},
          {4, K::Ordinary, C::Full, Line(124)}},
         {15, 60, 92, 124}},
        {"a hidden anchored row moves nothing below it",
         {kTitle,
          {2, K::Ordinary, C::Full, Line(60), false, true},
          {3, K::Ordinary, C::Full, Line(92)}},
         {15, 60, 92}},
        {"nothing hidden: template positions stay",
         {kTitle, {2, K::Ordinary, C::Full, Line(60)}, {3, K::Ordinary, C::Full, Line(92)}},
         {15, 60, 92}},
    };
    for (const SCompactCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<SLayoutRow> rows;
        std::vector<SLayoutItem> items;
        Split(test.rows, rows, items);
        const std::vector<SPageRect> out = CompactLayout(rows, items);
        // Ends the case on a size mismatch, before the loop indexes the expected tops and the
        // result together.
        ASSERT_EQ(out.size(), test.expectedTops.size());
        for (size_t i = 0; i < out.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_EQ(out[i].top, test.expectedTops[i]);
            // For the ordinary controls, title and breaks used here, compaction moves a rectangle
            // up but leaves its size and its left edge alone.
            EXPECT_EQ(out[i].Height(), test.rows[i].rect.Height());
            EXPECT_EQ(out[i].left, test.rows[i].rect.left);
        }
    }
}

TEST(CompactLayout, GroupFrameShrinksWithItsColumns) {
    // The left column hides its line at 102 (next at 134) and the right one its line at 70 (next
    // at 102). From index 2 on, a row's index in the result equals its id; the frame, id 10, is at
    // index 1.
    const std::vector<SRowCase> table = {
        kTitle,
        {10, K::GroupFrame, C::Left, {30, 55, 400, 160}},
        {2, K::Ordinary, C::Left, Line(70)},
        {3, K::Ordinary, C::Left, Line(102), false},
        {4, K::Ordinary, C::Left, Line(134)},
        {5, K::Ordinary, C::Right, Line(70, 200), false},
        {6, K::Ordinary, C::Right, Line(102, 200)},
        {7, K::Ordinary, C::Full, Line(180)},
    };
    std::vector<SLayoutRow> rows;
    std::vector<SLayoutItem> items;
    Split(table, rows, items);
    const std::vector<SPageRect> out = CompactLayout(rows, items);
    // Both columns save 32: the frame loses 32 at its bottom and the row below moves up 32.
    EXPECT_EQ(out[1].top, 55);
    // 160 - 32. The frame's top stays at 55, so it becomes lower instead of moving with its
    // content.
    EXPECT_EQ(out[1].bottom, 128);
    EXPECT_EQ(out[4].top, 102);
    EXPECT_EQ(out[6].top, 70);
    EXPECT_EQ(out[7].top, 148);
}

TEST(CompactLayout, EmptyTableMovesNothing) {
    EXPECT_TRUE(CompactLayout({}, {}).empty());
    // A row with id 0 ends a table: LayoutRows counts the two before it and leaves out id 7 behind
    // it.
    const SLayoutRow table[] = {{5, K::PageTitle}, {6}, {0}, {7}};
    EXPECT_EQ(LayoutRows(table).size(), 2u);
}

TEST(CenterLayout, TitleWidthFollowsTheView) {
    struct SCase {
        const char* name;
        int windowWidth;
        int titleWidth;
        // The distance from the template's content centre, (65 + 265) / 2 = 165, to the centre of
        // the new title. A title 230 wide from x 15 has its centre at 130, one 570 wide at 300.
        int shift;  // of the controls
    };
    // Content from x 65 to 265 (200 wide), centred under the template title (15..315).
    const std::vector<SCase> cases = {
        {"narrower view: title exactly content + 30", 150, 230, 130 - 165},
        {"view as wide as content + 30: no widening", 230, 230, 130 - 165},
        {"wider view: title 30 narrower than the view", 600, 570, 300 - 165},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<SLayoutRow> rows = {{1, K::PageTitle}, {2}, {3}};
        // Neither control spans the content alone: its left edge 65 comes from the first and its
        // right edge 265 from the second. Both must move by the same shift.
        const std::vector<SLayoutItem> items = {
            {{15, 15, 315, 43}}, {{65, 60, 165, 80}}, {{145, 100, 265, 120}}};
        const SCenteredLayout out = CenterLayout(rows, items, {}, test.windowWidth);
        // The title width is the larger of content + 30 and view - 30. A view of 230 gives
        // max(230, 200) = 230 and one of 600 gives max(230, 570) = 570. Left edge, top and height
        // stay as in the template.
        EXPECT_EQ(out.rects[0], (SPageRect{15, 15, 15 + test.titleWidth, 43}));
        EXPECT_EQ(out.rects[1].left, 65 + test.shift);
        EXPECT_EQ(out.rects[2].right, 265 + test.shift);
        EXPECT_EQ(out.rects[1].top, 60);
        // The content stays centred under the title.
        EXPECT_NEAR((out.rects[1].left + out.rects[2].right) / 2.0,
                    (out.rects[0].left + out.rects[0].right) / 2.0, 1.0);
    }
}

TEST(CenterLayout, HiddenAndBreakRowsDoNotCountAndAnEmptyPageKeepsItsContent) {
    const std::vector<SLayoutRow> rows = {{1, K::PageTitle}, {2}, {3, K::ColumnBreak}, {4}};
    std::vector<SLayoutItem> items = {{{15, 15, 315, 43}},
                                      {{100, 60, 200, 80}},
                                      {{0, 0, 900, 900}},
                                      {{50, 100, 500, 120}, false}};
    // The 900 wide break is marked visible and the last row is hidden; counting either one, or the
    // title, would widen this rectangle.
    EXPECT_EQ(ContentRect(rows, items), (SPageRect{100, 60, 200, 80}));
    // Now no control counts as content, so the layout falls back on the previous content
    // rectangle.
    items[1].visible = false;
    const SPageRect previous{10, 20, 110, 220};
    const SCenteredLayout out = CenterLayout(rows, items, previous, 100);
    // The previous content is 100 wide, which gives 130; the view's 100 - 30 = 70 is less and does
    // not count.
    EXPECT_EQ(out.rects[0].right - out.rects[0].left, 130);
    // The previous top, 20, lies above the title's bottom, 43, so the height is measured from 20:
    // 220 - 20 + 58 = 258.
    EXPECT_EQ(ScrollExtent(rows, items, previous), (SScrollExtent{130, 220 - 20 + 58}));
}

TEST(ScrollExtent, MeasuresFromTheHigherOfContentTopAndTitleBottom) {
    // The width is the content's 200 + 30 in both cases. The height starts at the smaller of
    // content top and title bottom and adds 58: a top of 60 gives 415 from 43, a top of 30 gives
    // 428 from 30.
    const std::vector<SLayoutRow> rows = {{1, K::PageTitle}, {2}};
    // Content below the title: measured from the title's bottom.
    EXPECT_EQ(
        ScrollExtent(rows, std::vector<SLayoutItem>{{{15, 15, 315, 43}}, {{40, 60, 240, 400}}}, {}),
        (SScrollExtent{230, 400 - 43 + 58}));
    // Content reaching above the title's bottom: measured from the content's top.
    EXPECT_EQ(
        ScrollExtent(rows, std::vector<SLayoutItem>{{{15, 15, 315, 43}}, {{40, 30, 240, 400}}}, {}),
        (SScrollExtent{230, 400 - 30 + 58}));
}
