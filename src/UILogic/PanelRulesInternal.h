// The placement rules that both panel resizers share, as plain arithmetic along one axis: a panel
// anchored to its parent's edges (or centred), the two panes of a split container, and rows or
// columns of a flow panel. The resizers call them once for x and once for y.
#pragma once

namespace KqLayout
{

/// A stretch along one axis: near edge (left or top) and far edge (right or bottom).
struct Span
{
    int lo;
    int hi;
    int extent() const { return hi - lo; }
};

/// Which edges of its parent a panel follows along one axis.
struct AnchorRule
{
    bool nearEdge;            ///< keeps its distance to the parent's near edge
    bool farEdge;             ///< keeps its distance to the parent's far edge
    bool centred;             ///< centred in the parent; wins over the edges
    bool priorityFar;         ///< stretched and clamped: the near edge moves, the far margin stays
    bool clampOneEdge = true; ///< a panel on one edge only is held to its minimum and maximum
};

/// The rule of one axis (horizontal when horz) from a panel's anchor bits.
AnchorRule AxisRule(unsigned anchor, bool horz);

/// The anchor bits with the top edge added when no vertical rule is given, and the left edge when
/// no horizontal one is.
unsigned CompleteAnchor(unsigned anchor);

/// Where inside a splitter bar the mouse at `at` holds it: 0 before the bar, its whole extent
/// after it, so that dragging keeps the bar under the same spot of the pointer.
int GrabOffset(Span bar, int at);

/// Where an anchored panel of length `extent` goes in `parent`, with the margins recorded when it
/// was added and its minimum and maximum length. A clamped panel may stick out of its parent.
Span AnchorSpan(Span parent, int marginNear, int marginFar, int extent, int minimum, int maximum,
                AnchorRule rule);

/// Which pane of a split container keeps its length as the container is resized.
enum class FixedPane
{
    None,
    First,
    Second,
};

/// The two panes of a split container along its split axis. With no fixed pane the first pane
/// takes `ratio` of `extent` (truncated) and both are held to their minimums, the second pane's
/// winning when both cannot be met; a fixed pane keeps its length while the other can.
void SplitSpans(Span& first, Span& second, int splitter, int extent, double ratio, int minFirst,
                int minSecond, FixedPane fixed);

} // namespace KqLayout

#include <windows.h>

namespace KqLayout
{
/// Corrects a proposed window rectangle (WM_SIZING) on the dragged edges only, so that the client
/// area stays within minClient and maxClient.
void HoldSizingRect(HWND hWnd, SIZE minClient, SIZE maxClient, UINT edge, RECT* proposed);
} // namespace KqLayout
