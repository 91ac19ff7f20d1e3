// Timing scopes: nothing is recorded while timing is off; when on, each scope counts once under its
// group and name, from any thread.
#include <Timing.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
const KQTimingTotal* Find(const std::vector<KQTimingTotal>& totals, const wchar_t* group, const wchar_t* name)
{
    for (const KQTimingTotal& total : totals)
        if (total.group == group && total.name == name)
            return &total;
    return nullptr;
}
} // namespace

TEST(Timing, CountsScopesOnlyWhileEnabled)
{
    CTiming::Enable(false);
    {
        CTiming scope(L"CKqArchiveBase::TryLoadGZipBuf", true, L"CKqArchiveBase", false);
    }
    EXPECT_EQ(nullptr, Find(CTiming::GetTotals(), L"CKqArchiveBase", L"CKqArchiveBase::TryLoadGZipBuf"));

    CTiming::Enable(true);
    for (int i = 0; i < 3; ++i)
    {
        // Temporary names: the scope must not keep pointers to them.
        CTiming scope(std::wstring(L"CParm::combine").c_str(), true, std::wstring(L"CParm").c_str(), false);
    }
    {
        CTiming other(L"CParm::Replace", true, L"CParm", true);
        CTiming untimed(L"CParm::Untimed", false, L"CParm", false);
    }
    std::vector<KQTimingTotal> totals = CTiming::GetTotals();
    const KQTimingTotal* combine = Find(totals, L"CParm", L"CParm::combine");
    ASSERT_NE(nullptr, combine);
    EXPECT_EQ(3u, combine->calls);
    EXPECT_GE(combine->seconds, 0.0);
    ASSERT_NE(nullptr, Find(totals, L"CParm", L"CParm::Replace"));
    EXPECT_EQ(1u, Find(totals, L"CParm", L"CParm::Replace")->calls);
    EXPECT_EQ(nullptr, Find(totals, L"CParm", L"CParm::Untimed"));

    CTiming::ResetTotals();
    totals = CTiming::GetTotals();
    ASSERT_NE(nullptr, Find(totals, L"CParm", L"CParm::combine"));
    EXPECT_EQ(0u, Find(totals, L"CParm", L"CParm::combine")->calls);
    CTiming::Enable(false);
}

TEST(Timing, ScopesFromManyThreadsAddUp)
{
    constexpr int kThreads = 8;
    constexpr int kScopes = 1000;
    CTiming::Enable(true);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [t]
            {
                const std::wstring name = L"Threaded" + std::to_wstring(t % 2);
                for (int i = 0; i < kScopes; ++i)
                    CTiming scope(name.c_str(), true, L"TimingTest", false);
            });
    for (std::thread& thread : threads)
        thread.join();
    CTiming::Enable(false);
    const std::vector<KQTimingTotal> totals = CTiming::GetTotals();
    for (const wchar_t* name : {L"Threaded0", L"Threaded1"})
    {
        const KQTimingTotal* total = Find(totals, L"TimingTest", name);
        ASSERT_NE(nullptr, total);
        EXPECT_EQ(static_cast<unsigned long long>(kThreads / 2 * kScopes), total->calls);
    }
}
