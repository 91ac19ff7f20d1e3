// One dimension of the grid (its rows or its columns) as plain arithmetic: the count, the size of each
// index, the locked leading indexes, and where indexes fall in a window that scrolls the rest.
#pragma once

#include "UGDefine.h"

#include <map>

/// Sizes are kept only where they differ from the default, so a million rows cost no memory until they
/// are sized one by one. Window offsets are pixels from the window's leading edge: the locked indexes
/// come first, then the scrolled ones from the first scrolled index on.
class UG_CLASS_DECL CUGAxis
{
public:
    long GetCount() const { return m_count; }
    /// Forgets the sizes of indexes at or beyond the new count; a negative count is taken as 0.
    void SetCount(long count);

    int GetDefaultSize() const { return m_defaultSize; }
    void SetDefaultSize(int size);

    /// With uniform sizes every index has the default size and SetSize changes the default.
    bool IsUniform() const { return m_uniform; }
    void SetUniform(bool uniform) { m_uniform = uniform; }

    /// 0 for an index outside the axis.
    int GetSize(long index) const;
    /// Negative sizes become 0 (a hidden index). Fails for an index outside the axis.
    int SetSize(long index, int size);

    /// Makes room for `count` indexes of the default size before `index` (0..count).
    int Insert(long index, long count = 1);
    int Remove(long index);
    /// Carries the size of `from` to `to`, shifting the indexes in between by one.
    int Move(long from, long to);

    long GetLocked() const { return m_locked; }
    /// Clamped to the count.
    void SetLocked(long locked);
    int GetLockedTotal() const { return Clamp(Span(0, m_locked)); }

    /// Sum of the sizes of the indexes first .. last-1 (0 when last <= first), in time that grows with the
    /// sized indexes in the range rather than with its length.
    long long Span(long first, long last) const;

    /// The index under a window offset, or -1 when the offset lies before the window or past the last
    /// index. Locked indexes are found first, then the scrolled ones from `firstScrolled`.
    long IndexAt(int offset, long firstScrolled) const;
    /// Window offset of an index's leading edge. A scrolled index before `firstScrolled` gets the offset
    /// it would have if the window extended backwards, which lies under the locked area.
    int StartOf(long index, long firstScrolled) const;
    /// Last index that shows at least partly in a window of `extent` pixels; `firstScrolled` - 1 when no
    /// scrolled index shows.
    long LastVisible(long firstScrolled, int extent) const;
    /// Smallest first scrolled index that still lets the last index show whole in `extent` pixels (never
    /// below the locked count): the end of the scroll range.
    long MaxFirstScrolled(int extent) const;

    /// First index from `index` on, going by `step` (+1 or -1), whose size is not 0; -1 if none. Moves of
    /// the current cell skip hidden indexes with it.
    long NextShown(long index, int step) const;

private:
    static int Clamp(long long value);

    long m_count = 0;
    long m_locked = 0;
    int m_defaultSize = 20;
    bool m_uniform = false;
    std::map<long, int> m_sizes;
};
