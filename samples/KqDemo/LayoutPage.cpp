/*
 * Builds a page of plain Win32 controls kept by a panel resizer, then, in Start, opens a row of
 * windows that show other ways of laying controls out. The windows are filled, brought to a size
 * or position and handed to Shot, which writes a bitmap only when the command line names a folder.
 * The dialogs come from Template and need no dialog resource, while the form view and the dialog
 * bars use resource ids. Start is one synchronous pass that closes each scene before the next one
 * opens and calls NotifyDone last.
 */
#include "LayoutPage.h"

#include "DemoScreenshot.h"

#include <Controls/DialogContainer.h>
#include <KQMemoryManager.h>
#include <KqBaseCls/controls/KQTabCtrl.h>
#include <UILogic/DialogBarMgr.h>
#include <UILogic/DialogMgr.h>
#include <UILogic/FormViewMgr.h>
#include <UILogic/SplitterControl.h>
#include <UILogic/WndResizer.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
// CreatePointFont counts in tenths of a point, so 100 is a 10-point font.
const int kFontSize = 100;
const wchar_t kFontName[] = L"Microsoft YaHei";
// Ids need to be unique only among the children of one parent: IDC_PAGE_EDIT serves both tab pages
// and the hosted page.
enum : UINT
{
    IDC_MEMBERS = 11,
    IDC_SECTION = 12,
    IDC_NOTES = 13,
    IDC_APPLY = 14,
    IDC_LABEL = 21,
    IDC_NAME = 22,
    IDC_LIST = 23,
    IDC_OK = 24,
    IDC_CANCEL = 25,
    IDC_LEFT = 31,
    IDC_RIGHT = 32,
    IDC_BAR = 33,
    IDC_TABS = 41,
    IDC_HOST = 42,
    IDC_PAGE_EDIT = 51,
};
const SIZE kSmall = {360, 260};
const SIZE kLarge = {640, 460};

/// An in-memory template for the demo's dialogs, whose controls are placed in pixels.
class Template
{
public:
    explicit Template(DWORD style)
    {
        // The 18-byte DLGTEMPLATE fills 9 words. The 3 zero words after it stand for no menu, the
        // default dialog class and an empty title, so the font data starts at word 12.
        m_words.resize(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
        DLGTEMPLATE header{};
        // DS_SETFONT announces the point size and face name pushed below; without it they would
        // not be read. The item count stays 0, so controls are added after creation.
        header.style = style | DS_SETFONT;
        header.cx = 200;
        header.cy = 120;
        memcpy(m_words.data(), &header, sizeof header);
        m_words.push_back(9);
        for (const wchar_t* c = L"SimSun"; *c != 0; ++c)
            m_words.push_back(static_cast<WORD>(*c));
        m_words.push_back(0);
    }
    // The pointer leads into m_words, so the Template has to live until the create call that reads
    // it has returned.
    LPCDLGTEMPLATE Get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }

private:
    std::vector<WORD> m_words;
};

const DWORD kResizable = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;

// Creates a visible child and gives it the parent's current font, since a new control otherwise
// draws in the system font. The id travels in the menu argument, as Win32 expects for a child
// window.
HWND Control(CWnd& parent, UINT id, const wchar_t* cls, const wchar_t* text, const CRect& rc, DWORD style = 0)
{
    HWND hWnd = ::CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, rc.left, rc.top, rc.Width(),
                                  rc.Height(), parent.GetSafeHwnd(), reinterpret_cast<HMENU>(UINT_PTR(id)),
                                  nullptr, nullptr);
    ::SendMessage(hWnd, WM_SETFONT, ::SendMessage(parent.GetSafeHwnd(), WM_GETFONT, 0, 0), TRUE);
    return hWnd;
}

void FillList(HWND list, std::initializer_list<const wchar_t*> items)
{
    for (const wchar_t* item : items)
        ::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}

// Sizes the window from the inside: AdjustWindowRectEx turns the wanted client size into the outer
// size for the window's own styles, without a menu. The rectangle's shifted origin is dropped by
// SWP_NOMOVE. The redraw is done before the call returns, children included.
void SetClient(CWnd& wnd, SIZE size)
{
    CRect rc(0, 0, size.cx, size.cy);
    ::AdjustWindowRectEx(&rc, wnd.GetStyle(), FALSE, wnd.GetExStyle());
    wnd.SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER);
    wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

