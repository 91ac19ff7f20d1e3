#include "PaneDistributionInternal.h"

#include <cstdint>
#include <cstdlib>

namespace KqLayout
{
namespace
{

/// A correction below this many pixels is served whole by the next child instead of in proportion.
constexpr int kWholeServeLimit = 5;
/// How many sweeps that bring the difference no closer to 0 a correction puts up with.
constexpr int kMaxStalledSweeps = 2;

/// The children of one kind during a correction: their planned sizes (negative: held at a limit,
/// out of the pool) and minimums.
struct Pool
{
    std::vector<int>& size;
    const std::vector<int>& minimum;
    const std::vector<size_t>& members;
};

/// One sweep over the pool. Each child gives up its share of diff (in proportion to its size
/// against sum) unless that takes it below its minimum, where it stops at the minimum. With
/// serveWhole the first child that can serves all of diff. Returns what was taken. The pool sum
/// drops by each minimum reached, also within the sweep: once it is 0 or less no share can be
/// computed, and `exhausted` tells the caller that the correction is over.
int Sweep(Pool pool, int diff, int& sum, bool serveWhole, bool& exhausted)
{
    int taken = 0;
    exhausted = false;
    for (size_t i : pool.members)
    {
        int& size = pool.size[i];
        if (size <= 0)
            continue;
        bool last = serveWhole || std::abs(diff) <= kWholeServeLimit;
        if (!last && sum <= 0)
        {
            exhausted = true;
            break;
        }
        // The product is taken in 64 bits: sizes and differences of large windows overflow 32.
        const int share = last ? diff : static_cast<int>(static_cast<std::int64_t>(diff) * size / sum);
        const int next = size - share;
        if (next < pool.minimum[i])
        {
            taken += size - pool.minimum[i];
            size = pool.minimum[i];
            sum -= pool.minimum[i];
            continue;
        }
        taken += share;
        size = next;
        if (last)
            break;
    }
    return taken;
}

/// Repeats sweeps until the difference is served. A sweep in which every proportional share
/// truncated to nothing is followed by one that serves the rest whole; when even that takes
/// nothing (every child at its minimum), or a sweep makes no progress, the sizes stand.
void Correct(Pool pool, int diff, int sum)
{
    bool exhausted = false;
    int stalled = 0;
    while (diff != 0 && sum > 0)
    {
        int taken = Sweep(pool, diff, sum, false, exhausted);
        if (exhausted)
            break;
        if (taken == 0 && sum > 0)
            taken = Sweep(pool, diff, sum, true, exhausted);
        // The pool sum is not lowered by the shares taken, so once children sit at their minimums
        // a sweep can overshoot and the next one swing back, for ever. A sweep that does not bring
        // the rest closer to 0 is allowed a few times (an overshoot is often made good by the next
        // sweep); after that it ends the correction. Between such sweeps |diff| falls, so the
        // loop ends.
        const int rest = diff - taken;
        if (taken == 0 || exhausted || (std::abs(rest) >= std::abs(diff) && ++stalled > kMaxStalledSweeps))
            break;
        diff = rest;
    }
}

void Unmark(std::vector<int>& size, const std::vector<size_t>& members)
{
    for (size_t i : members)
        size[i] = std::abs(size[i]);
}

} // namespace

std::vector<int> DistributeAlong(int available, const std::vector<PaneChild>& children)
{
    const size_t count = children.size();
    std::vector<int> size(count, 0), minimum(count), maximum(count);
    std::vector<size_t> percent, greedy;
    int avail = available;
    for (size_t i = 0; i < count; ++i)
    {
        const PaneChild& child = children[i];
        minimum[i] = child.minimum;
        maximum[i] = child.maximum;
        if (child.sizing == Sizing::Fixed)
        {
            size[i] = child.preferred(0);
            avail -= size[i];
        }
        else
            (child.sizing == Sizing::Percent ? percent : greedy).push_back(i);
    }
    if (avail < 1)
        avail = 0;
    const int base = avail;

    int diff = 0, slack = 0, sum = 0;
    for (size_t i : percent)
    {
        const int want = children[i].preferred(base);
        if (want < minimum[i])
        {
            size[i] = -minimum[i];
            diff += minimum[i] - want;
        }
        else if (maximum[i] != -1 && want > maximum[i])
        {
            size[i] = -maximum[i];
            diff += maximum[i] - want;
        }
        else
        {
            size[i] = want;
            slack += want - minimum[i];
            sum += want;
        }
        avail -= want;
    }
    // What the free percent children cannot give up comes out of the greedy children's space.
    if (slack < diff && diff - slack <= avail)
    {
        avail -= diff - slack;
        diff = slack;
    }
    Correct(Pool{size, minimum, percent}, diff, sum);
    Unmark(size, percent);

    int gdiff = 0, gsum = 0;
    size_t unserved = greedy.size();
    for (size_t i : greedy)
    {
        const int share = avail / static_cast<int>(unserved--);
        if (share < minimum[i])
        {
            size[i] = -minimum[i];
            gdiff += minimum[i] - share;
        }
        else if (maximum[i] != -1 && share > maximum[i])
        {
            size[i] = -maximum[i];
            gdiff += maximum[i] - share;
        }
        else
        {
            size[i] = share;
            gsum += share;
        }
        avail -= share;
    }
    Correct(Pool{size, minimum, greedy}, gdiff, gsum);
    Unmark(size, greedy);
    return size;
}

} // namespace KqLayout
