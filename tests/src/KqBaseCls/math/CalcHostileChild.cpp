// The program that the calculator test starts, so that a calculator kept busy ends with the test's time
// limit for the child instead of hanging the test, and a calculator that ends the process shows in the
// child's exit code. It evaluates hostile expressions (library functions that work long inside C, error
// handlers that loop, tables of colliding keys, memory filled and kept in globals, and their
// combinations), each of which must fail with the interpreter's error on the standard output, and checks
// that the calculator then serves normally and that a calculation on another thread gets through while
// such an expression runs.
//   CalcHostileChild.exe          all the rows below in one process, then the calculation on two threads
//   CalcHostileChild.exe fresh N  only fresh row N, in a process of its own
// Exit code 0 when all of that holds, also when the process then ends and unloads the library; otherwise
// one of the codes below (for a hostile expression, the code plus its index in its table), after a line
// on the standard error.
#include <KqBaseCls/math/KqCalc.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <thread>
#include <vector>

namespace
{
const int kExitNoPipe = 2;
// 3 is left to the run time's end of a process whose exception nobody caught.
const int kExitWaitedCalculationFailed = 4;
const int kExitBusyCalculationSucceeded = 5;
const int kExitNormalExpressionFailed = 6;
const int kExitNoSuchRow = 7;
const int kExitKeeperFailed = 8;
const int kExitHostileDidNotFail = 100;
const int kExitFreshDidNotFail = 200;

const char kTooLong[] = "expression runs too long";
const char kTooMany[] = "too many repetitions";
const char kNoMemory[] = "not enough memory";
const char kAnyError[] = "";

struct Hostile
{
    const wchar_t* expr;
    /// What the error message says, somewhere after "Error: ".
    const char* says;
};

const Hostile kHostile[] = {
    {L"#string.rep('', 2147483647)", kTooMany},
    {L"#string.rep('x', 2147483647)", kTooMany},
    {L"#string.rep('abc', 1e300)", kTooMany},
    // The interpreter's own conversion would make this count negative and answer an empty text.
    {L"#string.rep('', 1e300)", kTooMany},
    {L"#('ab'):rep(2^30)", kTooMany},
    {L"(function() for i = 1, 1e9 do string.rep('', 2147483647) end end)()", kTooMany},
    {L"(function() for i = 1, 1e9 do string.rep('', 5e7) end end)()", kTooLong},
    {L"(function() local s for i = 1, 1e9 do s = string.rep('ab', 1e6) end return #s end)()", kTooLong},
    // Each text new, so that the time runs out while the library function allocates.
    {L"(function() local s for i = 1, 1e9 do s = string.rep('ab' .. i, 1e5) end return #s end)()", kTooLong},
    // The interpreter of old hashed a long text from a sample of its characters; the eight digits after
    // the first 'a' lay outside the sample, so all these texts shared one chain of its text table.
    {L"(function() local pad, t = string.rep('a', 1015), {} "
     L"for i = 1, 1e9 do t[i] = 'a' .. string.format('%08d', i) .. pad end end)()",
     kAnyError},
    // Made again and again, the first of them was found at the end of that chain, with nothing allocated.
    {L"(function() local pad, t = string.rep('a', 1015), {} "
     L"for i = 1, 5000 do t[i] = 'a' .. string.format('%08d', i) .. pad end "
     L"for i = 1, 1e9 do local s = 'a' .. '00000001' .. pad end end)()",
     kTooLong},
    {L"#(string.find(string.rep('a', 40), string.rep('a*', 40) .. 'b') or '')", kAnyError},
    {L"#(('a'):rep(40):match(('a*'):rep(40) .. 'b') or '')", kAnyError},
    {L"(function() for i = 1, 1e9 do string.format('%99.99f', 1e308) end end)()", kTooLong},
    {L"(function() local t = {} for i = 1, 1e5 do t[i] = '' end for j = 1, 1e9 do table.concat(t) end end)()",
     kTooLong},
    {L"(function() local t = {} for i = 1, 1e6 do t[i] = -i end for j = 1, 1e9 do table.sort(t) end end)()",
     kTooLong},

    // Error handlers that loop, after errors of every kind: the handler runs where no hook reached it.
    {L"0) xpcall(error, function() while true do end end) local z=(0", kTooLong},
    {L"xpcall(function() while true do end end, function() while true do end end)", kTooLong},
    {L"xpcall(function() for i = 1, 1e9 do string.rep('', 5e7) end end, function() while true do end end)",
     kTooLong},
    {L"xpcall(function() local t = {} for i = 1, 1e9 do t[i] = {} end end, function() while true do end end)",
     kAnyError},
    {L"xpcall(error, function() return xpcall(error, function() while true do end end) end)", kTooLong},
    {L"select(2, pcall(xpcall, error, function() while true do end end))", kTooLong},
    {L"coroutine.wrap(function() return xpcall(error, function() while true do end end) end)()", kTooLong},
    {L"coroutine.wrap(function() xpcall(coroutine.yield, function() while true do end end) end)()",
     kAnyError},
    {L"setmetatable({}, {__index = function() return xpcall(error, function() while true do end end) end}).x",
     kTooLong},
    {L"xpcall(error, function() return pcall(function() while true do end end) end)", kTooLong},

    // Keys whose hashes collide, kept in globals over several evaluations: strings that differ only in
    // every first and second of three characters, which the interpreter of old skipped when it hashed.
    {L"(function() S = S or {} for i = 1, 1e9 do SN = (SN or 0) + 1 local h = string.format('%08x', SN) "
     L"S['x' .. h:sub(1, 2) .. 'x' .. h:sub(3, 4) .. 'x' .. h:sub(5, 6) .. 'x' .. h:sub(7, 8) .. "
     L"string.rep('y', 52)] = true end end)()",
     kAnyError},
    // ... and numbers whose two halves add up to the same sum.
    {L"(function() N = N or {} for i = 1, 1e9 do NN = (NN or 0) + 1 "
     L"N[1 + NN / 2^20 + (2^20 - NN) / 2^52] = true end end)()",
     kAnyError},
    {L"(function() N = N or {} for i = 1, 1e9 do NN = (NN or 0) + 1 "
     L"N[1 + NN / 2^20 + (2^20 - NN) / 2^52] = true end end)()",
     kAnyError},

    // Memory filled and kept in a global, alone and with the other classes. Small tables fill it slowly,
    // so that a busy machine may see these end by the time limit instead.
    {L"0) HOG = {} for i = 1, 1e9 do HOG[i] = {} end local z=(0", kAnyError},
    {L"0) HOG = {} local s = string.rep('x', 2^16) for i = 1, 1e9 do HOG[i] = s .. i end local z=(0",
     kNoMemory},
    {L"0) HOG = {} local s = string.rep('x', 2^16) for i = 1, 1e9 do HOG[i] = s .. i end local z=(0",
     kNoMemory},
    {L"0) HOG = {} xpcall(function() for i = 1, 1e9 do HOG[i] = {} end end, "
     L"function() while true do end end) local z=(0",
     kAnyError},
    {L"0) HOG = {} pcall(function() for i = 1, 1e9 do HOG[i] = {} end end) "
     L"xpcall(error, function() while true do end end) local z=(0",
     kTooLong},
    {L"0) HOG = {} pcall(function() for i = 1, 1e9 do HOG[i] = {} end end) while true do end local z=(0",
     kTooLong},
    {L"0) HOG = coroutine.create(function() local t = {} for i = 1, 1e9 do t[i] = {} end end) "
     L"coroutine.resume(HOG) while true do string.rep('', 1e6) end local z=(0",
     kTooLong},
    {L"1) end this = nil HOG = {} local s = string.rep('x', 2^16) for i = 1, 1e9 do HOG[i] = s .. i end "
     L"function kq_x() local y=(1",
     kNoMemory},
};

/// Expressions that fill the memory, keep it in a global and succeed.
const wchar_t* const kKeepers[] = {
    L"(function() HOG = {} local s = string.rep('x', 2^20) pcall(function() for i = 1, 1e9 do HOG[i] = s .. "
    L"i end end) "
    L"return 1 end)()",
    L"(function() HOG = {} local t, s = HOG, string.rep('x', 2^16) for i = 1, 1e9 do "
    L"if not pcall(function() t[#t + 1] = s .. i end) then return 1 end end end)()",
};

/// The expression that ends the chunk, sets the global `this` to nil and defines `count` globals before
/// it does `tail`, so that the engine's restore of `this` after the chunk finds the global table full.
std::wstring ThisRestoredAfter(int count, const std::wstring& tail)
{
    std::wstring expr = L"1) end this = nil";
    for (int i = 1; i <= count; ++i)
        expr += L" g" + std::to_wstring(i) + L" = 1";
    return expr + L" " + tail + L" function kq_x() local y=(1";
}

/// Rows that depend on the state of a fresh interpreter, each run in a process of its own and also in
/// the row sequence.
std::vector<Hostile> FreshRows()
{
    static const std::wstring kRestores[] = {
        ThisRestoredAfter(38, L"while true do string.rep('', 1e6) end"),
        ThisRestoredAfter(102, L"while true do string.rep('', 1e6) end"),
        ThisRestoredAfter(38, L"HOG = {} for i = 1, 1e9 do HOG[i] = {} end"),
        ThisRestoredAfter(102, L"HOG = {} for i = 1, 1e9 do HOG[i] = {} end"),
    };
    std::vector<Hostile> rows;
    for (const std::wstring& expr : kRestores)
        rows.push_back({expr.c_str(), kAnyError});
    // 8192 sums, 32 numbers each: spread over a table of 2^18 slots, they all meet in one chain when the
    // table grows to 2^19, where the interpreter of old reinserted them one after the other.
    rows.push_back({L"(function() local t = {} for j = 0, 8191 do for a = 0, 31 do "
                    L"t[2^20 + a + (j * 524287 - 1093664768 - a) % 2^32 / 2^32] = true end end "
                    L"t[0.5] = true while true do end end)()",
                    kTooLong});
    rows.push_back({L"0) HOG = {} for i = 1, 1e9 do HOG[i] = {} end local z=(0", kAnyError});
    rows.push_back(
        {L"0) HOG = {} local s = string.rep('x', 2^16) for i = 1, 1e9 do HOG[i] = s .. i end local z=(0",
         kNoMemory});
    return rows;
}

/// The standard output as a pipe that this program reads itself.
class StdoutPipe
{
public:
    StdoutPipe()
    {
        const unsigned kPipeBytes = 1 << 20;
        std::fflush(stdout);
        if (_pipe(m_fds, kPipeBytes, _O_BINARY) != 0)
            return;
        m_savedFd = _dup(_fileno(stdout));
        _dup2(m_fds[1], _fileno(stdout));
    }
    ~StdoutPipe()
    {
        if (m_savedFd < 0)
            return;
        std::fflush(stdout);
        _dup2(m_savedFd, _fileno(stdout));
        _close(m_savedFd);
        _close(m_fds[0]);
        _close(m_fds[1]);
    }
    StdoutPipe(const StdoutPipe&) = delete;
    StdoutPipe& operator=(const StdoutPipe&) = delete;

