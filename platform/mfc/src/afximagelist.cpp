// Image lists and their handle map.
#include "afxwinstate.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    return AfxImpl::State().imageLists.FromHandle(hImageList);
}

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    // A null handle is answered here and never reaches the map.
    return hImageList == nullptr ? nullptr : AfxImpl::State().imageLists.LookupPermanent(hImageList);
}

void PASCAL CImageList::DeleteTempMap()
{
    AfxImpl::ThreadState& state = AfxImpl::State();
    // Temporary objects last only until this runs, so a pointer obtained from FromHandle should
    // not be stored.
    state.DeleteTempUnlessLocked(state.imageLists);
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    return AfxImpl::State().imageLists.Bind(this, m_hImageList, hImageList);
}

HIMAGELIST CImageList::Detach()
{
    return AfxImpl::State().imageLists.Unbind(this, m_hImageList);
}

BOOL CImageList::DeleteImageList()
{
    // Makes a second call, or the destructor after an explicit call, a harmless FALSE.
    if (m_hImageList == nullptr)
        return FALSE;
    // Detach runs before the list is destroyed, so the map no longer knows the handle when the
    // system frees it.
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    // The number becomes a resource name, and the overload below does the loading.
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszBitmapID, RT_BITMAP);
    // The number of images follows from the bitmap's width: 64 pixels with cx 16 gives four.
    return Attach(
        ImageList_LoadImage(instance, lpszBitmapID, cx, nGrow, crMask, IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

// Returns the index of the first new image, or -1 on failure. The list copies the pixels, so the
// caller keeps both bitmaps.
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Add(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()),
                         static_cast<HBITMAP>(pbmMask->GetSafeHandle()));
}

// Pixels of colour crMask become transparent, so no separate mask bitmap is needed.
int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()), crMask);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    // Overwrites an existing image, so the indexes of the others do not change.
    return ImageList_Replace(m_hImageList, nImage, static_cast<HBITMAP>(pbmImage->GetSafeHandle()),
                             static_cast<HBITMAP>(pbmMask->GetSafeHandle()));
}
