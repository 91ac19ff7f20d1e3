// Helper process of the crash-report test: installs an unhandled-exception filter that hands the crash to
// the library's handler, as a host application does, and then really faults.
//   CrashChild.exe PROJECT_FOLDER
// The project folder receives the host's two report files and, from the close-app callback, "closed.txt".
// Before the fault the program shows a focused edit window at a known place, which the screenshot outlines.
#include <KqBaseCls/diagnostics/KQTryCatch.h>

#include <windows.h>

#include <fstream>
#include <string>

namespace
{

std::wstring g_projectFolder;

void WriteText(const std::wstring& path, const char* text)
{
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << text;
}

void CloseApp()
{
    WriteText(g_projectFolder + L"\\closed.txt", "closed");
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

__attribute__((noipa)) int Fault(volatile int* pointer)
{
    return *pointer;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    g_projectFolder = argv[1];
    CKQTryCatch* handler = CKQTryCatch::Instance();
    handler->SetSoftersion(L"18.0.3.7");
    handler->RegCreateInfoFile_ProjectInfoFun(ProjectInfo);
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
