// The application object, message boxes, threads, the profile and a whole framework program.
#include <afxwin.h>
#include <gtest/gtest.h>
#include <UiTest.h>
#include <atomic>
#include <string>

namespace
{
// Built before main runs, so AfxGetApp and AfxGetThread already find it when the tests start. The
// tests below share it, and those that change its fields put them back.
CWinApp theApp(L"框架测试");

/// The INI file of the application's profile, as the system resolves it (the Windows folder).
std::wstring ProfilePath()
{
    wchar_t folder[MAX_PATH] = {};
    ::GetWindowsDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\" + theApp.m_pszProfileName;
}
} // namespace

// The application name comes from the constructor, while the executable and profile names follow
// the program's file name, so the test binary has to be called AfxAppTest.
TEST(AfxApp, TheApplicationIsTheMainThreadsObject)
{
    EXPECT_EQ(&theApp, AfxGetApp());
    EXPECT_EQ(&theApp, AfxGetThread());
    EXPECT_EQ(CString(L"框架测试"), CString(theApp.m_pszAppName));
    EXPECT_EQ(CString(L"AfxAppTest"), CString(theApp.m_pszExeName));
    EXPECT_EQ(CString(L"AfxAppTest.INI"), CString(theApp.m_pszProfileName));
}

TEST(AfxApp, ProfileInTheIniFile)
{
    const wchar_t* section = L"窗口位置";
    ASSERT_TRUE(theApp.WriteProfileInt(section, L"PosX", -25));
    ASSERT_TRUE(theApp.WriteProfileString(section, L"Title", L"钢结构"));
    const std::wstring path = ProfilePath();
    // Reading with the system call checks what really is in the file; a matching mistake in the
    // writer and reader of theApp would otherwise cancel out. The call returns an unsigned number,
    // and the cast turns it back into -25.
    EXPECT_EQ(-25, static_cast<int>(::GetPrivateProfileIntW(section, L"PosX", 0, path.c_str())));
    wchar_t read[64] = {};
    ::GetPrivateProfileStringW(section, L"Title", L"", read, 64, path.c_str());
    EXPECT_STREQ(L"钢结构", read);

    EXPECT_EQ(-25, static_cast<int>(theApp.GetProfileInt(section, L"PosX", 0)));
    EXPECT_EQ(7u, theApp.GetProfileInt(section, L"Missing", 7));
    EXPECT_EQ(CString(L"钢结构"), theApp.GetProfileString(section, L"Title"));
    EXPECT_EQ(CString(L"默认"), theApp.GetProfileString(section, L"Missing", L"默认"));
    // A value longer than any first guess of a buffer comes back whole.
    const CString longValue(L'楼', 3000);
    ASSERT_TRUE(theApp.WriteProfileString(section, L"Long", longValue));
    EXPECT_EQ(longValue, theApp.GetProfileString(section, L"Long"));

    // A null entry name removes the whole section, so the title is gone and the test leaves none
    // of its values behind.
    ASSERT_TRUE(theApp.WriteProfileString(section, nullptr, nullptr));
    EXPECT_EQ(CString(), theApp.GetProfileString(section, L"Title"));
}

