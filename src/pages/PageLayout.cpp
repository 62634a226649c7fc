/*
 * Computes page geometry from a layout table and a parallel list of items, matched by index,
 * without touching any widget. CompactLayout closes the gaps that hidden rows leave, CenterLayout
 * centres the rows under a stretched title, and ScrollExtent measures the area to scroll. All
 * three take rectangles by value into new results, and row 0 is treated as the title throughout
 * the centring and measuring.
 */
#include "pages/PageLayout.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// A run ends at the table's end, at a column break or where the column changes.
bool EndsRun(std::span<const SLayoutRow> rows, size_t index, ELayoutColumn column) {
    return index >= rows.size() || rows[index].kind == ELayoutKind::ColumnBreak ||
           rows[index].column != column;
}

size_t SkipColumnBreaks(std::span<const SLayoutRow> rows, size_t index) {
    while (index < rows.size() && rows[index].kind == ELayoutKind::ColumnBreak) {
        ++index;
    }
    return index;
}

void MoveUp(SPageRect& rect, int offset) {
    rect.top -= offset;
    rect.bottom -= offset;
}

// Processes the run of rows of one column that starts at start with the shift offset; returns
// the index after the run and the shift for what follows it.
std::pair<size_t, int> CompactRun(std::span<const SLayoutRow> rows,
                                  std::span<const SLayoutItem> items, std::vector<SPageRect>& out,
                                  size_t start, int offset) {
    const ELayoutColumn column = rows[start].column;
    size_t index = start;
    for (; !EndsRun(rows, index, column); ++index) {
        const SLayoutRow& row = rows[index];
        // An anchored row keeps its place and cancels the shift, so the rows after it start again
        // from zero.
        if (offset != 0) {
            if (row.anchored) {
                offset = 0;
            } else {
                MoveUp(out[index], offset);
            }
        }
        if (items[index].visible) {
            continue;
        }
        // Take tops 40, 70 and 100 with the first two hidden. The first sets the shift to 30, the
        // second moves to 40 and sets it to 60, and the third lands at 40.
        if (row.anchored) {
            offset = 0;
        } else if (EndsRun(rows, index + 1, column)) {
            // The last row of a run has no successor to measure against, so its own height and a
            // margin are added to the shift.
            offset += out[index].Height() + kPageMargin;
        } else if (rows[index + 1].anchored) {
            offset = 0;
        } else {
            // The next row has not moved yet: its distance to this one's new place is the
            // whole shift that removes this row's slot.
            offset = out[index + 1].top - out[index].top;
        }
    }
    return {index, offset};
}

SPageRect Union(const SPageRect& a, const SPageRect& b) {
    // An empty rectangle is skipped, as merging its coordinates would stretch the result towards
    // them.
    if (a.IsEmpty()) {
        return b;
    }
    if (b.IsEmpty()) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

// A table without a row of id 0 is used whole.
std::span<const SLayoutRow> LayoutRows(std::span<const SLayoutRow> table) {
    const auto end = std::find_if(table.begin(), table.end(),
                                  [](const SLayoutRow& row) { return row.controlId == 0; });
    return table.first(static_cast<size_t>(end - table.begin()));
}

std::vector<SPageRect> CompactLayout(std::span<const SLayoutRow> rows,
                                     std::span<const SLayoutItem> items) {
    std::vector<SPageRect> out;
    out.reserve(items.size());
    for (const SLayoutItem& item : items) {
        out.push_back(item.rect);
    }
    // There may be more items than rows, but with fewer the rectangles go back unchanged.
    if (rows.empty() || items.size() < rows.size()) {
        return out;
    }
    // The starting shift brings the first row up to the margin, unless that row is anchored.
    int offset = out[0].top - kPageMargin;
    size_t index = 0;
    while ((index = SkipColumnBreaks(rows, index)) < rows.size()) {
        // A run outside the left column that follows no left run is compacted alone and passes its
        // shift on.
        if (rows[index].column != ELayoutColumn::Left) {
            std::tie(index, offset) = CompactRun(rows, items, out, index, offset);
            continue;
        }
        // A column group: the left run and every right run that follows start from the same
        // shift; below the group only the smaller saving applies, so nothing overlaps.
        const size_t groupStart = index;
        const int before = offset;
        auto [next, after] = CompactRun(rows, items, out, index, before);
        size_t groupEnd = next;
        for (size_t right = SkipColumnBreaks(rows, next);
             right < rows.size() && rows[right].column == ELayoutColumn::Right;
             right = SkipColumnBreaks(rows, groupEnd)) {
            auto [rightEnd, rightOffset] = CompactRun(rows, items, out, right, before);
            after = std::min(after, rightOffset);
            groupEnd = rightEnd;
        }
        for (size_t frame = groupStart; frame < groupEnd; ++frame) {
            if (rows[frame].kind != ELayoutKind::GroupFrame) {
                continue;
            }
            // The frame has already moved with its run, so only the extra saving shortens it: 10
            // before and 40 after take 30 off the bottom. A result that would turn the frame over
            // is ignored.
            const int bottom = out[frame].bottom - (after - before);
            if (out[frame].top < bottom) {
                out[frame].bottom = bottom;
            }
        }
        offset = after;
        index = groupEnd;
    }
    return out;
}

SPageRect ContentRect(std::span<const SLayoutRow> rows, std::span<const SLayoutItem> items) {
    SPageRect content;
    // Starts behind the title, whose width CenterLayout derives from this content.
    for (size_t index = 1; index < rows.size() && index < items.size(); ++index) {
        if (rows[index].kind != ELayoutKind::ColumnBreak && items[index].visible) {
            content = Union(content, items[index].rect);
        }
    }
    return content;
}

SCenteredLayout CenterLayout(std::span<const SLayoutRow> rows, std::span<const SLayoutItem> items,
                             const SPageRect& previousContent, int windowWidth) {
    SCenteredLayout result;
    for (const SLayoutItem& item : items) {
        result.rects.push_back(item.rect);
    }
    result.content = ContentRect(rows, items);
    // With every row hidden, the earlier content rectangle supplies the width.
    if (result.content.IsEmpty()) {
        result.content = previousContent;
    }
    if (rows.empty() || items.size() < rows.size()) {
        return result;
    }
    // In a window 500 wide with narrower content, the new centre is 250; a title centred at 200
    // then gives a shift of 50 for all rows, hidden ones included.
    int width = result.content.Width() + 2 * kPageMargin;
    if (width < windowWidth) {
        width = windowWidth - 2 * kPageMargin;
    }
    SPageRect& title = result.rects[0];
    const int oldCentre = (title.left + title.right) / 2;
    title = {kPageMargin, kPageMargin, kPageMargin + width, kPageMargin + kPageTitleHeight};
    const int newCentre = (width + 2 * kPageMargin) / 2;
    const int shift = newCentre - oldCentre;
    if (shift != 0) {
        for (size_t index = 1; index < rows.size(); ++index) {
            result.rects[index].left += shift;
            result.rects[index].right += shift;
        }
        result.content.left += shift;
        result.content.right += shift;
    }
    return result;
}

SScrollExtent ScrollExtent(std::span<const SLayoutRow> rows, std::span<const SLayoutItem> items,
                           const SPageRect& previousContent) {
    if (rows.empty() || items.empty()) {
        return {};
    }
    SPageRect content = ContentRect(rows, items);
    if (content.IsEmpty()) {
        content = previousContent;
    }
    // Height counts from the title's bottom edge, or from the content's top if that lies higher.
    const int top = std::min(content.top, items[0].rect.bottom);
    return {content.Width() + 2 * kPageMargin, content.bottom - top + 58};
}
