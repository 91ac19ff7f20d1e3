// The program entry point of framework applications: it hands over to AfxWinMain, which runs the
// application object that the program defines.
#include <afxwin.h>

namespace
{
/// The command line after the program's own name (quoted or not) and the blanks that follow it.
LPTSTR ArgumentsOf(LPTSTR commandLine)
{
    LPTSTR p = commandLine;
    if (*p == L'"')
    {
        ++p;
        while (*p != 0 && *p != L'"')
            ++p;
        if (*p == L'"')
            ++p;
    }
    else
    {
        while (*p != 0 && *p != L' ' && *p != L'\t')
            ++p;
    }
    while (*p == L' ' || *p == L'\t')
        ++p;
    return p;
}
} // namespace

extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, ArgumentsOf(::GetCommandLineW()), nCmdShow);
}

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, ArgumentsOf(::GetCommandLineW()), nCmdShow);
}
