// A scope guard that points the framework's resource look-ups at another module while it lives.
#pragma once

#include <afxwin.h>

namespace KqMfc::Fun
{

/// While the object lives, dialog templates, strings, bitmaps and other resources loaded through the
/// framework come from the module it was given. Destroy it on the thread, and inside the module-state scope,
/// where it was created: it restores into whichever module state is current when it ends. Nested guards
/// restore in reverse order of creation.
class AFX_EXT_CLASS Mfc_ResourceOverride
{
public:
    explicit Mfc_ResourceOverride(HINSTANCE hResource);
    ~Mfc_ResourceOverride();

private:
    HINSTANCE m_hSaved;
};

} // namespace KqMfc::Fun
