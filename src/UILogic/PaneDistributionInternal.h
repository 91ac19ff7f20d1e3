// The division of a pane's length among its children: fixed children first, then percent children,
// then greedy ones, with the shares that break a child's minimum or maximum corrected by taking the
// difference from (or giving it to) the siblings of the same kind in proportion to their sizes.
// Plain arithmetic on values, so that it is the same for both directions and testable on its own.
#pragma once

#include <functional>
#include <vector>

namespace KqLayout
{

enum class Sizing
{
    Fixed,
    Percent,
    Greedy,
};

/// One child as the distribution sees it, along the pane's direction.
struct PaneChild
{
    Sizing sizing;
    int minimum;
    int maximum; ///< -1 for none
    /// The child's preferred length for the length offered by the parent (a fixed child is asked for 0).
    std::function<int(int)> preferred;
};

/// The lengths of the children for `available` pixels (the pane's length less its gaps and
/// margins). Fixed children keep their lengths; when even they do not fit, the others get their
/// minimums and the children run past the end. Always ends.
std::vector<int> DistributeAlong(int available, const std::vector<PaneChild>& children);

} // namespace KqLayout
