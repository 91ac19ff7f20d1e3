// Reaches every operation of the colour scheme, the folder bar and its label editor through the staged
// headers and import libraries, as a client that derives its own bar does. Nothing here needs to run.
#include <KqBase.h>
#include <UILogic/GfxGroupEdit.h>

namespace
{

// A client bar that reaches the protected painting helpers, as derived bars do.
class CClientBar : public CGfxOutBarCtrl
{
public:
    void UseProtected(CDC* dc)
    {
        const CRect rect(0, 0, 10, 10);
        DrawFolder(dc, 0, rect, true);
        PaintItems(dc, 0, rect);
        DrawItem(dc, 0, rect, 0, false);
        HighlightFolder(-1);
        HighlightItem(-1, false);
        DrawDragArrow(dc, 0, -1);
        DrawAnimItem(0, 0, 0);
        AnimateFolderScroll(0, 1);
        (void)m_dwFlags;
        (void)m_lf;
    }
};

class CClientEdit : public CGfxGroupEdit
{
public:
    void UseProtected() { PostNcDestroy(); }
};

void UseScheme(CDC* dc)
{
    using Setter = COLORREF (*)(COLORREF);
    const Setter setters[] = {
        COwnDrawUI::SetHeadColorTopLine,     COwnDrawUI::SetHeadColorTop,
        COwnDrawUI::SetHeadColorBottom,      COwnDrawUI::SetHeadColorBottomLine,
        COwnDrawUI::SetHeadSelColorTopLine,  COwnDrawUI::SetHeadSelColorTop,
        COwnDrawUI::SetHeadSelColorBottom,   COwnDrawUI::SetHeadSelColorBottomLine,
        COwnDrawUI::SetHeadDownColorTopLine, COwnDrawUI::SetHeadDownColorTop,
        COwnDrawUI::SetHeadDownColorBottom,  COwnDrawUI::SetHeadDownColorBottomLine,
        COwnDrawUI::SetTreeBufferLineColor,  COwnDrawUI::SetHasChangeColColor,
        COwnDrawUI::SetNoChangeColColor,
    };
    using Getter = COLORREF (*)();
    const Getter getters[] = {
        COwnDrawUI::GetHeadColorTopLine,     COwnDrawUI::GetHeadColorTop,
        COwnDrawUI::GetHeadColorBottom,      COwnDrawUI::GetHeadColorBottomLine,
        COwnDrawUI::GetHeadSelColorTopLine,  COwnDrawUI::GetHeadSelColorTop,
        COwnDrawUI::GetHeadSelColorBottom,   COwnDrawUI::GetHeadSelColorBottomLine,
        COwnDrawUI::GetHeadDownColorTopLine, COwnDrawUI::GetHeadDownColorTop,
        COwnDrawUI::GetHeadDownColorBottom,  COwnDrawUI::GetHeadDownColorBottomLine,
        COwnDrawUI::GetTreeBufferLineColor,  COwnDrawUI::GetHasChangeColColor,
        COwnDrawUI::GetNoChangeColColor,
    };
    for (size_t i = 0; i < std::size(setters); ++i)
        setters[i](getters[i]());
    COwnDrawUI scheme;
    COwnDrawUI copy;
    copy = scheme;
    const CRect rect(0, 0, 10, 10);
    (void)COwnDrawUI::DrawOwnHead_FillRect(dc, rect, HeadDrawSel);
    (void)COwnDrawUI::DrawLinearRect(dc, rect, HeadDrawDown);
    (void)COwnDrawUI::DrawOwnTreeButten_FillRect(dc, rect, 0);
    if (HBITMAP bitmap = COwnDrawUI::Png2HBmp(CString(L"missing.png")))
        ::DeleteObject(bitmap);
}

void UseBar(CWnd* parent)
{
    CClientBar bar;
    (void)RUNTIME_CLASS(CGfxOutBarCtrl);
    bar.Create(WS_VISIBLE, CRect(0, 0, 100, 200), parent, 1, BAR_DRAG_ITEMS | BAR_SELECT_FRAME);
    bar.ModifyFlag(BAR_SELECT_FRAME, BAR_ANIMATE_FOLDERS);
    (void)bar.GetFlag();
    bar.SetSmallIconView(!bar.IsSmallIconView());
    bar.SetAnimationTickCount(bar.GetAnimationTickCount());
    bar.SetAnimSelHighlight(0);

    const int folder = bar.AddFolder(L"构件", 1);
    bar.AddFolderBar(L"窗口", nullptr, 2);
    (void)bar.GetFolderCount();
    (void)bar.GetSelFolder();
    (void)bar.GetFolderName(folder);
    (void)bar.GetFolderData(folder);
    (void)bar.GetFolderChild(folder);
    bar.SetFolderText(folder, L"梁");
    bar.SetSelFolder(bar.GetFolderIndex(L"梁"));
    bar.SetSelFolder(L"梁");
    CImageList images;
    bar.SetFolderImageList(folder, &images, BAR_IMAGE_SMALL);
    bar.SetImageList(bar.GetImageList(nullptr, BAR_IMAGE_LARGE), BAR_IMAGE_LARGE);
    (void)bar.GetFolderImageList(folder, true);

    const int item = bar.InsertItem(folder, -1, L"框架梁", 0, 3);
    (void)bar.GetItemCount();
    (void)bar.IsValidItem(item);
    bar.SetItemText(item, bar.GetItemText(item));
    bar.SetItemData(item, bar.GetItemData(item));
    bar.SetItemImage(item, bar.GetItemImage(item));
    (void)bar.GetCountPerPage();

    CRect rect;
    (void)bar.GetFolderRect(folder, rect);
    bar.GetInsideRect(rect);
    bar.GetItemRect(folder, item, rect);
    bar.GetIconRect(folder, item, rect);
    bar.GetLabelRect(folder, item, rect);
    (void)bar.GetItemSize(folder, item, BAR_SIZE_ALL);
    int first = 0;
    int last = 0;
    bar.GetVisibleRange(folder, first, last);
    int index = -1;
    (void)bar.HitTestEx(CPoint(1, 1), index);
    (void)bar.GetDragItemRect(item, rect);

    CClientDC dc(&bar);
    bar.UseProtected(&dc);
    bar.StartGroupEdit(folder);
    bar.StartItemEdit(item);
    bar.RemoveItem(item);
    (void)bar.RemoveAllItem_FolderID(folder);
    bar.RemoveFolder(folder);

    CGfxOutBarCtrl::CBarFolder model(L"楼层", 0);
    (void)model.InsertItem(-1, L"首层", 0, 0);
    (void)model.GetItemCount();
    CGfxOutBarCtrl::CBarItemTest one(L"一", 0, 0);
    CGfxOutBarCtrl::CBarItemTest two(one);
    two = one;

    const COLORREF colors[] = {CGfxOutBarCtrl::crBackGroundColor, CGfxOutBarCtrl::crBackGroundColor1,
                               CGfxOutBarCtrl::crTextColor,       CGfxOutBarCtrl::cr3dFace,
                               CGfxOutBarCtrl::crLightBorder,     CGfxOutBarCtrl::crHilightBorder,
                               CGfxOutBarCtrl::crShadowBorder,    CGfxOutBarCtrl::crDkShadowBorder};
    const int spacing[] = {CGfxOutBarCtrl::xLeftMargin,           CGfxOutBarCtrl::yTopMargin,
                           CGfxOutBarCtrl::xSmallIconLabelOffset, CGfxOutBarCtrl::yLargeIconLabelOffset,
                           CGfxOutBarCtrl::ySmallIconSpacing,     CGfxOutBarCtrl::yLargeIconSpacing};
    (void)colors;
    (void)spacing;
    BarNotifyRecord record{0, nullptr, 0, 0};
    (void)record;
}

void UseEditor()
{
    CGfxGroupEdit* editor = new CGfxGroupEdit;
    MSG msg{};
    (void)editor->PreTranslateMessage(&msg);
    (void)editor->m_bEscapeKey;
    (void)editor->m_text;
    (void)editor->m_msgSend;
    (void)editor->m_bNoDown;
    (void)editor->m_iIndex;
    delete editor;
    CClientEdit derived;
    (void)&CClientEdit::UseProtected;
}

} // namespace

void UseFolderBarSurface(CWnd* parent, CDC* dc)
{
    UseScheme(dc);
    UseBar(parent);
    UseEditor();
}