/// The form of LayoutPage.rc and its controls.
enum : UINT
{
    IDD_PROJECT_FORM = 7001,
    IDC_FORM_LABEL = 61,
    IDC_FORM_NAME = 62,
    IDC_FORM_LIST = 63,
    IDC_FORM_SAVE = 64,
};

/// A project form view whose controls follow a pane tree: it never scrolls, it lays out.
class CProjectForm : public CFormViewMgr
{
public:
    CProjectForm() : CFormViewMgr(IDD_PROJECT_FORM, nullptr) {}
    // Needs the form's window, so it is called after Create: the list is looked up through m_hWnd
    // and the panes refer to controls by id.
    void Build()
    {
        FillList(::GetDlgItem(m_hWnd, IDC_FORM_LIST),
                 {L"一层 框架柱 KZ-1", L"一层 框架梁 KL-1", L"屋面 女儿墙"});
        auto* root = new CLayoutMgr::CPane(this, CLayoutMgr::VERTICAL, 6, 0);
        auto* row = new CLayoutMgr::CPane(this, CLayoutMgr::HORIZONTAL, 6, 0);
        row->addItem(IDC_FORM_LABEL, CLayoutMgr::LAY_FIXED_HORZ | CLayoutMgr::LAY_FIXED_VERT, 0, 0, -1, -1);
        row->addItem(IDC_FORM_NAME, CLayoutMgr::LAY_FIXED_VERT, 0, 0, 80, -1);
        // The row keeps its height, as the button row below does, so a change of the form's height
        // goes to the list, which has no fixed flag.
        root->addPane(row, CLayoutMgr::LAY_FIXED_VERT, 0);
        root->addItem(IDC_FORM_LIST, 0, 0, 0, 100, 40);
        auto* buttons = new CLayoutMgr::CPane(this, CLayoutMgr::HORIZONTAL, 6, 0);
        buttons->addGrowing();
        buttons->addItem(IDC_FORM_SAVE, CLayoutMgr::LAY_FIXED_HORZ | CLayoutMgr::LAY_FIXED_VERT, 0, 0, -1,
                         -1);
        root->addPane(buttons, CLayoutMgr::LAY_FIXED_VERT, 0);
        // The tree is registered under the root's address alone; its inner panes get no entry
        // here.
        m_pRootPane = CKQMemoryManager::Instance()->AddMemoryInfo(root, __FILE__, __LINE__);
    }
    void Layout(CRect& rc) override
    {
        // The tree gets a copy, so the caller's rectangle stays unchanged whatever resizeTo does
        // with its argument.
        CRect area = rc;
        m_pRootPane->resizeTo(area);
    }
    void OnDraw(CDC*) override {}
};

/// A member-properties dialog whose controls follow a pane tree.
class CMemberDialog : public CDialogMgr
{
public:
    CMemberDialog() : CDialogMgr(0, nullptr, L"DemoMemberDialog", true) {}
    BOOL OnInitDialog() override
    {
        SetWindowText(L"构件属性（窗格布局）");
        Control(*this, IDC_LABEL, L"STATIC", L"构件名称：", CRect(0, 0, 80, 22));
        Control(*this, IDC_NAME, L"EDIT", L"框架梁 KL-1", CRect(0, 0, 150, 22), WS_BORDER);
        FillList(Control(*this, IDC_LIST, L"LISTBOX", L"", CRect(0, 0, 150, 100),
                         WS_BORDER | LBS_NOINTEGRALHEIGHT),
                 {L"截面 300×600", L"混凝土 C30", L"纵筋 4Φ25", L"箍筋 Φ8@100/200", L"保护层 25 mm"});
        Control(*this, IDC_OK, L"BUTTON", L"确定", CRect(0, 0, 80, 26));
        Control(*this, IDC_CANCEL, L"BUTTON", L"取消", CRect(0, 0, 80, 26));
        auto* root = new CPane(this, VERTICAL, 6, 0);
        auto* name = new CPane(this, HORIZONTAL, 6, 0);
        name->addItem(IDC_LABEL, LAY_FIXED_HORZ | LAY_FIXED_VERT, 0, 0, -1, -1);
        name->addItem(IDC_NAME, LAY_FIXED_VERT, 0, 0, 80, -1);
        root->addPane(name, LAY_FIXED_VERT, 0);
        root->addItem(IDC_LIST, 0, 0, 0, 120, 60);
        auto* buttons = new CPane(this, HORIZONTAL, 6, 0);
        buttons->addGrowing();
        buttons->addItem(IDC_OK, LAY_FIXED_HORZ | LAY_FIXED_VERT, 0, 0, -1, -1);
        buttons->addItem(IDC_CANCEL, LAY_FIXED_HORZ | LAY_FIXED_VERT, 0, 0, -1, -1);
        root->addPane(buttons, LAY_FIXED_VERT, 0);
        m_pRootPane = root;
        return CDialogMgr::OnInitDialog();
    }
    void Layout(CRect& rc) override
    {
        CRect area = rc;
        m_pRootPane->resizeTo(area);
    }
};