TEST(AfxApp, ProfileInTheRegistryAfterSetRegistryKey)
{
    // SetRegistryKey switches theApp from the INI file to the registry. The profile name is kept
    // so that the end of the test can switch back; ProfilePath also builds on it.
    const LPCTSTR savedProfile = theApp.m_pszProfileName;
    theApp.SetRegistryKey(L"KqBaseTests");
    ASSERT_TRUE(theApp.WriteProfileInt(L"Layout", L"SizeX", 640));
    ASSERT_TRUE(theApp.WriteProfileString(L"Layout", L"Name", L"结构设计"));

    // Read back with the system, under HKCU\Software\<key>\<application name>\<section>.
    const std::wstring key = L"Software\\KqBaseTests\\框架测试\\Layout";
    DWORD value = 0;
    DWORD size = sizeof(value);
    // The RRF flag makes the read fail for any other value type, so this also checks that the
    // number was stored as a DWORD.
    ASSERT_EQ(ERROR_SUCCESS, ::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"SizeX", RRF_RT_REG_DWORD,
                                            nullptr, &value, &size));
    EXPECT_EQ(640u, value);
    wchar_t text[64] = {};
    // The size is in bytes and is both input and output; after the first read it describes the
    // DWORD, so it must be set to the new buffer.
    size = sizeof(text);
    ASSERT_EQ(ERROR_SUCCESS,
              ::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Name", RRF_RT_REG_SZ, nullptr, text, &size));
    EXPECT_STREQ(L"结构设计", text);

    EXPECT_EQ(640u, theApp.GetProfileInt(L"Layout", L"SizeX", 0));
    EXPECT_EQ(CString(L"结构设计"), theApp.GetProfileString(L"Layout", L"Name"));
    EXPECT_EQ(CString(L"无"), theApp.GetProfileString(L"Nowhere", L"Name", L"无"));
    // A null value deletes just this entry, so the next read falls back to its default.
    ASSERT_TRUE(theApp.WriteProfileString(L"Layout", L"Name", nullptr));
    EXPECT_EQ(CString(L"删"), theApp.GetProfileString(L"Layout", L"Name", L"删"));
    EXPECT_TRUE(theApp.WriteProfileString(L"Layout", nullptr, nullptr));
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\KqBaseTests");

    theApp.m_pszRegistryKey = nullptr;
    theApp.m_pszProfileName = savedProfile;
}

TEST(AfxApp, MessageBoxesAreOwnedByTheMainWindowAndReturnTheButton)
{
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), L"主窗口", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                              nullptr, nullptr));
    // AfxMessageBox takes its owner from the main window, which is why the handle of `main` is
    // expected in the boxes seen.
    theApp.m_pMainWnd = &main;
    {
        // The watcher answers the boxes opened during its life with the given button, so the modal
        // calls return without a user.
        kqtest::MessageBoxWatcher boxes(IDNO);
        EXPECT_EQ(IDNO, AfxMessageBox(L"删除这一层吗？", MB_YESNO));
        // The number is a string resource ID; its text has to be in the test's string table and is
        // compared below.
        EXPECT_EQ(IDNO, AfxMessageBox(500, MB_YESNO));
        ASSERT_EQ(2u, boxes.Count());
        const auto seen = boxes.Boxes();
        EXPECT_EQ(L"删除这一层吗？", seen[0].text);
        EXPECT_EQ(L"框架测试", seen[0].caption);
        EXPECT_EQ(main.m_hWnd, seen[0].owner);
        EXPECT_EQ(L"保存对工程的修改吗？", seen[1].text);
    }
    // The core's exceptions report through the same box.
    {
        kqtest::MessageBoxWatcher boxes;
        CFileException error(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, L"C:\\工程\\缺失.dat");
        EXPECT_EQ(IDOK, error.ReportError());
        ASSERT_EQ(1u, boxes.Count());
        EXPECT_EQ(main.m_hWnd, boxes.Boxes()[0].owner);
        EXPECT_NE(std::wstring::npos, boxes.Boxes()[0].text.find(L"缺失.dat"));
    }
    // theApp outlives the local window, so the pointer is cleared before the window goes away.
    theApp.m_pMainWnd = nullptr;
    main.DestroyWindow();
}

