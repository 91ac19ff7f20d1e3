#include "PanelRulesInternal.h"

#include "PanelResizerCommon.h"

namespace KqLayout
{

namespace
{
/// Holds [lo, hi] to the limits by moving one edge: the far one, or the near one when moveNear.
void Clamp(Span& span, int minimum, int maximum, bool moveNear)
{
    if (span.extent() < minimum)
        (moveNear ? span.lo = span.hi - minimum : span.hi = span.lo + minimum);
    if (span.extent() > maximum)
        (moveNear ? span.lo = span.hi - maximum : span.hi = span.lo + maximum);
}

int CentredStart(Span parent, int extent)
{
    return parent.lo + (parent.extent() - extent) / 2;
}
} // namespace

AnchorRule AxisRule(unsigned anchor, bool horz)
{
    using A = ResizerAnchors;
    if (horz)
        return {(anchor & A::ANCHOR_LEFT) != 0, (anchor & A::ANCHOR_RIGHT) != 0,
                (anchor & A::ANCHOR_HORIZONTALLY_CENTERED) != 0, (anchor & A::ANCHOR_PRIORITY_RIGHT) != 0};
    return {(anchor & A::ANCHOR_TOP) != 0, (anchor & A::ANCHOR_BOTTOM) != 0,
            (anchor & A::ANCHOR_VERTICALLY_CENTERED) != 0, (anchor & A::ANCHOR_PRIORITY_BOTTOM) != 0};
}

unsigned CompleteAnchor(unsigned anchor)
{
    using A = ResizerAnchors;
    if ((anchor & (A::ANCHOR_TOP | A::ANCHOR_BOTTOM | A::ANCHOR_VERTICALLY_CENTERED)) == 0)
        anchor |= A::ANCHOR_TOP;
    if ((anchor & (A::ANCHOR_LEFT | A::ANCHOR_RIGHT | A::ANCHOR_HORIZONTALLY_CENTERED)) == 0)
        anchor |= A::ANCHOR_LEFT;
    return anchor;
}

int GrabOffset(Span bar, int at)
{
    return at < bar.lo ? 0 : at <= bar.hi ? at - bar.lo : bar.extent();
}

Span AnchorSpan(Span parent, int marginNear, int marginFar, int extent, int minimum, int maximum,
                AnchorRule rule)
{
    Span span{};
    if (rule.centred)
    {
        span.lo = CentredStart(parent, extent);
        span.hi = span.lo + extent;
        Clamp(span, minimum, maximum, false);
        if (span.extent() != extent)
        {
            const int clamped = span.extent();
            span.lo = CentredStart(parent, clamped);
            span.hi = span.lo + clamped;
        }
        return span;
    }
    if (rule.nearEdge && rule.farEdge)
    {
        span = Span{parent.lo + marginNear, parent.hi - marginFar};
        Clamp(span, minimum, maximum, rule.priorityFar);
        return span;
    }
    if (rule.farEdge)
    {
        span.hi = parent.hi - marginFar;
        span.lo = span.hi - extent;
    }
    else
    {
        span.lo = parent.lo + marginNear;
        span.hi = span.lo + extent;
    }
    if (rule.clampOneEdge)
        Clamp(span, minimum, maximum, rule.farEdge);
    return span;
}

void SplitSpans(Span& first, Span& second, int splitter, int extent, double ratio, int minFirst,
                int minSecond, FixedPane fixed)
{
    auto secondKeepsItsMinimum = [&]
    {
        if (second.extent() < minSecond)
        {
            second.lo = second.hi - minSecond;
            first.hi = second.lo - splitter;
        }
    };
    switch (fixed)
    {
    case FixedPane::First:
        second.lo = first.hi + splitter;
        secondKeepsItsMinimum();
        break;
    case FixedPane::Second:
        first.hi = second.lo - splitter;
        if (first.extent() < minFirst)
        {
            first.hi = first.lo + minFirst;
            second.lo = first.hi + splitter;
        }
        break;
    case FixedPane::None:
        first.hi = first.lo + static_cast<int>(extent * ratio);
        if (first.extent() < minFirst)
            first.hi = first.lo + minFirst;
        second.lo = first.hi + splitter;
        secondKeepsItsMinimum();
        break;
    }
}

} // namespace KqLayout

namespace KqLayout
{

void HoldSizingRect(HWND hWnd, SIZE minClient, SIZE maxClient, UINT edge, RECT* proposed)
{
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(hWnd, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(::GetWindowLongPtr(hWnd, GWL_EXSTYLE));
    const BOOL menu = ::GetMenu(hWnd) != nullptr;
    auto windowSize = [&](SIZE client)
    {
        RECT rc{0, 0, client.cx, client.cy};
        ::AdjustWindowRectEx(&rc, style, menu, exStyle);
        return SIZE{rc.right - rc.left, rc.bottom - rc.top};
    };
    const SIZE minimum = windowSize(minClient), maximum = windowSize(maxClient);
    // The dragged edge moves to keep the width (or height) within the limits.
    auto hold = [](LONG& moving, LONG fixed, int sign, LONG minExtent, LONG maxExtent)
    {
        const LONG extent = sign * (moving - fixed);
        if (extent < minExtent)
            moving = fixed + sign * minExtent;
        else if (extent > maxExtent)
            moving = fixed + sign * maxExtent;
    };
    struct Edges
    {
        UINT edge;
        bool left, right, top, bottom;
    };
    static const Edges table[] = {
        {WMSZ_LEFT, true, false, false, false},      {WMSZ_RIGHT, false, true, false, false},
        {WMSZ_TOP, false, false, true, false},       {WMSZ_BOTTOM, false, false, false, true},
        {WMSZ_TOPLEFT, true, false, true, false},    {WMSZ_TOPRIGHT, false, true, true, false},
        {WMSZ_BOTTOMLEFT, true, false, false, true}, {WMSZ_BOTTOMRIGHT, false, true, false, true},
    };
    for (const Edges& e : table)
    {
        if (e.edge != edge)
            continue;
        if (e.left)
            hold(proposed->left, proposed->right, -1, minimum.cx, maximum.cx);
        if (e.right)
            hold(proposed->right, proposed->left, 1, minimum.cx, maximum.cx);
        if (e.top)
            hold(proposed->top, proposed->bottom, -1, minimum.cy, maximum.cy);
        if (e.bottom)
            hold(proposed->bottom, proposed->top, 1, minimum.cy, maximum.cy);
    }
}

} // namespace KqLayout