/// A member bar whose size, docked or floating, follows its pane tree: the name above the list.
class CMemberBar : public CDialogBarMgr
{
public:
    static constexpr UINT kTemplate = 700;
    static constexpr UINT kName = 51;
    static constexpr UINT kBars = 52;
    int Initialize() override
    {
        auto* root = new CLayoutMgr::CPane(this, CLayoutMgr::VERTICAL, 4, 0);
        root->addItem(kName, CLayoutMgr::LAY_FIXED_VERT, 0, 0, 150, -1);
        root->addItem(kBars, 0, 0, 0, 150, 60);
        m_pRootPane = CKQMemoryManager::Instance()->AddMemoryInfo(root, __FILE__, __LINE__);
        return TRUE;
    }
    void Layout(CRect& rc) override
    {
        CRect area = rc;
        m_pRootPane->resizeTo(area);
    }
    void Fill(const wchar_t* name)
    {
        SetDlgItemText(kName, name);
        FillList(::GetDlgItem(m_hWnd, kBars), {L"纵筋 4Φ25", L"箍筋 Φ8@100/200"});
    }
};

/// A drawing-list dialog kept by the first-generation resizer, with a splitter bar between its lists.
class CDrawingsDialog : public CDialog
{
public:
    CWndResizer resizer;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetWindowText(L"图纸目录（第一代调整器）");
        // The resizer keeps the margins it finds at Hook: the client area must already be the one
        // the lists are placed for, not the template's.
        SetClient(*this, kSmall);
        // In the 360 by 260 client area both lists leave a margin of 10 at the outer edges, and
        // the strip from x 170 to 180 between them is left for the splitter.
        FillList(Control(*this, IDC_LEFT, L"LISTBOX", L"", CRect(10, 10, 170, 250),
                         WS_BORDER | LBS_NOINTEGRALHEIGHT),
                 {L"结施-01 基础平面", L"结施-02 柱平面", L"结施-03 梁平面"});
        FillList(Control(*this, IDC_RIGHT, L"LISTBOX", L"", CRect(180, 10, 350, 250),
                         WS_BORDER | LBS_NOINTEGRALHEIGHT),
                 {L"建施-01 总平面", L"建施-02 首层平面"});
        // Hook comes after the last control is placed, and the panel has to exist under its name
        // before it can be anchored. With margins of 10 kept on all sides, a client area of 640 by
        // 460 gives the pair x 10 to 630 and y 10 to 450.
        resizer.Hook(this);
        resizer.CreateSplitterPanel(L"lists", IDC_LEFT, IDC_RIGHT);
        resizer.SetAnchor(L"lists", CWndResizer::ANCHOR_ALL);
        resizer.SetShowResizeGrip(TRUE);
        return TRUE;
    }
};