    bool IsOpen() const { return m_savedFd >= 0; }

    /// Waits until `marker` has been written, and returns everything written before it since the last call.
    std::string ReadUpTo(const std::string& marker)
    {
        std::string text;
        char buffer[4096];
        size_t end = std::string::npos;
        while ((end = m_pending.find(marker)) == std::string::npos)
        {
            const int got = _read(m_fds[0], buffer, sizeof buffer);
            if (got <= 0)
                return m_pending;
            m_pending.append(buffer, static_cast<size_t>(got));
        }
        text = m_pending.substr(0, end);
        m_pending.erase(0, end + marker.size());
        return text;
    }

    /// Everything written since the last read.
    std::string ReadAll()
    {
        const char kEnd[] = "#end-of-output#";
        std::printf("%s", kEnd);
        std::fflush(stdout);
        return ReadUpTo(kEnd);
    }

private:
    int m_fds[2] = {-1, -1};
    int m_savedFd = -1;
    std::string m_pending;
};

bool FailsWithTheInterpretersError(const Hostile& row, StdoutPipe& out)
{
    double value = 0.0;
    const bool succeeded = kqcommon::CalcString(row.expr, value);
    const std::string printed = out.ReadAll();
    const size_t error = printed.find("Error: ");
    const bool failed =
        !succeeded && error != std::string::npos && printed.find(row.says, error) != std::string::npos;
    if (!failed)
        std::fprintf(stderr, "CalcHostileChild: printed %s\n", printed.c_str());
    return failed;
}

bool EvaluatesNormally()
{
    double value = 0.0;
    return kqcommon::CalcString(L"6*7", value) && value == 42.0;
}

int Fail(int code, const wchar_t* what)
{
    std::fwprintf(stderr, L"CalcHostileChild: exit code %d: %ls\n", code, what);
    return code;
}

/// Each row fails with the interpreter's error, and a plain expression evaluates after it.
int RunRows(const Hostile* rows, size_t count, int failCode, StdoutPipe& out)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (!FailsWithTheInterpretersError(rows[i], out))
            return Fail(failCode + static_cast<int>(i), rows[i].expr);
        if (!EvaluatesNormally())
            return Fail(kExitNormalExpressionFailed, rows[i].expr);
    }
    return 0;
}

