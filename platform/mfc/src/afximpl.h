// Shared by the framework layer's own sources only; nothing here is exported.
#pragma once
#include <string>
#include "afx.h"

namespace AfxImpl
{
/// Finds string resource id in one module: its UTF-16 text (not zero-terminated) and length.
/// FALSE when the module has no such string (an empty entry counts as absent).
bool FindStringResource(HINSTANCE module, UINT id, const wchar_t*& text, int& length);
// Copies a string of the resource chain while its module is kept loaded; false when no module has it.
bool LoadChainString(UINT id, std::wstring& text);

/// Shows a message box for the core (exceptions' ReportError). The window half of the layer sets it to
/// its AfxMessageBox; until then the system's message box is used.
typedef int (*MessageBoxProc)(LPCTSTR text, UINT type, UINT helpId);
extern MessageBoxProc messageBox;
int ShowMessage(LPCTSTR text, UINT type, UINT helpId);
} // namespace AfxImpl
