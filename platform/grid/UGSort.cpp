#include "UGSort.h"

#include <algorithm>

void UGMergeSortRows(std::vector<long>& rows, const std::function<int(long, long)>& compare)
{
    const size_t count = rows.size();
    std::vector<long> buffer(count);
    // Bottom-up merging: every step copies each element of two runs once, whatever the comparison says.
    for (size_t width = 1; width < count; width *= 2)
    {
        for (size_t lo = 0; lo < count; lo += 2 * width)
        {
            const size_t mid = std::min(lo + width, count), hi = std::min(lo + 2 * width, count);
            size_t a = lo, b = mid, out = lo;
            while (a < mid && b < hi)
                buffer[out++] = compare(rows[b], rows[a]) < 0 ? rows[b++] : rows[a++];
            while (a < mid)
                buffer[out++] = rows[a++];
            while (b < hi)
                buffer[out++] = rows[b++];
        }
        rows.swap(buffer);
    }
}