namespace
{
struct WorkerData
{
    // Atomic because the worker counts while the test thread exists beside it. The plain pointer
    // below needs no lock, as the test reads it only after the thread has ended.
    std::atomic<int> runs{0};
    CWinThread* seenThread = nullptr;
    // A manual-reset event that starts unsignalled, so waiting on it does not consume the signal.
    HANDLE done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

// The return value becomes the exit code of the thread, which the test reads back as 5.
UINT AFX_CDECL Worker(LPVOID parameter)
{
    auto* data = static_cast<WorkerData*>(parameter);
    data->seenThread = AfxGetThread();
    ++data->runs;
    ::SetEvent(data->done);
    return 5;
}

// A bound on each wait, so that a thread that never ends fails the test instead of hanging it.
constexpr DWORD kWaitMs = 10000;
} // namespace

TEST(AfxApp, WorkerThreadsRunTheirProcedure)
{
    WorkerData data;
    // Starting suspended gives the test time to turn off m_bAutoDelete. A running thread could
    // finish first and delete its own object, leaving `thread` and its handle invalid for the
    // waits below.
    CWinThread* thread = AfxBeginThread(Worker, &data, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(nullptr, thread);
    EXPECT_NE(nullptr, thread->m_hThread);
    EXPECT_EQ(WAIT_TIMEOUT, ::WaitForSingleObject(data.done, 0)) << "still suspended";
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(*thread, kWaitMs));
    DWORD exitCode = 0;
    ::GetExitCodeThread(*thread, &exitCode);
    EXPECT_EQ(5u, exitCode);
    EXPECT_EQ(thread, data.seenThread);
    EXPECT_EQ(1, data.runs.load());
    // With automatic deletion off the test owns the object; deleting it also closes the thread
    // handle, so this comes after the exit code is read.
    delete thread;
    ::CloseHandle(data.done);
    EXPECT_EQ(nullptr, AfxBeginThread(static_cast<AFX_THREADPROC>(nullptr), nullptr));
}

namespace
{
/// A user-interface thread: its main window quits the thread's loop when it is destroyed.
class CUiThread : public CWinThread
{
public:
    CWnd window;
    // Static, so the count does not depend on the life of one thread object, and atomic because
    // the thread raises it while the test reads it elsewhere.
    static inline std::atomic<int> exits{0};
    BOOL InitInstance() override
    {
        if (!window.CreateEx(0, AfxRegisterWndClass(0), L"界面线程", WS_POPUP, 0, 0, 50, 50, nullptr,
                             nullptr))
            return FALSE;
        m_pMainWnd = &window;
        // Posted rather than sent, so the message waits in the queue until the loop runs. Its
        // default handling destroys the window, and as that is the thread's main window, the loop
        // is told to quit.
        window.PostMessage(WM_CLOSE);
        return TRUE;
    }
    // Runs after the loop has ended; its result replaces the code from the quit message, so the
    // thread exits with 9.
    int ExitInstance() override
    {
        ++exits;
        return 9;
    }
};
} // namespace

TEST(AfxApp, UserInterfaceThreadsRunTheirLoopUntilTheMainWindowCloses)
{
    CUiThread* thread = new CUiThread;
    thread->m_bAutoDelete = FALSE;
    ASSERT_TRUE(thread->CreateThread(CREATE_SUSPENDED));
    thread->ResumeThread();
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(*thread, kWaitMs));
    DWORD exitCode = 0;
    ::GetExitCodeThread(*thread, &exitCode);
    EXPECT_EQ(9u, exitCode);
    EXPECT_EQ(1, CUiThread::exits.load());
    delete thread;
}

TEST(AfxApp, AFrameworkProgramRunsFromItsEntryPointToItsExitCode)
{
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring program(self);
    // Keeps the folder with its last backslash, so C:\\out\\AfxAppTest.exe leads to
    // C:\\out\\AfxAppProgram.exe. Both programs must be in the same folder.
    program = program.substr(0, program.find_last_of(L'\\') + 1) + L"AfxAppProgram.exe";
    // The quotes keep a path with spaces together as the program name. The string must be
    // writable, because CreateProcessW may change its command line buffer.
    std::wstring commandLine = L"\"" + program + L"\" 7";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &process));
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(process.hProcess, kWaitMs * 3));
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    // The 7 from the command line plus the bonus of 100 makes 107; a plain 7 would mean that the
    // closing message bypassed PreTranslateMessage.
    EXPECT_EQ(107u, exitCode)
        << "the code from the command line, and the message seen by PreTranslateMessage";
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}