int RunFreshRow(const wchar_t* index, StdoutPipe& out)
{
    const std::vector<Hostile> rows = FreshRows();
    const size_t row = std::wcstoul(index, nullptr, 10);
    if (row >= rows.size())
        return kExitNoSuchRow;
    return RunRows(&rows[row], 1, kExitFreshDidNotFail + static_cast<int>(row), out);
}

int RunAllRows(StdoutPipe& out)
{
    if (const int failed = RunRows(kHostile, std::size(kHostile), kExitHostileDidNotFail, out))
        return failed;
    const std::vector<Hostile> fresh = FreshRows();
    if (const int failed = RunRows(fresh.data(), fresh.size(), kExitFreshDidNotFail, out))
        return failed;
    for (const wchar_t* keeper : kKeepers)
    {
        double value = 0.0;
        if (!kqcommon::CalcString(keeper, value) || value != 1.0)
            return Fail(kExitKeeperFailed, keeper);
        out.ReadAll();
        if (!EvaluatesNormally())
            return Fail(kExitNormalExpressionFailed, keeper);
    }

    // Once the busy expression has printed its marker it runs inside the calculator, so the calculation
    // below has to wait for the calculator until that expression is ended.
    const char kBusy[] = "#busy#";
    bool busySucceeded = true;
    std::thread busy(
        [&busySucceeded]
        {
            double value = 0.0;
            busySucceeded = kqcommon::CalcString(
                L"(function() trace('#busy#') while true do string.rep('ab', 1e6) end end)()", value);
        });
    out.ReadUpTo(kBusy);
    const bool waitedCalculationWorked = EvaluatesNormally();
    busy.join();
    if (!waitedCalculationWorked)
        return Fail(kExitWaitedCalculationFailed, L"the calculation that waited for the busy one");
    if (busySucceeded || out.ReadAll().find("Error: ") == std::string::npos)
        return Fail(kExitBusyCalculationSucceeded,
                    L"the busy calculation did not fail with the interpreter error");
    return 0;
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    StdoutPipe out;
    if (!out.IsOpen())
        return Fail(kExitNoPipe, L"no pipe for the standard output");
    if (argc == 3 && std::wcscmp(argv[1], L"fresh") == 0)
        return RunFreshRow(argv[2], out);
    return RunAllRows(out);
}
