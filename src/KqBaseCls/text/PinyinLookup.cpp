/*
 * Finds the syllable of a code by binary search, in the per-character table for level 2 codes and
 * in the range table for all others. Both tables must stay in ascending order.
 */
#include "PinyinTable.h"

#include <algorithm>

namespace KqPinyin
{
namespace
{
const int kLevel2First = 5601;
const int kLevel2Last = 8794;
} // namespace

const wchar_t* FindSyllable(int code)
{
    if (code >= kLevel2First && code <= kLevel2Last)
    {
        const Level2Entry* end = kLevel2Entries + kLevel2EntryCount;
        const Level2Entry* found = std::lower_bound(kLevel2Entries, end, code,
                                                    [](const Level2Entry& e, int c) { return e.code < c; });
        return found != end && found->code == code ? found->syllable : nullptr;
    }
    const Level1Range* end = kLevel1Ranges + kLevel1RangeCount;
    const Level1Range* found =
        std::lower_bound(kLevel1Ranges, end, code, [](const Level1Range& r, int c) { return r.last < c; });
    // The search yields the first range ending at or after code; a code in a gap lies before its
    // start and gives null.
    return found != end && found->first <= code ? found->syllable : nullptr;
}
} // namespace KqPinyin
