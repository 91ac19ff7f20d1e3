// Reaches the owner-drawn and extended controls and the file and folder dialogs through the staged
// headers and import libraries: tooltips, image, colour and text buttons, the flat menu, the head tool
// bar, the tri-state tree, the edit box, the statics, the rich-edit box and both dialogs, each derived
// from as a client would, with its own run-time class and message map where the base has them.
// Nothing here runs; every call only has to link.
#include <KqBaseCls/controls/HeadToolBar.h>
#include <KqBaseCls/controls/ImageButton.h>
#include <KqBaseCls/controls/KQRichEditCtrl.h>
#include <KqBaseCls/controls/KqEditCtrl.h>
#include <KqBaseCls/controls/KqImageStatic.h>
#include <KqBaseCls/controls/KqMutiTreeCtrl.h>
#include <KqBaseCls/controls/KqToolTip.h>
#include <KqBaseCls/controls/MenuEx.h>
#include <KqBaseCls/controls/TextButton.h>
#include <UILogic/BrowseDirDialog.h>
#include <UILogic/KQFileDialog.h>

namespace
{

// A static with its own tooltip control, as the mix-in expects of its deriving control.
class CClientTippedStatic : public CStatic, public CControlToolTipControl
{
public:
    CWnd* GetControlWnd() override { return this; }
    void UseProtected()
    {
        InitToolTip();
        SetTooltipText(L"提示", TRUE);
    }
};

// The mouse-tracking handlers that the image and the text button both have.
template <class Button> class CClientTracking : public Button
{
public:
    using Button::Button;
    void UseTracking()
    {
        this->OnMouseMove(0, CPoint());
        this->OnMouseHover(0, CPoint());
        this->OnMouseLeave();
        (void)this->OnSetCursor(nullptr, 0, 0);
    }
};

class CClientImageButton : public CClientTracking<CImageButton>
{
    DECLARE_DYNAMIC(CClientImageButton)

public:
    void DrawItem(LPDRAWITEMSTRUCT item) override { CImageButton::DrawItem(item); }
    void UseProtected()
    {
        PreSubclassWindow();
        UseTracking();
    }

protected:
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CClientImageButton, CImageButton)
BEGIN_MESSAGE_MAP(CClientImageButton, CImageButton)
END_MESSAGE_MAP()

class CClientColorButton : public CColorButton
{
    DECLARE_DYNAMIC(CClientColorButton)

public:
    void DrawItem(LPDRAWITEMSTRUCT item) override { CColorButton::DrawItem(item); }
    void UseProtected(HDC dc)
    {
        PreSubclassWindow();
        DrawSwatch(dc, CRect(0, 0, 4, 4), GetColor(), 0);
    }
};

IMPLEMENT_DYNAMIC(CClientColorButton, CColorButton)

class CClientSimColorButton : public CSimColorButton
{
    DECLARE_DYNAMIC(CClientSimColorButton)

public:
    void DrawItem(LPDRAWITEMSTRUCT item) override { CSimColorButton::DrawItem(item); }
    void UseProtected() { (void)OnSetCursor(nullptr, 0, 0); }

protected:
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CClientSimColorButton, CSimColorButton)
BEGIN_MESSAGE_MAP(CClientSimColorButton, CSimColorButton)
END_MESSAGE_MAP()

// A text button that replaces every drawing step and calls the library's own from it.
class CClientTextButton : public CClientTracking<CTextButton>
{
    DECLARE_DYNAMIC(CClientTextButton)

public:
    CClientTextButton() = default;
    explicit CClientTextButton(DWORD kind) : CClientTracking<CTextButton>(kind) {}
    void DrawItem(LPDRAWITEMSTRUCT item) override { CTextButton::DrawItem(item); }
    void DrawPushButton(CDC* dc, const CRect& rect, UINT state) override
    {
        CTextButton::DrawPushButton(dc, rect, state);
    }
    void DrawCheckBox(CDC* dc, const CRect& rect, UINT state) override
    {
        CTextButton::DrawCheckBox(dc, rect, state);
    }
    void DrawRadioButton(CDC* dc, const CRect& rect, UINT state) override
    {
        CTextButton::DrawRadioButton(dc, rect, state);
    }
    void DrawTag(CDC* dc, const CRect& rect, UINT state) override { CTextButton::DrawTag(dc, rect, state); }
    void DrawTextW(CDC* dc, const CRect& rect, UINT state) override
    {
        CTextButton::DrawTextW(dc, rect, state);
    }
    void UseProtected(CDC* dc)
    {
        (void)GetTagRect(dc, CRect(0, 0, 10, 10));
        PreSubclassWindow();
        OnLButtonDown(0, CPoint());
        UseTracking();
    }

protected:
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CClientTextButton, CTextButton)
BEGIN_MESSAGE_MAP(CClientTextButton, CTextButton)
END_MESSAGE_MAP()

class CClientMenu : public CMenuEx
{
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override { CMenuEx::DrawItem(item); }
    void MeasureItem(LPMEASUREITEMSTRUCT item) override { CMenuEx::MeasureItem(item); }
    void UseProtected()
    {
        AddIconMap(L"icon.png");
        (void)GetIconPtr(L"icon.png");
        ReleaseResource();
        (void)CallWndProc(HC_ACTION, 0, 0);
    }
};

class CClientHeadToolBar : public CHeadToolBar
{
public:
    BOOL PreTranslateMessage(MSG* message) override { return CHeadToolBar::PreTranslateMessage(message); }
    void UseProtected(CDC* dc)
    {
        CRect rect;
        DrawTextW(dc, rect);
        MoveButtons();
        SendCommand(ID_BUTTON_NEW);
        OnWindowPosChanged(nullptr);
        OnEnable(TRUE);
        (void)OnEraseBkgnd(dc);
        OnShowWindow(TRUE, 0);
        OnPaint();
        OnButtonNew();
        OnButtonDelete();
        OnButtonUp();
        OnButtonDown();
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClientHeadToolBar, CHeadToolBar)
END_MESSAGE_MAP()

class CClientTree : public CKqMutiTreeCtrl
{
public:
    void UseProtected(HTREEITEM item)
    {
        LRESULT result = 0;
        OnLButtonDown(0, CPoint());
        OnSelchanged(nullptr, &result);
        DoChooseMulti(item);
        TravelChild(item, eChecked);
        TravelSiblingAndParent(item, ePartial);
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClientTree, CKqMutiTreeCtrl)
END_MESSAGE_MAP()

class CClientImageStatic : public CKqImageStatic
{
    DECLARE_DYNAMIC(CClientImageStatic)

public:
    void UseProtected()
    {
        OnPaint();
        OnSize(0, 1, 1);
    }

protected:
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CClientImageStatic, CKqImageStatic)
BEGIN_MESSAGE_MAP(CClientImageStatic, CKqImageStatic)
END_MESSAGE_MAP()

class CClientColorStatic : public CKqColorStatic
{
    DECLARE_DYNAMIC(CClientColorStatic)

public:
    void UseProtected() { OnPaint(); }

protected:
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CClientColorStatic, CKqColorStatic)
BEGIN_MESSAGE_MAP(CClientColorStatic, CKqColorStatic)
END_MESSAGE_MAP()

class CClientRichEdit : public CKQRichEditCtrl
{
public:
    void UseProtected()
    {
        OnRButtonDown(0, CPoint());
        OnUndo();
        OnCut();
        OnCopy();
        OnPaste();
        OnSelectall();
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClientRichEdit, CKQRichEditCtrl)
END_MESSAGE_MAP()

class CClientFileDialog : public CKQFileDialog
{
    DECLARE_DYNAMIC(CClientFileDialog)

public:
    CClientFileDialog() : CKQFileDialog(TRUE, L"abc", L"计划", OFN_HIDEREADONLY, L"计划 (*.abc)|*.abc||") {}
    void UseProtected(CListCtrl* list)
    {
        (void)OnInitDialog();
        OnInitDone();
        (void)FrameWndProc(nullptr, WM_COMMAND, IDOK, 0);
        (void)FindNameInList(list, L"plan.abc");
        (void)GetItemPath(this, list, 0);
    }

protected:
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CClientFileDialog, CKQFileDialog)
BEGIN_MESSAGE_MAP(CClientFileDialog, CKQFileDialog)
END_MESSAGE_MAP()

class CClientBrowser : public CBrowseDirDialog
{
public:
    ~CClientBrowser() override = default;
};

} // namespace

void UseControlsSurface(CWnd* parent, CDC* dc)
{
    CClientTippedStatic tipped;
    tipped.UseProtected();

    CKqToolTip tip;
    tip.Create(parent);
    tip.ShowToolTip(CPoint(1, 1), L"新建");
    tip.HideToolTip();

    CClientImageButton image;
    image.SetNormalImg(L"normal.png");
    image.SetHoverImg(L"hover.png");
    image.SetActiveImg(L"active.png");
    image.SetDisabledImg(L"disabled.png");
    image.SetToolTip(L"打开");
    image.UseProtected();
    CClientColorButton colour;
    colour.SetColor(RGB(1, 2, 3));
    colour.UseProtected(dc->GetSafeHdc());
    COLORREF pen = 0, fill = 0;
    CColorButton::SwatchColours(colour.GetColor(), ODS_DISABLED, pen, fill);
    KqMakeOwnerDrawButton(nullptr);
    CClientSimColorButton swatch;
    swatch.UseProtected();

    CClientTextButton text(BS_PUSHBUTTON);
    text.SetBkClr(text.GetBkClr());
    text.SetMainNormalClr(text.GetMainNormalClr());
    text.SetMainHoverClr(text.GetMainHoverClr());
    text.SetMainActiveClr(text.GetMainActiveClr());
    text.SetMainEdgeClr(text.GetMainEdgeClr());
    text.SetTextNormalClr(text.GetTextNormalClr());
    text.SetTextHoverClr(text.GetTextHoverClr());
    text.SetTextActiveClr(text.GetTextActiveClr());
    text.SetCheckTagClr(text.GetCheckTagClr());
    text.SetCheckTagBkClr(text.GetCheckTagBkClr());
    text.SetCheck(text.GetCheck());
    text.UseProtected(dc);
    KqTickStroke strokes[3];
    KqTickStrokes(CRect(0, 0, 9, 9), strokes);

    CClientMenu menu;
    menu.CreatePopupMenu();
    menu.AppendItem(CMenuEx::eNormal, static_cast<CMenuEx::eParmType>(CMenuEx::eText | CMenuEx::eIcon), 1,
                    L"新建", L"icon.png");
    menu.SetMenuWidth(145);
    menu.SetItemHeight(26);
    menu.SetSeparatorHeight(5);
    menu.SetLeftBegin(20);
    menu.SetClrMenuBkGround(0xFFFFFF);
    menu.SetClrSepatator(0xE8E8E8);
    menu.SetClrItemTextNormal(0);
    menu.SetClrItemTextHover(0);
    menu.SetClrItemTextDisabled(0xAAAAAA);
    menu.SetClrMenuBorder(0xCBB8A0);
    menu.SetItemFontSize(95);
    menu.SetItemFontName(L"微软雅黑");
    menu.SetIconWidth(26);
    menu.SetIconHeight(26);
    menu.InstallHook(nullptr);
    menu.UnInstallHook();
    menu.UseProtected();
    menu.DestroyMenu();

    CClientHeadToolBar bar;
    bar.m_bShowNewDelete = true;
    bar.m_bShowUpDown = false;
    (void)bar.Initialize();
    (void)bar.ButtonRect(0);
    (void)bar.Button(0);
    bar.UseProtected(dc);
    const bool present[CHeadToolBar::kButtonCount] = {true, true, false, false};
    CRect slots[CHeadToolBar::kButtonCount];
    KqHeadToolBarSlots(CSize(88, 20), present, slots);

    CClientTree tree;
    tree.SetMutiTreeState();
    HTREEITEM root = tree.InsertOwnItem(TVI_ROOT, L"模板支架", 7);
    (void)tree.GetMutiTreeItemState(root);
    (void)tree.SetItemSelect(root, 1);
    tree.SelectAllItems(0);
    tree.SelectVrelItems(1);
    tree.UseProtected(root);

    CKqEditCtrl edit;
    (void)edit.CopyAll();
    CClientImageStatic picture;
    picture.SetImagePath(L"plan.png", RGB(255, 255, 255));
    picture.SetColor(picture.GetColor());
    (void)picture.GetImagePath();
    int height = 0, width = 0;
    picture.GetPicInfo(height, width);
    picture.UseProtected();
    (void)KqFitImage(200, 100, 20, 10);
    CClientColorStatic shade;
    shade.SetColorInfo(L"255,0,0");
    shade.UseProtected();

    CClientRichEdit rich;
    (void)rich.GetOptions();
    (void)rich.GetReadOnly();
    rich.UseProtected();

    CClientFileDialog fileDialog;
    fileDialog.m_strCheckExt = L".abc";
    fileDialog.m_bEnableCancel = FALSE;
    fileDialog.m_bCheckOK = TRUE;
    fileDialog.m_strFolderMsg = L"请选择文件";
    fileDialog.UseProtected(nullptr);
    CKQFileDialogEx chooser;
    CKQFileDialogEx::FileDialogInfo info;
    info.strDefExt = L"abc";
    info.strExcludeNames = L"a|b";
    CString path, title, extension;
    (void)chooser.GetFilePath(info, path, 0);
    (void)chooser.GetFileTitle(title);
    (void)chooser.GetFileExt(extension);
    (void)chooser.GetSelComboIndex();
    (void)CKQFileDialogEx::DefaultFolder(L"C:\\数据");
    CKQFileDialogEx chooserCopy(chooser);
    chooserCopy = chooser;

    CClientBrowser browser;
    browser.m_strRoot = L"C:\\";
    browser.m_strInitDir = L"C:\\";
    browser.m_strTitle = L"打开";
    (void)browser.DoBrowse();
    (void)CBrowseDirDialog::BrowseCallbackProc(nullptr, 0, 0, 0);
    CBrowseDirDialog browserCopy(browser);
    browserCopy = browser;
    (void)browserCopy.m_strPath;
    (void)browserCopy.m_nImage;
}
