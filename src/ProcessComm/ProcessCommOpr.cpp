#include "ProcessCommOpr.h"

#include "Dialog_ProcessComm.h"

#include <KqBaseCls/archive/KqArchiveBase.h>
#include <KqBaseCls/memory/KqRegisteredInternal.h>
#include <KqBaseCls/module/KqModuleInternal.h>
#include <KqBaseCls/module/MfcResourceOverride.h>
#include <KqKernelFun.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{
const char kTag[] = ".\\ProcessComm\\ProcessCommOpr";

const wchar_t kSetupSeparator[] = L"::";
const INT_PTR kSetupPieces = 4;

const wchar_t kCommIniSwitch[] = L"/KQStart:\"";
const wchar_t kQuote = L'"';
const wchar_t kDefaultCommIni[] = L"\\Comm.ini";

/// A block that the archive gave out, freed and unregistered when the send is done.
struct BlockRelease
{
    void operator()(void* block) const
    {
        KqRegistered::Forget(block, kTag, __LINE__);
        delete[] static_cast<unsigned char*>(block);
    }
};

/// The handles that the system's send widens to every top-level window: the broadcast handle and -1.
/// Window handles are significant in their low 32 bits, so a wider value is judged by those alone.
const LONG kBroadcastHandles[] = {HandleToLong(HWND_BROADCAST), -1};

bool SendWouldBroadcast(HWND wnd)
{
    return std::ranges::find(kBroadcastHandles, HandleToLong(wnd)) != std::end(kBroadcastHandles);
}

/// The text after `switchText` up to the next quote. Returns false when the switch is absent; an
/// unclosed value gives an empty text.
bool FindSwitchValue(const CString& commandLine, const CString& switchText, CString& value)
{
    const int start = commandLine.Find(switchText);
    if (start < 0)
        return false;
    const int valueStart = start + switchText.GetLength();
    const int valueEnd = commandLine.Find(kQuote, valueStart);
    value = valueEnd < 0 ? CString() : commandLine.Mid(valueStart, valueEnd - valueStart);
    return true;
}

} // namespace

CProcessCommOpr::ProcessCommFunc CProcessCommOpr::m_pWorkIdChangeFunc = nullptr;
CProcessCommOpr::ProcessCommFunc CProcessCommOpr::m_pDoWorkInfoFunc = nullptr;

CProcessCommOpr::CProcessCommOpr()
{
    // The hidden window's template is the library's own.
    KqMfc::Fun::Mfc_ResourceOverride resources(g_hThisModule);
    m_pCommDlg = KqRegistered::Record(new CDialog_ProcessComm(nullptr), kTag, __LINE__);
    if (m_pCommDlg->Create(CDialog_ProcessComm::IDD, nullptr))
        m_pCommDlg->ShowWindow(SW_HIDE);
}

CProcessCommOpr::~CProcessCommOpr()
{
    if (m_pCommDlg->GetSafeHwnd() != nullptr)
        m_pCommDlg->DestroyWindow();
    KqRegistered::Forget(m_pCommDlg, kTag, __LINE__);
    delete m_pCommDlg;
    ReleasePeer();
}

void CProcessCommOpr::ReleasePeer()
{
    if (m_pProcessInfo == nullptr)
        return;
    KqRegistered::Forget(m_pProcessInfo, kTag, __LINE__);
    delete m_pProcessInfo;
    m_pProcessInfo = nullptr;
}

void CProcessCommOpr::ReplacePeer(HWND wnd, unsigned long processId)
{
    ReleasePeer();
    m_pProcessInfo = KqRegistered::Record(new CCalProcessInfo, kTag, __LINE__);
    m_pProcessInfo->SetProcessHWnd(wnd);
    m_pProcessInfo->SetProcessID(processId);
}

int CProcessCommOpr::StartMainProcess(HWND, const CString&, const CString&)
{
    m_bMainProcess = 1;
    return TRUE;
}

int CProcessCommOpr::SetClientProcess(const CString& setup)
{
    m_bMainProcess = 0;
    CStringArray pieces;
    KqKernel::Fun::SplitCString(setup, pieces, CString(kSetupSeparator));
    if (pieces.GetSize() != kSetupPieces)
        return FALSE;
    // Window handles are significant in their low 32 bits and travel as signed decimal.
    ReplacePeer(static_cast<HWND>(LongToHandle(_wtoi(pieces[0]))),
                static_cast<unsigned long>(_wtoi(pieces[1])));
    m_sClientParam1 = pieces[2];
    m_sClientParam2 = pieces[3];
    return TRUE;
}

int CProcessCommOpr::SetClientProcess(HWND peerWnd, int peerProcessId, const CString& param1, int workId,
                                      const CString& param2)
{
    m_nWorkId = workId;
    m_bMainProcess = 0;
    ReplacePeer(peerWnd, static_cast<unsigned long>(peerProcessId));
    m_sClientParam1 = param1;
    m_sClientParam2 = param2;
    return TRUE;
}

int CProcessCommOpr::DoShakeHand()
{
    CMessageBobyInfo message;
    message.SetMessageType(CMessageBobyBase::MessageType_ShakeHand);
    auto* hand = static_cast<CMessageBoby_ShakeHand*>(message.GetMessageBody());
    hand->SetProcessId(static_cast<int>(GetCurrentProcessId()));
    hand->SetHWnd(m_pCommDlg->GetSafeHwnd());
    SendMessageW(message);
    return TRUE;
}

int CProcessCommOpr::AnalayseMessage(unsigned char*, long)
{
    return TRUE;
}

void CProcessCommOpr::SendMessageW(const CKqArchiveBase& archive)
{
    if (m_pProcessInfo == nullptr)
        return;
    // The set-up string comes from outside: a peer that the send widens to a broadcast would hand the
    // work's data to every top-level window on the desktop, and wait for each of them.
    const HWND peer = m_pProcessInfo->GetProcessHWnd();
    if (SendWouldBroadcast(peer))
        return;
    const std::unique_ptr<void, BlockRelease> block(archive.GetVoidData());
    COPYDATASTRUCT data{};
    data.dwData = 0;
    data.cbData = static_cast<DWORD>(archive.GetDataLen());
    data.lpData = block.get();
    ::SendMessageW(peer, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

bool CProcessCommOpr::SendMessageW(const CMessageBobyInfo& message)
{
    message.SetWorkId(m_nWorkId);
    CKqArchiveBase archive;
    if (!message.SerializeTo(archive))
        return false;
    SendMessageW(archive);
    return true;
}

int CProcessCommOpr::GetCommIniPath(const CString& commandLine, CString& path)
{
    if (!FindSwitchValue(commandLine, kCommIniSwitch, path))
        path = KqKernel::Fun::GetAppPath() + kDefaultCommIni;
    return TRUE;
}

void CProcessCommOpr::OnWorkIdChange(int workId, const CString& iniPath)
{
    if (m_pWorkIdChangeFunc != nullptr)
        m_pWorkIdChangeFunc(workId, iniPath);
}

void CProcessCommOpr::OnDoWorkInfo(int workId, const CString& command)
{
    if (m_pDoWorkInfoFunc != nullptr)
        m_pDoWorkInfoFunc(workId, command);
}
