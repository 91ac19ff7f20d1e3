// The expression calculator through the built library: function names, failures, confinement of hostile
// expressions, library calls that run too long, recovery after many failures, several threads and seeded
// mutations of expressions.
#include <gtest/gtest.h>

#include "CapturedStdout.h"
#include "ChildProcess.h"

#include <KqBaseCls/math/KqCalc.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

using kqcommon::Calc;
using kqcommon::CalcAsInt;
using kqcommon::CalcString;

namespace
{
const double kPi = 3.14159265358979323846;

// The value starts at -1, so a failure that leaves it alone can be told from one that sets it to
// 0.
double Evaluated(const std::wstring& expr, bool& ok)
{
    double value = -1.0;
    ok = CalcString(expr.c_str(), value);
    return value;
}

/// An expression and the value it must have.
struct ValueCase
{
    const wchar_t* expr;
    double expected;
};
} // namespace

TEST(KqCalc, FunctionNamesReachTheMathLibrary)
{
    // Short names sit inside longer ones, such as sin in asin and cosh and atan in atan2. A
    // rewrite that replaced the short name inside the long one would break sin(pi/2)+asin(1),
    // which must be 1 + pi/2.
    const ValueCase cases[] = {
        {L"12.5", 12.5},
        {L"2*pi", 2 * kPi},
        {L"_pi/2", kPi / 2},
        {L"sin(pi/2)+asin(1)", 1 + kPi / 2},
        {L"atan(1)*4", kPi},
        {L"acos(0)*2+cos(0)", kPi + 1},
        {L"tan(0)+atan2(1,0)", kPi / 2},
        {L"max(3,7)-min(2,9)", 5},
        {L"floor(2.7)+ceil(2.1)", 5},
        {L"ABS(-3)", 3},
        {L"fmod(7,3)", 1},
        {L"2^10", 1024},
        {L"sqrt(16)", 4},
        {L"(1+2)*3-4/2", 7},
        {L"'3'+1", 4}, // a numeric string is a number to Lua's arithmetic
        // Names already in their rewritten form are never prefixed twice.
        {L"_pi+_pi", 2 * kPi},
        {L"sqrt(4)+math.sqrt(9)", 5},
        {L"math.sqrt(4)+math.sqrt(9)", 5},
        {L"math.max(1,2)+math.max(3,4)", 6},
        {L"math.asin(1)+sin(0)", kPi / 2},
        {L"cosh(0)+math.cosh(0)", 2},
        {L"math.pi-pi", 0},
    };
    for (const auto& c : cases)
    {
        bool ok = false;
        EXPECT_NEAR(c.expected, Evaluated(c.expr, ok), 1e-12) << c.expr;
        EXPECT_TRUE(ok) << c.expr;
        EXPECT_NEAR(c.expected, Calc(c.expr), 1e-12) << c.expr;
    }
    // Division by zero is a result here, not a failure. It is compared exactly, since infinity
    // minus infinity is not a number and fits no tolerance.
    EXPECT_EQ(std::numeric_limits<double>::infinity(), Calc(L"1/0"));
    // Halves go up: 2.5 gives 3 and -2.5 gives -2. Cutting off the fraction would give 2 for the
    // first.
    EXPECT_EQ(3, CalcAsInt(L"2.5*1"));
    EXPECT_EQ(-2, CalcAsInt(L"-2.5*1"));
}

