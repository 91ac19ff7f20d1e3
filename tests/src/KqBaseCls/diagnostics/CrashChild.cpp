// The program that the crash-report test starts: it installs an unhandled-exception filter that hands the
// crash to the library's handler, as a host application does, and then really faults.
//   CrashChild.exe PROJECT_FOLDER [MODE]
// MODE "close-faults": the close-app callback faults as well, inside the handler.
// MODE "no-fault": no fault; the handler is called directly with null exception pointers and no callback.
// The project folder receives the host's two report files and, from the close-app callback, "closed.txt".
// Before the fault the program shows a focused edit window at a known place, which the screenshot outlines.
#include <KqBaseCls/diagnostics/KQTryCatch.h>

#include <windows.h>

#include <fstream>
#include <string>

namespace
{

std::wstring g_projectFolder;
bool g_closeFaults = false;

void WriteText(const std::wstring& path, const char* text)
{
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << text;
}

__attribute__((noipa)) int Fault(volatile int* pointer)
{
    return *pointer;
}

void CloseApp()
{
    WriteText(g_projectFolder + L"\\closed.txt", "closed");
    if (g_closeFaults)
        Fault(nullptr);
}

void ProjectInfo(CString& info, CString& folder)
{
    WriteText(g_projectFolder + L"\\info.db", "project database");
    WriteText(g_projectFolder + L"\\CurCMD.log", "LINE 0,0 100,100\r\n");
    info = L"加密锁-0042";
    folder = g_projectFolder.c_str();
}

LONG WINAPI Filter(EXCEPTION_POINTERS* pointers)
{
    return CKQTryCatch::Instance()->ExceptFun(pointers, CloseApp);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    g_projectFolder = argv[1];
    const std::wstring mode = argc > 2 ? argv[2] : L"";
    g_closeFaults = mode == L"close-faults";
    CKQTryCatch* handler = CKQTryCatch::Instance();
    handler->SetSoftersion(L"18.0.3.7");
    handler->RegCreateInfoFile_ProjectInfoFun(ProjectInfo);
    if (mode == L"no-fault")
        return handler->ExceptFun(nullptr, nullptr) == EXCEPTION_EXECUTE_HANDLER ? 7 : 8;
    SetUnhandledExceptionFilter(Filter);
    HWND edit = CreateWindowExW(0, L"EDIT", L"钢筋工程量计算", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                400, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetFocus(edit);
    UpdateWindow(edit);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    return Fault(nullptr);
}