/// Two notes with a splitter bar between them: a moved bar widens one and narrows the other.
class CNotesDialog : public CDialog
{
public:
    CSplitterControl bar;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetWindowText(L"设计说明（分隔条）");
        Control(*this, IDC_LEFT, L"EDIT", L"结构设计说明", CRect(10, 10, 170, 200), WS_BORDER | ES_MULTILINE);
        Control(*this, IDC_RIGHT, L"EDIT", L"施工注意事项", CRect(180, 10, 350, 200),
                WS_BORDER | ES_MULTILINE);
        bar.SubclassWindow(Control(*this, IDC_BAR, L"STATIC", L"", CRect(172, 10, 178, 200)));
        bar.Create(WS_CHILD | WS_VISIBLE, CRect(172, 10, 178, 200), this, IDC_BAR);
        bar.SetRange(60, 300);
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // Each notification begins with an NMHDR, so the code can be read through this cast; delta
        // is read only once the code is known to be SPLITTER_MOVED.
        const auto* notify = reinterpret_cast<const SplitterNotify*>(lParam);
        if (notify->hdr.code != SPLITTER_MOVED)
            return CDialog::OnNotify(wParam, lParam, pResult);
        // delta is signed. At -40 the left note goes from x 10-170 to 10-130 and the right one,
        // keeping its right edge, from 180-350 to 140-350, so the gap between them stays 10 wide.
        CSplitterControl::ChangeWidth(GetDlgItem(IDC_LEFT), notify->delta, CSplitterControl::CW_LEFTALIGN);
        CSplitterControl::ChangeWidth(GetDlgItem(IDC_RIGHT), -notify->delta, CSplitterControl::CW_RIGHTALIGN);
        *pResult = 0;
        return TRUE;
    }
};

/// A page of the tab control.
class CTabPage : public CDialog_Common
{
public:
    CTabPage() : CDialog_Common(0) {}
    void Open(CWnd& parent, const wchar_t* text, SIZE size)
    {
        Template dlg(WS_CHILD | DS_CONTROL);
        CreateIndirect(dlg.Get(), &parent);
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        Control(*this, IDC_PAGE_EDIT, L"EDIT", text, CRect(10, 10, size.cx - 10, 34), WS_BORDER);
    }
};

/// A page hosted by the dialog container.
class CHostedPage : public COkCancelDialog
{
};
} // namespace

// Places the controls by hand for the given area and hands them to the resizer as they stand. In
// an area of 800 by 600 the list ends at y 550, the editors reach x 790 and the button takes
// 700-790 by 560-588.
BOOL CLayoutPage::CreatePage(CWnd* shell, const CRect& area, UINT id)
{
    if (!CreatePageWindow(shell, area, id, CS_HREDRAW | CS_VREDRAW))
        return FALSE;
    m_font.CreatePointFont(kFontSize, kFontName);
    SetFont(&m_font);
    const int w = area.Width(), h = area.Height();
    FillList(Control(*this, IDC_MEMBERS, L"LISTBOX", L"", CRect(10, 10, 200, h - 50),
                     WS_BORDER | LBS_NOINTEGRALHEIGHT),
             {L"一层 框架柱 KZ-1", L"一层 框架梁 KL-1", L"一层 现浇板 B-1", L"二层 框架柱 KZ-2"});
    Control(*this, IDC_SECTION, L"EDIT", L"截面：300×600，混凝土 C30", CRect(210, 10, w - 10, 200),
            WS_BORDER | ES_MULTILINE);
    Control(*this, IDC_NOTES, L"EDIT", L"备注：拖动分隔条调整两侧大小", CRect(210, 210, w - 10, h - 50),
            WS_BORDER | ES_MULTILINE);
    Control(*this, IDC_APPLY, L"BUTTON", L"应用", CRect(w - 100, h - 40, w - 10, h - 12));
    // The font is set directly, so it does not depend on the page window answering WM_GETFONT in
    // Control. The children hold only the handle, so m_font must outlive them.
    for (UINT child : {IDC_MEMBERS, IDC_SECTION, IDC_NOTES, IDC_APPLY})
        GetDlgItem(child)->SetFont(&m_font);
    m_resizer.Hook(this);
    // The inner container is made first, since "main" takes it by name as its second side.
    m_resizer.CreateSplitContainer(L"editors", IDC_SECTION, IDC_NOTES);
    m_resizer.CreateSplitContainer(L"main", IDC_MEMBERS, L"editors");
    m_resizer.SetAnchor(L"main", CWndResizerEx::ANCHOR_ALL);
    m_resizer.SetShowSplitterGrip(L"main", TRUE);
    m_resizer.SetAnchor(IDC_APPLY, CWndResizerEx::ANCHOR_RIGHT | CWndResizerEx::ANCHOR_BOTTOM);
    m_resizer.SetShowResizeGrip(TRUE);
    return TRUE;
}