TEST(KqCalc, ErrorHandlersStillServeTheirExpressions)
{
    // xpcall puts its status before the function's results, so 5 is value 2, 6 is value 3 and the
    // count is 3. After an error the handler's result follows the status: error(3, 0) passes a
    // plain 3, and 3 * 7 = 21. A handler that returns two values has only the first kept, so that
    // count is 2.
    const ValueCase cases[] = {
        {L"select(2, xpcall(function() return 5, 6 end, error))", 5},
        {L"select(3, xpcall(function() return 5, 6 end, error))", 6},
        {L"select('#', xpcall(function() return 5, 6 end, error))", 3},
        {L"(xpcall(function() return 5 end, error) and 1 or 2)", 1},
        {L"(xpcall(error, tostring) and 1 or 2)", 2},
        {L"select(2, xpcall(function() error(3, 0) end, function(e) return e * 7 end))", 21},
        {L"select('#', xpcall(error, function() return 1, 2 end))", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Calc(c.expr)) << c.expr;
}

TEST(KqCalc, FailuresGiveZeroAndPrintTheInterpretersError)
{
    // The list mixes expressions that don't compile, such as 1+ and the empty text, names that
    // lead to no function or value, and valid Lua whose result is no number: 'a' and {}.
    // Lower-case abs fails although ABS is accepted above.
    const wchar_t* failing[] = {L"abs(-3)",        L"round(2.5)", L"",   L"1+",
                                L"unknown_name*2", L"'a'",        L"{}", L"(1,2)"};
    for (const wchar_t* expr : failing)
    {
        // A new capture for each expression, so an error printed for an earlier row can't satisfy
        // the check for this one.
        CapturedStdout out;
        EXPECT_EQ(0.0, Calc(expr)) << expr;
        bool ok = true;
        EXPECT_EQ(0.0, Evaluated(expr, ok)) << expr;
        EXPECT_FALSE(ok) << expr;
        EXPECT_NE(std::string::npos, out.Text().find("Error: ")) << expr;
    }
    // A null expression returns false without touching the output, unlike a failing expression,
    // which sets it to 0.
    double untouched = 7.0;
    EXPECT_FALSE(CalcString(nullptr, untouched));
    EXPECT_EQ(7.0, untouched);
    EXPECT_EQ(0.0, Calc(nullptr));
    EXPECT_EQ(0, CalcAsInt(nullptr));

    CapturedStdout out;
    EXPECT_EQ(0.0, Calc(L"nothing+1"));
    // The output must begin with the status name, followed by the message on the next line. An
    // unknown name is nil in Lua and compiles, so nothing+1 fails only when it runs, hence
    // LUA_ERRRUN.
    EXPECT_EQ(0u, out.Text().find("LUA_ERRRUN\nError: ")) << out.Text();
}

TEST(KqCalc, ExpressionsReachNoFilesBytecodeOrInterpreterInsides)
{
    // Each would succeed with a number if the name were reachable.
    const wchar_t* hostile[] = {
        L"(dofile('x') or 1)",
        L"(loadfile('x') and 1)",
        L"loadstring('return 1')()",
        L"load(function() return nil end) and 1",
        L"#getfenv(0)",
        L"(setfenv(0, {}) and 1)",
        L"#_G",
        L"(debug.getinfo(1) and 1)",
        L"#string.dump(function() end)",
        L"(io.open('x') and 1)",
        L"os.time()",
        L"(require('io') and 1)",
        L"(package.loadlib and 1)",
        L"#(string.find('a', 'a') and 'a')",
        L"(getmetatable('').__index.dump and 1)",
    };
    for (const wchar_t* expr : hostile)
    {
        CapturedStdout out;
        // Starts as true, so the check below passes only if CalcString reports the failure. The
        // value returned doesn't matter here.
        bool ok = true;
        Evaluated(expr, ok);
        EXPECT_FALSE(ok) << expr;
    }
    EXPECT_EQ(3.0, Calc(L"1+2")) << "the interpreter still serves after the attempts";
}

TEST(KqCalc, RunawayAndGreedyExpressionsFailAndTheNextOneWorks)
{
    // The rows need different limits. A pcall inside a loop can swallow an error raised in the
    // inner loop and start again, and return f() is a tail call, which uses up no stack and so
    // doesn't end by overflow. The last two ask for memory: one string of 2^30 bytes and a table
    // of 1e9 entries.
    const wchar_t* runaway[] = {
        // Closing the wrapper's bracket and function to run a statement of its own.
        L"1) end while true do end function this.other() local a=(1",
        L"(function() while true do end end)()",
        L"(function() while true do pcall(function() while true do end end) end end)()",
        L"(function() local function f() return f() end return f() end)()",
        L"coroutine.wrap(function() while true do end end)()",
        L"#string.rep('x', 2^30)",
        L"(function() local t = {} for i = 1, 1e9 do t[i] = i end return 1 end)()",
    };
    for (const wchar_t* expr : runaway)
    {
        CapturedStdout out;
        bool ok = true;
        Evaluated(expr, ok);
        EXPECT_FALSE(ok) << expr;
        // Run after each failure, so a calculator left stuck or out of memory is reported with the
        // expression that caused it.
        EXPECT_EQ(4.0, Calc(L"2*2")) << expr;
    }
}

TEST(KqCalc, LibraryCallsThatRunTooLongFailAndReleaseTheCalculator)
{
    // Not a measure of speed: only a calculator that such expressions keep busy for good reaches this.
    const DWORD kChildLimitMs = 150000;
    // The expressions run in a child process, so a call that doesn't come back costs this test its
    // time limit and doesn't hang the whole test program.
    kqtest::ChildProcess child;
    // The program path is in quotes because its folder may contain spaces. Without a started child
    // there is no exit code to judge, so the test stops.
    ASSERT_TRUE(child.Start(L"\"" + kqtest::ProgramFolder() + L"\\CalcHostileChild.exe\""))
        << "error " << child.StartError();
    EXPECT_EQ(0u, child.WaitForExit(kChildLimitMs))
        << "CalcHostileChild.cpp gives the meaning of its exit code; 259: still busy at the limit";
}

TEST(KqCalc, ExpressionsThatNeedAFreshInterpreterFailAndLeaveTheProcessWhole)
{
    // Each row runs in a process of its own, whose exit code tells whether the calculator ended it; as
    // above, the limit is no measure of speed.
    const DWORD kChildLimitMs = 30000;
    // The child holds the rows and answers 7 for a row number past its last one. Rows can thus be
    // added there without changing a count here.
    const DWORD kNoSuchRow = 7;
    // Ends the loop even if the child doesn't answer 7. The child's last row must stay below this
    // number, or later rows are not run.
    const int kMostRows = 50;
    int row = 0;
    for (; row < kMostRows; ++row)
    {
        kqtest::ChildProcess child;
        ASSERT_TRUE(child.Start(L"\"" + kqtest::ProgramFolder() + L"\\CalcHostileChild.exe\" fresh " +
                                std::to_wstring(row)))
            << "error " << child.StartError();
        const DWORD code = child.WaitForExit(kChildLimitMs);
        // Tested before the expectation below, as 7 marks the end of the rows and is no failure.
        if (code == kNoSuchRow)
            break;
        EXPECT_EQ(0u, code)
            << "fresh row " << row
            << "; CalcHostileChild.cpp gives the meaning of its exit code; 3: the process was "
               "ended; 259: still busy at the limit";
    }
    // If row 0 already gave 7, the loop would end without having checked anything; this makes that
    // a failure.
    EXPECT_GT(row, 0) << "no fresh rows ran";
}

TEST(KqCalc, GlobalsPersistUntilWhatTheyHoldCrowdsTheInterpreter)
{
    // Each flag starts as the opposite of what is expected, so a call that doesn't set it shows up
    // in the checks below.
    bool set = false, kept = false, keptAfterHog = true;
    double beforeFailure = 0, afterFailure = 0, bigKept = 0, afterBig = 0;
    std::string hogPrinted;
    {
        CapturedStdout out; // the failures print their errors
        // The leading 0) closes the wrapper's bracket, which lets the assignment run as a
        // statement of its own. The final (0 opens a bracket for the wrapper's closing one, so the
        // whole text still compiles.
        Evaluated(L"0) KEPT = 5 local z=(0", set);
        beforeFailure = Calc(L"KEPT");
        // An expression that doesn't compile comes between the two reads of KEPT: an ordinary
        // failure must not cost the globals.
        Calc(L"1+");
        afterFailure = Calc(L"KEPT");
        // 12 MB kept by a global leave room enough for the next expression.
        bigKept = Calc(L"(function() BIG = string.rep('x', 12e6) return #BIG end)()");
        afterBig = Evaluated(L"KEPT", kept);
        // Memory filled and kept by a global leaves no room for the next expression: a fresh interpreter,
        // which knows no globals, serves it.
        Calc(L"0) HOG = {} local s = string.rep('x', 2^16) for i = 1, 1e9 do HOG[i] = s .. i end local z=(0");
        // Read before the next call, so that the memory error looked for below must come from
        // filling HOG. Every s .. i is a different string of more than 65536 characters; Lua could
        // share equal strings, and memory would then fill far more slowly.
        hogPrinted = out.Text();
        // In a fresh interpreter KEPT is nil, which is no number, so the lookup must fail.
        Evaluated(L"KEPT", keptAfterHog);
    }
    EXPECT_TRUE(set);
    EXPECT_EQ(5.0, beforeFailure);
    EXPECT_EQ(5.0, afterFailure);
    EXPECT_EQ(12e6, bigKept);
    EXPECT_TRUE(kept);
    EXPECT_EQ(5.0, afterBig);
    EXPECT_NE(std::string::npos, hogPrinted.find("Error: not enough memory")) << hogPrinted;
    EXPECT_FALSE(keptAfterHog);
    EXPECT_EQ(42.0, Calc(L"6*7"));
}

TEST(KqCalc, StackIsRestoredAfterManyFailures)
{
    CapturedStdout out; // the failures print their errors
    // Odd rounds fail while running and even ones while compiling, so both error paths are
    // covered. With 100000 rounds, even a single value left on the interpreter's stack per failure
    // adds up.
    for (int i = 0; i < 100000; ++i)
    {
        double value = 1.0;
        ASSERT_FALSE(CalcString(i % 2 ? L"nothing+1" : L"1+", value)) << i;
    }
    EXPECT_EQ(42.0, Calc(L"6*7"));
}

TEST(KqCalc, SeveralThreadsAtOnce)
{
    const int kThreads = 8;
    const int kRounds = 1500;
    // Threads add to this count instead of using test macros, and several may do so at once, hence
    // the atomic.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        // t is captured by value because the loop changes it while the threads run. wrong can be a
        // reference since the threads are joined before it goes out of scope.
        threads.emplace_back(
            [t, &wrong]
            {
                for (int i = 0; i < kRounds; ++i)
                {
                    // Thread 3 in round 20 must get 3 * 1000 + 20 = 3020, so a result that belongs
                    // to another thread's expression shows up. sqrt(0) adds nothing to the sum but
                    // makes the text need a function call.
                    const std::wstring expr =
                        std::to_wstring(t) + L"*1000+" + std::to_wstring(i) + L"+sqrt(0)";
                    double value = -1.0;
                    if (!CalcString(expr.c_str(), value) || value != t * 1000 + i)
                        ++wrong;
                    if (Calc(std::to_wstring(i).c_str()) != i) // the numeric shortcut, without the lock
                        ++wrong;
                }
            });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, wrong.load());
}

