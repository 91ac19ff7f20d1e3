#include "PanelRulesInternal.h"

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
