// The measured extent of a text on a device context.
#include "KqBaseCls/text/KqMfcFunText.h"

#include <afxwin.h>

namespace KqMfc::Fun
{

int GetStringWith_Height(CDC* dc, const CString& text, int& width, int& height)
{
    if (!dc)
        return FALSE;
    SIZE extent{};
    GetTextExtentPoint32W(dc->m_hAttribDC, text, text.GetLength(), &extent);
    width = extent.cx;
    height = extent.cy;
    return TRUE;
}

} // namespace KqMfc::Fun
