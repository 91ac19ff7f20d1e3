// ipc_send: one message sent to a window of another process with the library's sending operation,
// against a bare WM_COPYDATA send of the same bytes to the same window.
#include "KqBench.h"

#include <ProcessComm/ProcessCommOpr.h>
#include <KqBaseCls/archive/KqArchiveBase.h>
#include <KQMemoryManager.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
const int kSendsPerRun = 2000;
const int kRuns = 9;
/// A progress text of a typical length, in Chinese as the applications send it.
const int kTextRepeats = 40;
const DWORD kPeerStartMs = 20000;

/// The receiving process, started for the measure and closed after it.
class BenchPeer
{
public:
    BenchPeer()
    {
        WNDCLASSW cls{};
        cls.lpfnWndProc = DefWindowProcW;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.lpszClassName = L"KqBenchIpcCaller";
        RegisterClassW(&cls);
        m_caller = CreateWindowExW(0, cls.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                   cls.hInstance, nullptr);
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring exe(path);
        exe = exe.substr(0, exe.find_last_of(L'\\')) + L"\\KqBenchPeer.exe";
        std::wstring commandLine = L"\"" + exe + L"\" " + std::to_wstring(HandleToLong(m_caller));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &m_process))
            return;
        // The peer posts its window handle back once its window exists.
        const ULONGLONG deadline = GetTickCount64() + kPeerStartMs;
        MSG msg;
        while (m_peer == nullptr && GetTickCount64() < deadline)
        {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                if (msg.message == WM_APP && msg.hwnd == m_caller)
                    m_peer = reinterpret_cast<HWND>(msg.lParam);
                DispatchMessageW(&msg);
            }
        }
    }
    ~BenchPeer()
    {
        if (m_peer != nullptr)
            PostMessageW(m_peer, WM_CLOSE, 0, 0);
        if (m_process.hProcess != nullptr)
        {
            if (WaitForSingleObject(m_process.hProcess, kPeerStartMs) == WAIT_TIMEOUT)
                TerminateProcess(m_process.hProcess, 1);
            CloseHandle(m_process.hThread);
            CloseHandle(m_process.hProcess);
        }
        DestroyWindow(m_caller);
    }
    HWND Window() const { return m_peer; }
    DWORD Id() const { return m_process.dwProcessId; }

private:
    HWND m_caller = nullptr;
    HWND m_peer = nullptr;
    PROCESS_INFORMATION m_process{};
};

const UINT WM_COUNT_RECEIVED = WM_APP + 1;

/// Times `kSendsPerRun` calls of each send, interleaved one by one so that both meet the same load on
/// the machine; the best run of each counts.
template <class Ours, class Reference> KqBench::Result BestOfInterleaved(Ours ours, Reference reference)
{
    using Clock = std::chrono::steady_clock;
    KqBench::Result best{0, 0};
    for (int run = 0; run < kRuns; ++run)
    {
        Clock::duration oursSpent{}, referenceSpent{};
        for (int i = 0; i < kSendsPerRun; ++i)
        {
            const Clock::time_point start = Clock::now();
            reference();
            const Clock::time_point middle = Clock::now();
            ours();
            oursSpent += Clock::now() - middle;
            referenceSpent += middle - start;
        }
        const double oursMs = std::chrono::duration<double, std::milli>(oursSpent).count();
        const double referenceMs = std::chrono::duration<double, std::milli>(referenceSpent).count();
        if (run == 0 || oursMs < best.oursMs)
            best.oursMs = oursMs;
        if (run == 0 || referenceMs < best.referenceMs)
            best.referenceMs = referenceMs;
    }
    return best;
}
} // namespace

// Both times are 0 when the peer could not be started.
KQ_BENCH_MEASURE(ipc_send)
{
    BenchPeer peer;
    if (peer.Window() == nullptr)
        return {0, 0};

    CString text;
    for (int i = 0; i < kTextRepeats; ++i)
        text += L"第一层墙体计算中";
    CMessageBobyInfo message;
    message.SetMessageType(CMessageBobyBase::MessageType_Process);
    static_cast<CMessageBoby_Process*>(message.GetMessageBody())->SetPosInfo(text);
    CKqArchiveBase archive;
    message.SerializeTo(archive);

    CProcessCommOpr comm;
    comm.SetClientProcess(peer.Window(), static_cast<int>(peer.Id()), L"", 1, L"");

    const int length = archive.GetDataLen();
    auto* data = static_cast<unsigned char*>(archive.GetVoidData());
    std::vector<unsigned char> bytes(data, data + length);
    CKQMemoryManager::Instance()->RemoveMemoryInfo(data, __FILE__, __LINE__);
    delete[] data;
    const HWND target = peer.Window();
    auto bare = [&]
    {
        COPYDATASTRUCT copy{0, static_cast<DWORD>(bytes.size()), bytes.data()};
        SendMessageW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    };
    auto ours = [&] { comm.SendMessageW(archive); };

    bare(); // warm both paths before measuring
    ours();
    const KqBench::Result result = BestOfInterleaved(ours, bare);
    // Every send must have arrived, or the measure compared nothing.
    const LRESULT expected = 2 + 2 * kRuns * kSendsPerRun;
    if (SendMessageW(target, WM_COUNT_RECEIVED, 0, 0) != expected)
        return {0, 0};
    return result;
}
