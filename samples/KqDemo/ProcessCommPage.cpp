/*
 * Plays the main process of a two-process exchange. Start launches the worker with a set-up string
 * that holds this window's handle; the worker's messages then reach OnCopyData, which unpacks them
 * and calls the handler for the type. The handshake and the result post a message to the page, and
 * the commands go out from there. After the quit command a timer polls until the worker has ended,
 * and EndWorker closes its handles. m_started says whether those handles are valid.
 */
#include "ProcessCommPage.h"

#include "DemoProtocol.h"

#include <KqBaseCls/archive/KqArchiveBase.h>

#include <array>

namespace
{
const UINT WM_SEND_WORK = WM_APP + 10;
const UINT WM_WORK_DONE = WM_APP + 11;
const UINT kStatusId = 1;
const UINT kLogId = 2;
const UINT_PTR kWorkerExitTimer = 1;
const UINT kWorkerExitPollMs = 50;
const int kMargin = 10;
const int kStatusHeight = 24;
const int kFontSize = 100;
const wchar_t kFontName[] = L"Microsoft YaHei";
/// The work identifier that the demo's worker starts with.
const int kFirstWorkId = 1;

CString WorkerPath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString folder = path;
    return folder.Left(folder.ReverseFind(L'\\') + 1) + DemoProtocol::kWorkerExe;
}

void SendWorkCommand(CProcessCommOpr& comm, const CString& command)
{
    CMessageBobyInfo message;
    // The type is set first, because the cast below holds only for a body of that kind.
    message.SetMessageType(CMessageBobyBase::MessageType_DoWork);
    static_cast<CMessageBoby_DoWork*>(message.GetMessageBody())->SetWorkCommand(command);
    comm.SendMessageW(message);
}
} // namespace

BEGIN_MESSAGE_MAP(CProcessCommPage, CDemoPage)
    ON_WM_COPYDATA()
    ON_WM_TIMER()
    ON_MESSAGE(WM_SEND_WORK, OnSendWork)
    ON_MESSAGE(WM_WORK_DONE, OnWorkDone)
END_MESSAGE_MAP()

CProcessCommPage::~CProcessCommPage()
{
    EndWorker();
}

BOOL CProcessCommPage::CreatePage(CWnd* shell, const CRect& area, UINT id)
{
    if (!CreatePageWindow(shell, area, id))
        return FALSE;
    m_font.CreatePointFont(kFontSize, kFontName);
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(kMargin, kMargin);
    CRect status = client;
    status.bottom = status.top + kStatusHeight;
    m_status.Create(L"等待开始", WS_CHILD | WS_VISIBLE | SS_LEFT, status, this, kStatusId);
    CRect log = client;
    log.top = status.bottom + kMargin;
    m_log.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, log, this, kLogId);
    m_status.SetFont(&m_font);
    m_log.SetFont(&m_font);
    return TRUE;
}

void CProcessCommPage::Log(const CString& line)
{
    m_log.SetTopIndex(m_log.AddString(line));
}

void CProcessCommPage::Start()
{
    m_comm.StartMainProcess(m_hWnd, L"", L"");
    CString commIni;
    m_comm.GetCommIniPath(L"", commIni);
    CString setup;
    // Window handles carry 32 significant bits, so an int can pass one to the other process.
    // Handle 0x1234 and process 812 give 4660::812::KqDemo:: and the name.
    setup.Format(L"%d::%lu::KqDemo::一层墙体", static_cast<int>(HandleToLong(m_hWnd)), GetCurrentProcessId());
    CString commandLine;
    commandLine.Format(L"\"%s\" \"%s\" %d /KQStart:\"%s\"", WorkerPath().GetString(), setup.GetString(),
                       kFirstWorkId, commIni.GetString());
    Log(L"主进程：启动工作进程，设置串 " + setup);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // CreateProcessW may write into the command line, hence the writable buffer, which is released
    // on both paths. On failure m_started stays false, so EndWorker has nothing to close, and
    // NotifyDone still ends the page's run.
    if (!CreateProcessW(nullptr, commandLine.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &m_worker))
    {
        commandLine.ReleaseBuffer();
        Log(L"错误：无法启动 " + WorkerPath());
        NotifyDone();
        return;
    }
    commandLine.ReleaseBuffer();
    m_started = true;
    m_status.SetWindowTextW(L"等待工作进程握手");
}

