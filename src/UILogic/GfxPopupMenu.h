// A popup menu drawn by the library in the classic system-colour look, with the images that a toolbar
// resource holds for its commands. It belongs to the folder bar's family and is not exported.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include <cstdint>

/// Converts an existing menu's items to owner-drawn ones (ConvertToOwnerDraw) and draws them: command
/// images from LoadToolbarImages/AppendToolbarImages, etched separators, a bold default item, embossed
/// disabled items and right-aligned accelerators after a tab. Its item records are its own.
class CGfxPopupMenu : public CMenu
{
public:
    CGfxPopupMenu();
    ~CGfxPopupMenu() override;

    /// One converted item. For special items iImageIdx and iCmd hold the code (kSeparator, kTopPopup,
    /// kDeepPopup).
    struct ToolBarData
    {
        int iImageIdx;
        int iCmd;
        wchar_t cText[128];
    };
    static constexpr int kSeparator = -3;
    static constexpr int kTopPopup = -4;
    static constexpr int kDeepPopup = -2;

    BOOL MakeBoldFont();
    /// Reads a toolbar resource (type 241) and its bitmap of the same identifier; FALSE when either is
    /// missing or the resource is shorter than its item count says.
    BOOL LoadToolbarImages(UINT nToolBar);
    BOOL AppendToolbarImages(UINT nToolBar);
    /// The image of the first pair with the command, or -1.
    int FindCommandImage(UINT nCmd) const;
    /// Null for a null text. Texts longer than 127 characters are cut.
    ToolBarData* AddItemRecord(LPCWSTR text, int cmdOrCode);
    /// Submenu items keep their submenus.
    void ConvertToOwnerDraw(CMenu* pMenu);
    void UpdateItemStates(CMenu* pMenu, CCmdTarget* pTarget);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    HFONT m_hBoldFont = nullptr;
    HFONT m_hCustomFont = nullptr;
    HFONT m_hMenuFont = nullptr;
    int m_iImageWidth = 20;
    int m_iImageHeight = 20;
    CImageList m_ilList;
    CImageList m_ilOther;
    COLORREF m_crMenuText, m_crMenuTextSel, m_cr3dFace, m_crMenu, m_crHighlight, m_cr3dHilight, m_cr3dShadow,
        m_crGrayText, m_crBtnFace, m_crBtnHilight, m_crBtnShadow;
    int m_iRecords = 0;
    HGLOBAL m_hRecords = nullptr; ///< ToolBarData* [m_iRecords]
    int m_iPairs = 0;
    HGLOBAL m_hPairs = nullptr; ///< ImagePair [m_iPairs]

private:
    struct ImagePair
    {
        int32_t image;
        int32_t command; ///< a 16-bit identifier
    };
    BOOL ReadToolbar(UINT nToolBar, bool append);
    static bool Grow(HGLOBAL& block, size_t bytes);
};