// Without a folder on the command line it returns before pumping messages, so the scenario still
// runs but saves nothing. With one, the pump dispatches messages for every window of the thread,
// so timers and posted messages can run inside this call.
void CLayoutPage::Shot(HWND hWnd, const wchar_t* name) const
{
    CString folder = AfxGetApp()->m_lpCmdLine;
    folder.Trim();
    folder.Trim(L'"');
    if (folder.IsEmpty())
        return;
    // What is waiting (the window being shown, moved, framed) is handled before the picture.
    for (MSG msg; ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);)
    {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    ::RedrawWindow(hWnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowShot(hWnd, folder + L"\\" + name + L".bmp");
}

template <class Dialog>
void CLayoutPage::ShotAtTwoSizes(LPCDLGTEMPLATE dialogTemplate, SIZE smallSize, const wchar_t* smallName,
                                 const wchar_t* largeName) const
{
    Dialog dialog;
    // CreateIndirect returns after OnInitDialog has run, so the controls are there for the first
    // SetClient.
    dialog.CreateIndirect(dialogTemplate, GetParent());
    dialog.SetWindowPos(nullptr, 80, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog.ShowWindow(SW_SHOW);
    SetClient(dialog, smallSize);
    Shot(dialog, smallName);
    SetClient(dialog, kLarge);
    Shot(dialog, largeName);
    dialog.DestroyWindow();
}

void CLayoutPage::Start()
{
    // The page itself: narrowed, then back to the shell's area.
    CRect area;
    GetWindowRect(&area);
    GetParent()->ScreenToClient(&area);
    SetWindowPos(nullptr, 0, 0, area.Width() / 2, area.Height() / 2, SWP_NOMOVE | SWP_NOZORDER);
    Shot(m_hWnd, L"layout-page-small");
    SetWindowPos(nullptr, 0, 0, area.Width(), area.Height(), SWP_NOMOVE | SWP_NOZORDER);

    const Template resizable(kResizable);
    // Below the pane tree's minimum the dialog is held at it.
    ShotAtTwoSizes<CMemberDialog>(resizable.Get(), SIZE{120, 80}, L"layout-panes-small",
                                  L"layout-panes-large");
    {
        // A form view inside a resizable window, small and large.
        CDialog frame;
        frame.CreateIndirect(resizable.Get(), GetParent());
        frame.SetWindowText(L"工程信息（表单视图）");
        frame.SetWindowPos(nullptr, 80, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        CProjectForm form;
        CRect client;
        frame.GetClientRect(&client);
        if (form.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, &frame, 1))
        {
            form.Build();
            frame.ShowWindow(SW_SHOW);
            for (const auto& [size, name] :
                 {std::pair{kSmall, L"layout-form-small"}, std::pair{kLarge, L"layout-form-large"}})
            {
                SetClient(frame, size);
                // A plain CDialog does not resize its children, so the form is sized by hand to
                // the frame's new client area.
                form.MoveWindow(0, 0, size.cx, size.cy);
                Shot(frame, name);
            }
            form.DestroyWindow();
        }
        frame.DestroyWindow();
    }
    // kSmall is the size at which OnInitDialog hooks the resizer, so the first picture shows the
    // lists as placed and the second what the resizer makes of them.
    ShotAtTwoSizes<CDrawingsDialog>(resizable.Get(), kSmall, L"layout-resizer-small",
                                    L"layout-resizer-large");
    {
        CNotesDialog dialog;
        dialog.CreateIndirect(resizable.Get(), GetParent());
        dialog.SetWindowPos(nullptr, 80, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SetClient(dialog, SIZE{360, 210});
        dialog.ShowWindow(SW_SHOW);
        // A drag of the bar 40 pixels to the left, as its owner is told of it.
        SplitterNotify moved{{dialog.bar.GetSafeHwnd(), IDC_BAR, SPLITTER_MOVED}, -40};
        // SendMessage returns once OnNotify has resized both notes, so the local structure is
        // alive for as long as it is read.
        dialog.SendMessage(WM_NOTIFY, IDC_BAR, reinterpret_cast<LPARAM>(&moved));
        CRect rc;
        dialog.bar.GetWindowRect(&rc);
        dialog.ScreenToClient(&rc);
        // OnNotify moves only the notes, so the bar is moved here by the same 40 pixels, from x
        // 172 to 132, between the notes' new edges at 130 and 140.
        dialog.bar.MoveWindow(rc.left - 40, rc.top, rc.Width(), rc.Height());
        Shot(dialog, L"layout-splitter");
        dialog.DestroyWindow();
    }
    {
        const Template frame(WS_POPUP | WS_CAPTION | WS_SYSMENU);
        CDialog dialog;
        dialog.CreateIndirect(frame.Get(), GetParent());
        dialog.SetWindowText(L"参数设置（标签页与对话框容器）");
        dialog.SetWindowPos(nullptr, 80, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        CKQTabCtrl tabs;
        // The pages are children of the dialog and so siblings of the tab control; WS_CLIPSIBLINGS
        // keeps it from painting over them.
        tabs.SubclassWindow(
            Control(dialog, IDC_TABS, WC_TABCONTROLW, L"", CRect(0, 0, 50, 50), WS_CLIPSIBLINGS));
        CTabPage general, rebar;
        general.Open(dialog, L"工程名称：办公楼", SIZE{320, 200});
        rebar.Open(dialog, L"钢筋等级：HRB400", SIZE{280, 240});
        tabs.AddPageTab(&general, L"基本参数");
        tabs.AddPageTab(&rebar, L"钢筋设置");
        tabs.InitTabCtrl();
        CDialogContainer host;
        host.SubclassWindow(Control(general, IDC_HOST, L"STATIC", L"", CRect(10, 44, 300, 190), SS_SUNKEN));
        auto* hosted = CKQMemoryManager::Instance()->AddMemoryInfo(new CHostedPage, __FILE__, __LINE__);
        const Template child(WS_CHILD | DS_CONTROL);
        hosted->CreateIndirect(child.Get(), &general);
        Control(*hosted, IDC_PAGE_EDIT, L"EDIT", L"容器中的页面（回车不会关闭）", CRect(8, 8, 270, 32),
                WS_BORDER);
        host.SetDialog(hosted);
        host.RecalLayout();
        dialog.ShowWindow(SW_SHOW);
        Shot(dialog, L"layout-tabs");
        tabs.SetCurTabSel(1);
        Shot(dialog, L"layout-tabs-second");
        host.Release();
        dialog.DestroyWindow();
    }
    {
        // A frame with one bar docked on top and one floating beside it; the frame deletes itself.
        auto* frame = new CFrameWnd;
        frame->Create(nullptr, L"构件配筋（对话栏）", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                      CRect(80, 80, 560, 400), GetParent());
        frame->EnableDocking(CBRS_ALIGN_ANY);
        // The frame gives the area its bars leave free to the child with the id
        // AFX_IDW_PANE_FIRST, so the 10 by 10 here is only a starting size.
        Control(*frame, AFX_IDW_PANE_FIRST, L"EDIT", L"工程视图", CRect(0, 0, 10, 10),
                WS_BORDER | ES_MULTILINE);
        // The bars are locals, so the frame has to be destroyed, with their windows, before this
        // block ends.
        CMemberBar docked, floating;
        docked.Create(frame, CMemberBar::kTemplate, CBRS_TOP, AFX_IDW_PANE_FIRST + 1);
        floating.Create(frame, CMemberBar::kTemplate, CBRS_TOP, AFX_IDW_PANE_FIRST + 2);
        docked.Fill(L"梁 KL1 300×600");
        floating.Fill(L"柱 KZ1 500×500");
        frame->FloatControlBar(&floating, CPoint(600, 80));
        frame->ShowWindow(SW_SHOW);
        Shot(*frame, L"layout-dialogbar-docked");
        Shot(*floating.GetFloatingFrame(), L"layout-dialogbar-floating");
        frame->DestroyWindow();
    }
    NotifyDone();
}
