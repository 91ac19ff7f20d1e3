// The demo's worker process.
//
//   KqDemoWorker.exe SETUP WORKID /KQStart:"INI"
//
// It configures its end of the exchange from the set-up string that the main process hands it, shakes
// hands, and answers each work command with progress messages and a result. It ends on the quit
// command, or when the main process is gone.
#include "DemoProtocol.h"

#include <ProcessComm/ProcessCommOpr.h>

#include <windows.h>
#include <shellapi.h>

#include <array>
#include <cstdlib>

namespace
{
/// The walls of the sample storey: lengths in metres; all share one height and thickness.
const std::array<double, 5> kWallLengths = {3.6, 4.2, 5.0, 2.4, 6.0};
const double kWallHeight = 2.9;
const double kWallThickness = 0.24;

const int kExitBadArguments = 2;

CProcessCommOpr* g_comm = nullptr;
CString g_commIniPath;

void SendProgress(int pos, const CString& text)
{
    CMessageBobyInfo message;
    message.SetMessageType(CMessageBobyBase::MessageType_Process);
    auto* progress = static_cast<CMessageBoby_Process*>(message.GetMessageBody());
    progress->SetPos(pos);
    progress->SetPosInfo(text);
    g_comm->SendMessageW(message);
}

void SendResult(int result, const CString& text)
{
    CMessageBobyInfo message;
    message.SetMessageType(CMessageBobyBase::MessageType_WorkResult);
    auto* done = static_cast<CMessageBoby_WorkResult*>(message.GetMessageBody());
    done->SetResult(result);
    done->SetSResult(text);
    g_comm->SendMessageW(message);
}

/// Computes the storey's wall volume segment by segment, reporting each step.
void OnDoWork(int, const CString& command)
{
    if (command == DemoProtocol::kQuitCommand)
    {
        PostQuitMessage(0);
        return;
    }
    SendProgress(0, L"收到命令：" + command + L"；通信文件：" + g_commIniPath);
    double volume = 0;
    for (std::size_t i = 0; i < kWallLengths.size(); ++i)
    {
        volume += kWallLengths[i] * kWallHeight * kWallThickness;
        CString step;
        step.Format(L"第 %d 段墙体：长 %.1f 米，累计 %.2f 立方米", static_cast<int>(i + 1), kWallLengths[i],
                    volume);
        SendProgress(static_cast<int>((i + 1) * DemoProtocol::kFullProgress / kWallLengths.size()), step);
    }
    CString result;
    result.Format(L"墙体工程量 %.2f 立方米（%d 段）", volume, static_cast<int>(kWallLengths.size()));
    SendResult(DemoProtocol::kResultDone, result);
}

void OnWorkIdChange(int workId, const CString& iniPath)
{
    g_comm->SetWorkId(workId);
    CString text;
    text.Format(L"工作标识改为 %d，配置文件 %s", workId, iniPath.GetString());
    SendProgress(0, text);
}

/// Pumps messages until the quit message, or until the main process ends.
void RunUntilQuitOrOrphaned(HANDLE mainProcess)
{
    for (;;)
    {
        const DWORD count = mainProcess != nullptr ? 1 : 0;
        if (MsgWaitForMultipleObjects(count, &mainProcess, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 &&
            count == 1)
            return;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
                return;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}
} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc < 3)
        return kExitBadArguments;
    const CString setup = argv[1];
    const int workId = _wtoi(argv[2]);
    LocalFree(argv);

    CProcessCommOpr comm;
    g_comm = &comm;
    if (!comm.SetClientProcess(setup))
        return kExitBadArguments;
    comm.SetWorkId(workId);
    comm.GetCommIniPath(GetCommandLineW(), g_commIniPath);
    CProcessCommOpr::regDoWorkInfoFunc(&OnDoWork);
    CProcessCommOpr::regWorkIdChangeFunc(&OnWorkIdChange);

    // The set-up string's second piece is the main process's id.
    const int idStart = setup.Find(L"::");
    const DWORD mainId = idStart < 0 ? 0 : static_cast<DWORD>(_wtoi(setup.Mid(idStart + 2)));
    const HANDLE mainProcess = OpenProcess(SYNCHRONIZE, FALSE, mainId);
    comm.DoShakeHand();
    RunUntilQuitOrOrphaned(mainProcess);
    if (mainProcess != nullptr)
        CloseHandle(mainProcess);
    CProcessCommOpr::unregDoWorkInfoFunc();
    CProcessCommOpr::unregWorkIdChangeFunc();
    g_comm = nullptr;
    return 0;
}
