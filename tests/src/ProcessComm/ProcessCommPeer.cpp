// The worker side of the two-process tests, a program of its own.
//
//   ProcessCommPeer.exe SETUP WORKID
//
// Configures its end from the set-up string, shakes hands and then answers: a work command with a
// progress message and a result (the work identifier it received, and the command's text), a
// work-identifier change by taking the new identifier and reporting the INI path as a result, and
// the command "params" with a result that holds the set-up string's two texts joined by "|", and the
// command "quit" by ending. The exit code is 0 when nothing of the library is left registered.
#include <ProcessComm/ProcessCommOpr.h>
#include <KQMemoryManager.h>

#include <windows.h>

#include <cstdlib>
#include <shellapi.h>

namespace
{
CProcessCommOpr* g_opr = nullptr;

const int kProgressPos = 50;
const int kExitBadArguments = 2;
const int kExitLeak = 3;

void Send(CMessageBobyBase::MessageType type, int number, const CString& text)
{
    CMessageBobyInfo message;
    message.SetMessageType(type);
    CMessageBobyBase* body = message.GetMessageBody();
    if (type == CMessageBobyBase::MessageType_Process)
    {
        static_cast<CMessageBoby_Process*>(body)->SetPos(number);
        static_cast<CMessageBoby_Process*>(body)->SetPosInfo(text);
    }
    else
    {
        static_cast<CMessageBoby_WorkResult*>(body)->SetResult(number);
        static_cast<CMessageBoby_WorkResult*>(body)->SetSResult(text);
    }
    g_opr->SendMessageW(message);
}

void OnDoWork(int workId, const CString& command)
{
    if (command == L"quit")
    {
        PostQuitMessage(0);
        return;
    }
    if (command == L"params")
    {
        Send(CMessageBobyBase::MessageType_WorkResult, workId,
             g_opr->m_sClientParam1 + L"|" + g_opr->m_sClientParam2);
        return;
    }
    Send(CMessageBobyBase::MessageType_Process, kProgressPos, L"处理中：" + command);
    Send(CMessageBobyBase::MessageType_WorkResult, workId, L"完成：" + command);
}

void OnWorkIdChange(int workId, const CString& iniPath)
{
    g_opr->SetWorkId(workId);
    Send(CMessageBobyBase::MessageType_WorkResult, workId, iniPath);
}

int Run(const CString& setup, int workId)
{
    CProcessCommOpr opr;
    g_opr = &opr;
    if (!opr.SetClientProcess(setup))
        return kExitBadArguments;
    opr.SetWorkId(workId);
    CProcessCommOpr::regDoWorkInfoFunc(&OnDoWork);
    CProcessCommOpr::regWorkIdChangeFunc(&OnWorkIdChange);
    opr.DoShakeHand();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    g_opr = nullptr;
    return 0;
}
} // namespace

int main()
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 3)
        return kExitBadArguments;
    const int result = Run(argv[1], _wtoi(argv[2]));
    LocalFree(argv);
    if (result == 0 && CKQMemoryManager::Instance()->GetLiveCount() != 0)
        return kExitLeak;
    return result;
}
