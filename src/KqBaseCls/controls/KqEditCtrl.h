// An edit box that copies its whole text to the clipboard in one call.
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS CKqEditCtrl : public CEdit
{
public:
    /// Puts the whole text on the clipboard as Unicode text. 1 when copied or when the text is empty
    /// (the clipboard is then left as it was), 0 on failure.
    int CopyAll();
};
