// Diagnostic lines: what a line holds, where it goes, and that lines of many threads stay whole.
#include <KqError.h>

#include <ChildProcess.h>

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Capture takes the lock for each line it adds. The tests read the lines without it, so they must
// do so only when no other thread is still printing.
struct Captured
{
    std::mutex lock;
    std::vector<std::wstring> lines;
};

// The context is the Captured object that was registered together with this function. The line is
// copied into a string of its own, so the pointer need not outlive the call.
void Capture(const wchar_t* line, void* context)
{
    auto* captured = static_cast<Captured*>(context);
    std::lock_guard<std::mutex> guard(captured->lock);
    captured->lines.push_back(line);
}

// GetTempPathW returns a path ending in a backslash, so the name is appended directly. Deleting a
// leftover file lets the tests compare the whole content; a failed delete, as when there is no
// such file, is ignored.
std::wstring TempFile(const wchar_t* name)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    std::wstring path = std::wstring(folder) + name;
    DeleteFileW(path.c_str());
    return path;
}

// Binary mode keeps each "\r\n" as written. A character of code page 936 takes one or two bytes
// and becomes one wide character, so a buffer of as many characters as bytes suffices and is then
// cut to the converted count. A missing file reads as empty text.
std::wstring ReadAnsiFile(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(936, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                                    static_cast<int>(text.size())));
    return text;
}

// The size test must come first: the sizes are unsigned, and a tail longer than the text would
// make the difference wrap to a huge offset.
bool EndsWith(const std::wstring& text, const std::wstring& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Installs a capturing sink and a log file for one test, and restores the defaults afterwards.
class KqErrorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_log = TempFile(L"KqErrorTest.log");
        KQERROR::SetLogFile(m_log.c_str());
        KQERROR::SetPrintSink(Capture, &m_captured);
    }
    // The sink holds the address of m_captured, which dies with the fixture, so it has to be
    // removed before the test ends.
    void TearDown() override
    {
        KQERROR::SetPrintSink(nullptr, nullptr);
        KQERROR::SetLogFile(nullptr);
        DeleteFileW(m_log.c_str());
    }

    std::wstring m_log;
    Captured m_captured;
};
} // namespace

TEST(KqErrorDefaults, LogFileBesideTheExecutable)
{
    // A plain TEST without the fixture, so no SetUp has replaced the log file. After a fixture
    // test it relies on TearDown having restored the default.
    EXPECT_EQ(kqtest::ProgramFolder() + L"\\KqError.log", KQERROR::GetLogFile());
}

TEST_F(KqErrorTest, LineHoldsCodeStyleAndTextInFileAndSink)
{
    EXPECT_EQ(1, KQERROR::PrintInfo(L"CKQSafeFileCtrl::CheckFileIsNormal 错误：文件被其他程序打开!", 10000));
    EXPECT_EQ(1, KQERROR::PrintInfo(L"异常处理开始", 1002, 0));
    EXPECT_EQ(1, KQERROR::PrintInfo(L"磁盘已满", 1, KQERROR::ErrorStyle_Error));
    EXPECT_EQ(1, KQERROR::PrintInfo(nullptr, 10, 77));

    ASSERT_EQ(4u, m_captured.lines.size());
    // Only the end is compared, since the front of the line holds the process id, which differs
    // from run to run.
    EXPECT_TRUE(EndsWith(m_captured.lines[0],
                         L"] 信息 10000: CKQSafeFileCtrl::CheckFileIsNormal 错误：文件被其他程序打开!"))
        << m_captured.lines[0];
    EXPECT_TRUE(EndsWith(m_captured.lines[1], L"] 信息 1002: 异常处理开始"));
    EXPECT_TRUE(EndsWith(m_captured.lines[2], L"] 错误 1: 磁盘已满"));
    EXPECT_TRUE(EndsWith(m_captured.lines[3], L"] 信息 10: "))
        << "no text, and an unknown style is information";
    const std::wstring stamp = L"[" + std::to_wstring(GetCurrentProcessId()) + L":";
    EXPECT_NE(std::wstring::npos, m_captured.lines[0].find(stamp));

    std::wstring expected;
    for (const std::wstring& line : m_captured.lines)
        expected += line + L"\r\n";
    // The exact comparison works because SetUp deleted any earlier log, so the file holds just
    // these four lines.
    EXPECT_EQ(expected, ReadAnsiFile(m_log)) << "the file holds the same lines in code page 936";
}

TEST_F(KqErrorTest, NoFileOrAnUnwritableFile)
{
    KQERROR::SetLogFile(L"");
    EXPECT_TRUE(KQERROR::GetLogFile().empty());
    EXPECT_EQ(1, KQERROR::PrintInfo(L"nowhere", 1));
    // The path set in SetUp has no file either: setting a log file does not create it, only
    // printing does.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(m_log.c_str()));

    const std::wstring unwritable = TempFile(L"no such folder\\KqError.log");
    KQERROR::SetLogFile(unwritable.c_str());
    // The folder does not exist, so the file cannot be opened and the result is 0 instead of 1.
    EXPECT_EQ(0, KQERROR::PrintInfo(L"lost", 1));
    ASSERT_EQ(2u, m_captured.lines.size());
    EXPECT_TRUE(EndsWith(m_captured.lines[1], L"lost")) << "the sink still hears of it";
}

TEST_F(KqErrorTest, SinkThatPrintsDoesNotRecurse)
{
    // Static because the sink is a plain function pointer, and a lambda converts to one only if it
    // captures nothing. The reset below keeps the count right when the test is repeated in one
    // process.
    static int calls = 0;
    calls = 0;
    KQERROR::SetPrintSink(
        [](const wchar_t*, void*)
        {
            ++calls;
            KQERROR::PrintInfo(L"from the sink", 1);
        },
        nullptr);
    KQERROR::PrintInfo(L"outer", 1);
    // The nested line reaches the file but not the sink; if it did, the sink would call itself
    // without end.
    EXPECT_EQ(1, calls);
    const std::wstring file = ReadAnsiFile(m_log);
    EXPECT_NE(std::wstring::npos, file.find(L"outer"));
    EXPECT_NE(std::wstring::npos, file.find(L"from the sink"));
}

TEST_F(KqErrorTest, LinesOfManyThreadsStayWhole)
{
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [t]
            {
                for (int i = 0; i < kLines; ++i)
                    KQERROR::PrintInfo((L"线程" + std::to_wstring(t) + L" 行" + std::to_wstring(i)).c_str(),
                                       1);
            });
    // All threads must have finished before the captured lines and the file are read, since
    // neither read takes a lock.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(static_cast<std::size_t>(kThreads * kLines), m_captured.lines.size());
    const std::wstring file = ReadAnsiFile(m_log);
    std::size_t lines = 0, start = 0;
    // Each step moves past the two characters of a line end. Lines mixed into each other would
    // break the pattern or the count of 8 * 200 = 1600, and a partial last line would leave start
    // short of the file's size.
    for (std::size_t end; (end = file.find(L"\r\n", start)) != std::wstring::npos; start = end + 2, ++lines)
        EXPECT_NE(std::wstring::npos, file.substr(start, end - start).find(L"] 信息 1: 线程"));
    EXPECT_EQ(static_cast<std::size_t>(kThreads * kLines), lines);
    EXPECT_EQ(file.size(), start) << "nothing after the last line end";
}
