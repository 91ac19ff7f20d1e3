// Diagnostic output: assertion reports and trace text go to the debugger.
#include "afx.h"
#include <cstdarg>
#include <cstdio>

// Sends assertion reports and trace text to the debugger; a debug build then also breaks if a
// debugger is attached.
void AFXAPI AfxAssertFailedLine(const char* fileName, int line)
{
    char text[512];
    _snprintf(text, sizeof text - 1, "Assertion failed: %s(%d)\n", fileName ? fileName : "?", line);
    // _snprintf writes no terminator when the text is cut off.
    text[sizeof text - 1] = '\0';
    OutputDebugStringA(text);
#ifdef _DEBUG
    if (IsDebuggerPresent())
        DebugBreak();
#endif
}

void AFX_CDECL AfxTrace(const wchar_t* format, ...)
{
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    CString text;
    try
    {
        text.FormatV(format, args);
    }
    catch (CException* e)
    {
        // A formatting failure ends here, so that tracing does not disturb its caller.
        e->Delete();
    }
    va_end(args);
    OutputDebugStringW(text);
}
