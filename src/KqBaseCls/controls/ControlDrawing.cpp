// GDI+ images of the owner-drawn controls, recorded in the memory register for their lifetime.
#include "KqBaseCls/controls/ControlDrawingInternal.h"

#include "KqBaseCls/memory/KqRegisteredInternal.h"
#include "KqBaseCls/module/KqGdiplusSession.h"

namespace KqControls
{

Gdiplus::Image* NewRegisteredImage(const CString& path, const char* tag, int line)
{
    CKqGdiplusSession::Start();
    auto* image = new Gdiplus::Image(path.GetString(), FALSE);
    return KqRegistered::Record(image, tag, line);
}

void DeleteRegisteredImage(Gdiplus::Image* image, const char* tag, int line)
{
    if (!image)
        return;
    KqRegistered::Forget(image, tag, line);
    delete image;
}

} // namespace KqControls
