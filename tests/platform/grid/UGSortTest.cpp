// The row sort: ordered and stable with a proper comparison, and safe with an inconsistent one.
#include <UGSort.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

TEST(UGSort, OrdersStablyByComparison)
{
    const std::vector<int> keys = {5, 1, 4, 1, 5, 9, 2, 6, 5, 3};
    std::vector<long> rows(keys.size());
    std::iota(rows.begin(), rows.end(), 0);
    UGMergeSortRows(rows, [&](long a, long b) { return keys[a] - keys[b]; });
    EXPECT_EQ((std::vector<long>{1, 3, 6, 9, 2, 0, 4, 8, 7, 5}), rows);
}

TEST(UGSort, InconsistentComparisonsLoseNoRow)
{
    std::mt19937 random(20261229);
    for (size_t count : {0u, 1u, 2u, 7u, 64u, 1000u})
    {
        std::vector<long> rows(count);
        std::iota(rows.begin(), rows.end(), 0);
        // Answers at random, and "always smaller", the worst cases for a sort that trusts its comparison.
        UGMergeSortRows(rows, [&](long, long) { return static_cast<int>(random() % 3) - 1; });
        std::vector<long> sorted = rows;
        std::sort(sorted.begin(), sorted.end());
        std::vector<long> expected(count);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(expected, sorted) << count << " rows";
        UGMergeSortRows(rows, [](long, long) { return -1; });
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(expected, rows) << count << " rows";
    }
}