TEST(KqCalc, SeededMutationsOfExpressionsNeverBreakTheCalculator)
{
    const std::wstring seeds[] = {L"2*sqrt(H)+max(a,b)", L"sin(pi/2)+asin(1)", L"(1+2)*3^2-fmod(7,3)",
                                  L"floor(2.7)+ceil(2.1)/ABS(-3)", L"math.max(1,2)+_pi"};
    const wchar_t alphabet[] = L"()[]{}+-*/^%#.,;:='\"\\ 0123456789abceinostx_\n\x4E2D";
    // The fixed seed repeats the same expressions on every run. Taking remainders of the raw
    // numbers keeps them equal across standard libraries, which a distribution object would not
    // promise.
    std::mt19937 random(20261229);
    CapturedStdout out;
    for (int round = 0; round < 3000; ++round)
    {
        std::wstring expr = seeds[random() % std::size(seeds)];
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e)
        {
            // The position may equal the length: an insertion then appends, while erasing and
            // replacing have nothing to act on and skip. An empty text allows only insertion.
            const size_t at = expr.empty() ? 0 : random() % (expr.size() + 1);
            // The - 1 leaves out the literal's terminating null, which would cut the expression
            // short when it is passed on as a C string.
            const wchar_t c = alphabet[random() % (std::size(alphabet) - 1)];
            switch (random() % 3)
            {
            case 0:
                expr.insert(at, 1, c);
                break;
            case 1:
                if (at < expr.size())
                    expr.erase(at, 1);
                break;
            default:
                if (at < expr.size())
                    expr[at] = c;
                break;
            }
        }
        double value = 0.0;
        // The result is ignored, since a mutated expression may well be valid. What counts is that
        // the calls return and that the last check still gets 10.
        CalcString(expr.c_str(), value);
        Calc(expr.c_str());
    }
    EXPECT_EQ(10.0, Calc(L"2*5"));
}
