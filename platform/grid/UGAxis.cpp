/*
 * Keeps individually set sizes in an ordered map and derives every position from that map and the
 * default size. Insert, Remove and Move rekey the entries behind a change, and the locked count is
 * cut back when the axis shrinks. Span supplies the totals for the window calculations, while
 * IndexAt walks index by index. Sums are long long and are clamped where an int offset is
 * returned.
 */
#include "UGAxis.h"

#include <algorithm>
#include <climits>
#include <iterator>

int CUGAxis::Clamp(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void CUGAxis::SetCount(long count)
{
    m_count = std::max(0L, count);
    m_sizes.erase(m_sizes.lower_bound(m_count), m_sizes.end());
    m_locked = std::min(m_locked, m_count);
}

void CUGAxis::SetDefaultSize(int size)
{
    m_defaultSize = std::max(0, size);
}

int CUGAxis::GetSize(long index) const
{
    if (index < 0 || index >= m_count)
        return 0;
    if (m_uniform)
        return m_defaultSize;
    auto it = m_sizes.find(index);
    return it == m_sizes.end() ? m_defaultSize : it->second;
}

int CUGAxis::SetSize(long index, int size)
{
    if (index < 0 || index >= m_count)
        return UG_ERROR;
    size = std::max(0, size);
    // With a default of 20, setting index 5 to 20 drops its entry, while setting it to 0 stores
    // one that hides it.
    if (m_uniform)
        m_defaultSize = size;
    else if (size == m_defaultSize)
        m_sizes.erase(index);
    else
        m_sizes[index] = size;
    return UG_SUCCESS;
}

int CUGAxis::Insert(long index, long count)
{
    if (index < 0 || index > m_count || count < 0)
        return UG_ERROR;
    // Shifted entries wait in a second map, because putting them back during the loop would let it
    // meet them again. Insert(5, 2) rekeys a size at 7 to 9.
    std::map<long, int> moved;
    for (auto it = m_sizes.lower_bound(index); it != m_sizes.end(); it = m_sizes.erase(it))
        moved.emplace(it->first + count, it->second);
    m_sizes.merge(moved);
    m_count += count;
    return UG_SUCCESS;
}

int CUGAxis::Remove(long index)
{
    if (index < 0 || index >= m_count)
        return UG_ERROR;
    m_sizes.erase(index);
    std::map<long, int> moved;
    for (auto it = m_sizes.lower_bound(index); it != m_sizes.end(); it = m_sizes.erase(it))
        moved.emplace(it->first - 1, it->second);
    m_sizes.merge(moved);
    --m_count;
    m_locked = std::min(m_locked, m_count);
    return UG_SUCCESS;
}

int CUGAxis::Move(long from, long to)
{
    if (from < 0 || from >= m_count || to < 0 || to >= m_count)
        return UG_ERROR;
    if (from == to)
        return UG_SUCCESS;
    // -1 stands for "no own size", since 0 is a real size. Move(2, 5) shifts entries 3 to 5 down
    // to 2 to 4, then stores this size at 5.
    const int size = m_sizes.contains(from) ? m_sizes[from] : -1;
    m_sizes.erase(from);
    const int step = from < to ? -1 : 1;
    const long lo = std::min(from, to), hi = std::max(from, to);
    std::map<long, int> moved;
    for (auto it = m_sizes.lower_bound(lo); it != m_sizes.end() && it->first <= hi; it = m_sizes.erase(it))
        moved.emplace(it->first + step, it->second);
    m_sizes.merge(moved);
    if (size >= 0)
        m_sizes[to] = size;
    return UG_SUCCESS;
}

void CUGAxis::SetLocked(long locked)
{
    m_locked = std::clamp(locked, 0L, m_count);
}

long long CUGAxis::Span(long first, long last) const
{
    first = std::max(0L, first);
    last = std::min(last, m_count);
    if (last <= first)
        return 0;
    long long sum = static_cast<long long>(last - first) * m_defaultSize;
    if (m_uniform)
        return sum;
    // Corrects the all-default total: ten indexes of 20 make 200, and one sized 50 adds 30, giving
    // 230.
    for (auto it = m_sizes.lower_bound(first); it != m_sizes.end() && it->first < last; ++it)
        sum += it->second - m_defaultSize;
    return sum;
}

long CUGAxis::IndexAt(int offset, long firstScrolled) const
{
    if (offset < 0)
        return -1;
    long long sum = 0;
    for (long index = 0; index < m_count;)
    {
        // Past the locked indexes, the walk jumps over those scrolled out of view.
        if (index == m_locked && index < firstScrolled)
            index = firstScrolled;
        if (index >= m_count)
            break;
        sum += GetSize(index);
        // Strictly greater, so a hidden index is never hit and a boundary belongs to the next
        // index: with sizes of 20, offset 20 gives index 1.
        if (sum > offset)
            return index;
        ++index;
    }
    return -1;
}

int CUGAxis::StartOf(long index, long firstScrolled) const
{
    if (index < m_locked)
        return Clamp(Span(0, index));
    const long long locked = Span(0, m_locked);
    if (index >= firstScrolled)
        return Clamp(locked + Span(firstScrolled, index));
    // With 40 pixels locked, sizes of 20 and firstScrolled 10, index 8 starts at 40 - 40 = 0.
    return Clamp(locked - Span(index, firstScrolled));
}

long CUGAxis::LastVisible(long firstScrolled, int extent) const
{
    long long edge = Span(0, m_locked);
    long index = std::max(firstScrolled, m_locked);
    long last = index - 1;
    for (; index < m_count && edge < extent; ++index)
    {
        last = index;
        edge += GetSize(index);
    }
    return last;
}

long CUGAxis::MaxFirstScrolled(int extent) const
{
    const long long room = extent - Span(0, m_locked);
    long long used = 0;
    long first = m_count;
    while (first > m_locked && used + GetSize(first - 1) <= room)
        used += GetSize(--first);
    // Ten indexes of 20 in 50 pixels, none locked, give 8. If even the last index does not fit,
    // the loop takes none and the cap yields that last index.
    return std::min(std::max(first, m_locked), std::max(m_locked, m_count - 1));
}

long CUGAxis::NextShown(long index, int step) const
{
    for (; index >= 0 && index < m_count; index += step)
        if (GetSize(index) > 0)
            return index;
    return -1;
}