// The data belongs to the sender and is valid only during this call, so it is unpacked and handled
// before returning. A message whose type has no table entry is accepted with TRUE and has no
// effect; one that SerializeFrom rejects is answered with FALSE.
BOOL CProcessCommPage::OnCopyData(CWnd*, COPYDATASTRUCT* data)
{
    if (data == nullptr || data->lpData == nullptr || data->cbData == 0)
        return FALSE;
    CKqArchiveBase archive;
    archive.TryLoadGZipBuf(static_cast<unsigned char*>(data->lpData), static_cast<int>(data->cbData));
    CMessageBobyInfo message;
    if (!message.SerializeFrom(archive))
    {
        Log(L"收到未知消息，已拒绝");
        return FALSE;
    }
    using Handler = void (CProcessCommPage::*)(CMessageBobyBase&);
    static const std::array<std::pair<CMessageBobyBase::MessageType, Handler>, 3> handlers = {{
        {CMessageBobyBase::MessageType_ShakeHand, &CProcessCommPage::OnShakeHand},
        {CMessageBobyBase::MessageType_Process, &CProcessCommPage::OnProgress},
        {CMessageBobyBase::MessageType_WorkResult, &CProcessCommPage::OnResult},
    }};
    CMessageBobyBase& body = *message.GetMessageBody();
    for (const auto& [type, handler] : handlers)
    {
        if (type == body.GetMessageType())
            (this->*handler)(body);
    }
    return TRUE;
}

void CProcessCommPage::OnShakeHand(CMessageBobyBase& body)
{
    // OnCopyData chose this handler by the message type, which is what makes the downcast valid
    // here and in the two handlers below.
    auto& hand = static_cast<CMessageBoby_ShakeHand&>(body);
    CString line;
    line.Format(L"握手：工作进程 %d，接收窗口 0x%08X，工作标识 %d", hand.GetProcessId(),
                static_cast<unsigned>(HandleToLong(hand.GetHWnd())), hand.GetSimWorkId());
    Log(line);
    // From now on the worker's hidden window is the peer of this end.
    m_comm.SetClientProcess(hand.GetHWnd(), hand.GetProcessId(), L"KqDemo", hand.GetSimWorkId(), L"");
    m_comm.StartMainProcess(m_hWnd, L"", L"");
    // The worker waits in its send until this returns: answer it afterwards.
    PostMessageW(WM_SEND_WORK);
}

void CProcessCommPage::OnProgress(CMessageBobyBase& body)
{
    auto& progress = static_cast<CMessageBoby_Process&>(body);
    CString line;
    line.Format(L"进度 %d%%：%s", progress.GetPos(), progress.GetPosInfo().GetString());
    Log(line);
    m_status.SetWindowTextW(line);
}

void CProcessCommPage::OnResult(CMessageBobyBase& body)
{
    auto& result = static_cast<CMessageBoby_WorkResult&>(body);
    CString line;
    line.Format(L"结果 %d：%s", result.GetResult(), result.GetSResult().GetString());
    Log(line);
    m_status.SetWindowTextW(L"完成：" + result.GetSResult());
    PostMessageW(WM_WORK_DONE);
}

LRESULT CProcessCommPage::OnSendWork(WPARAM, LPARAM)
{
    Log(CString(L"主进程：发出工作命令“") + DemoProtocol::kWorkCommand + L"”");
    SendWorkCommand(m_comm, DemoProtocol::kWorkCommand);
    return 0;
}

LRESULT CProcessCommPage::OnWorkDone(WPARAM, LPARAM)
{
    Log(L"主进程：通知工作进程退出");
    SendWorkCommand(m_comm, DemoProtocol::kQuitCommand);
    // The exit is polled every 50 ms instead of waited for, so the page keeps handling messages
    // meanwhile.
    SetTimer(kWorkerExitTimer, kWorkerExitPollMs, nullptr);
    return 0;
}

void CProcessCommPage::OnTimer(UINT_PTR id)
{
    if (id != kWorkerExitTimer || !m_started || WaitForSingleObject(m_worker.hProcess, 0) != WAIT_OBJECT_0)
        return;
    KillTimer(kWorkerExitTimer);
    DWORD code = 0;
    // The exit code has to be read before EndWorker closes the handle.
    GetExitCodeProcess(m_worker.hProcess, &code);
    CString line;
    line.Format(L"工作进程已结束，退出码 %lu", code);
    Log(line);
    EndWorker();
    NotifyDone();
}

void CProcessCommPage::Stop()
{
    EndWorker();
}

// Clearing the flag first makes a second call, from Stop or the destructor, return at once. A
// worker still running is terminated with exit code 1; then both handles from CreateProcessW are
// closed.
void CProcessCommPage::EndWorker()
{
    if (!m_started)
        return;
    m_started = false;
    if (WaitForSingleObject(m_worker.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(m_worker.hProcess, 1);
    CloseHandle(m_worker.hThread);
    CloseHandle(m_worker.hProcess);
    m_worker = {};
}
