// The program that the calculator test starts, so that a calculator kept busy ends with the test's time
// limit for the child instead of hanging the test. It evaluates expressions whose work lies inside the
// interpreter's library functions, each of which must fail with the interpreter's error on the standard
// output, and checks that the calculator then serves normally and that a calculation on another thread
// gets through while such an expression runs.
//   CalcHostileChild.exe
// Exit code 0 when all of that holds; otherwise one of the codes below (for a hostile expression, the
// code plus its index in the table), after a line on the standard error.
#include <KqBaseCls/math/KqCalc.h>

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <thread>

namespace
{
const int kExitNoPipe = 2;
const int kExitNormalExpressionFailed = 3;
const int kExitWaitedCalculationFailed = 4;
const int kExitBusyCalculationSucceeded = 5;
const int kExitHostileDidNotFail = 100;

const wchar_t* const kHostile[] = {
    L"#string.rep('', 2147483647)",
    L"#string.rep('x', 2147483647)",
    L"#string.rep('abc', 1e300)",
    L"#('ab'):rep(2^30)",
    L"(function() for i = 1, 1e9 do string.rep('', 2147483647) end end)()",
    L"(function() for i = 1, 1e9 do string.rep('', 5e7) end end)()",
    L"(function() local s for i = 1, 1e9 do s = string.rep('ab', 1e6) end return #s end)()",
    // The interpreter hashes a long text from a sample of its characters; the eight digits after the
    // first 'a' lie outside the sample, so all these texts share one chain of the interpreter's text table.
    L"(function() local pad, t = string.rep('a', 1015), {} "
    L"for i = 1, 1e9 do t[i] = 'a' .. string.format('%08d', i) .. pad end end)()",
    // Made again and again, the first of them is found at the end of that chain, with nothing allocated.
    L"(function() local pad, t = string.rep('a', 1015), {} "
    L"for i = 1, 5000 do t[i] = 'a' .. string.format('%08d', i) .. pad end "
    L"for i = 1, 1e9 do local s = 'a' .. '00000001' .. pad end end)()",
    L"#(string.find(string.rep('a', 40), string.rep('a*', 40) .. 'b') or '')",
    L"#(('a'):rep(40):match(('a*'):rep(40) .. 'b') or '')",
    L"(function() for i = 1, 1e9 do string.format('%99.99f', 1e308) end end)()",
    L"(function() local t = {} for i = 1, 1e5 do t[i] = '' end for j = 1, 1e9 do table.concat(t) end end)()",
    L"(function() local t = {} for i = 1, 1e6 do t[i] = -i end for j = 1, 1e9 do table.sort(t) end end)()",
};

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

bool FailsWithTheInterpretersError(const wchar_t* expr, StdoutPipe& out)
{
    double value = 0.0;
    const bool succeeded = kqcommon::CalcString(expr, value);
    return !succeeded && out.ReadAll().find("Error: ") != std::string::npos;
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
} // namespace

int wmain()
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    StdoutPipe out;
    if (!out.IsOpen())
        return Fail(kExitNoPipe, L"no pipe for the standard output");
    for (int i = 0; i < static_cast<int>(std::size(kHostile)); ++i)
    {
        if (!FailsWithTheInterpretersError(kHostile[i], out))
            return Fail(kExitHostileDidNotFail + i, kHostile[i]);
        if (!EvaluatesNormally())
            return Fail(kExitNormalExpressionFailed, kHostile[i]);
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
