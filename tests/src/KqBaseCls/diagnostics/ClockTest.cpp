// The numbered clocks add up elapsed ticks per clock and write their totals to the clock log.
#include "../CoreTestHelpers.h"

#include <KqBaseCls/diagnostics/KqClock.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace
{

/// Starts each test with no clocks and no log, and removes both afterwards.
class Clocks : public testing::Test
{
protected:
    void SetUp() override
    {
        kqcommon::ReleaseAllClock();
        DeleteFileW(kqcommon::kClockLogPath);
    }
    void TearDown() override
    {
        kqcommon::ReleaseAllClock();
        DeleteFileW(kqcommon::kClockLogPath);
    }
    static std::string Log() { return kqtest::ReadBytes(kqcommon::kClockLogPath); }

    /// Lets the tick counter move on by at least `ms` milliseconds.
    static void Elapse(DWORD ms)
    {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < ms)
            SwitchToThread();
    }

    /// The total of one clock as the log shows it, or −1 when the log has no line for it.
    static long TotalInLog(const std::string& log, int id)
    {
        std::smatch match;
        const std::regex line("clock" + std::to_string(id) + " is \\((\\d+)\\) \r\n");
        return std::regex_search(log, match, line) ? std::stol(match[1]) : -1;
    }
};

TEST_F(Clocks, TotalsAddUpOverSeveralRunsAndAreLoggedWithABlankBeforeTheLineEnd)
{
    kqcommon::BeginClock(1);
    Elapse(100);
    kqcommon::EndClock(1);
    kqcommon::BeginClock(1);
    Elapse(50);
    kqcommon::EndClock(1);
    kqcommon::ShowClockInterval(1);
    const std::string log = Log();
    const long total = TotalInLog(log, 1);
    EXPECT_GE(total, 150);
    EXPECT_EQ("clock1 is (" + std::to_string(total) + ") \r\n", log);
}

TEST_F(Clocks, AClockNeverStartedNeitherCountsNorWrites)
{
    kqcommon::EndClock(2);
    kqcommon::ShowClockInterval(2);
    kqcommon::ShowAllClock();
    EXPECT_FALSE(kqtest::FileExists(kqcommon::kClockLogPath));
}

TEST_F(Clocks, ReleasingATotalKeepsItsStartAndReleasingAllForgetsEverything)
{
    kqcommon::BeginClock(1);
    kqcommon::BeginClock(3);
    Elapse(30);
    kqcommon::EndClock(1);
    kqcommon::ReleaseClock(1);
    kqcommon::ShowClockInterval(1);
    EXPECT_FALSE(kqtest::FileExists(kqcommon::kClockLogPath)) << "the total is gone";
    Elapse(30);
    kqcommon::EndClock(1);
    kqcommon::ShowAllClock();
    // The new total runs from the old start; clock 3 was started but has no total and writes nothing.
    const std::string log = Log();
    EXPECT_GE(TotalInLog(log, 1), 60);
    EXPECT_EQ(-1, TotalInLog(log, 3));

    kqcommon::ReleaseClock(-1);
    DeleteFileW(kqcommon::kClockLogPath);
    kqcommon::EndClock(1);
    kqcommon::ShowAllClock();
    EXPECT_FALSE(kqtest::FileExists(kqcommon::kClockLogPath)) << "no start is left either";
}

} // namespace
