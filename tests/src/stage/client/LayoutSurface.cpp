// Reaches the window layout classes through the staged headers and import libraries: pane trees and
// their window classes, both panel resizers, the splitter bar, the dialog container and the tab
// control, each derived from as a client would. Nothing here runs; every call only has to link.
#include <Controls/DialogContainer.h>
#include <KqBaseCls/controls/KQTabCtrl.h>
#include <UILogic/DialogBarMgr.h>
#include <UILogic/DialogMgr.h>
#include <UILogic/FormViewMgr.h>
#include <UILogic/LayoutMgr.h>
#include <UILogic/SplitterControl.h>
#include <UILogic/WndResizer.h>
#include <UILogic/WndResizerEx.h>

namespace
{

using Mgr = CLayoutMgr;

// A node of the client's own kind in a pane tree.
class CClientNode : public Mgr::CPaneBase
{
public:
    // The fixed horizontal mode agrees with the overrides below: the constrain, minimum and
    // maximum widths are all 10, so the node gives one answer however its width is asked for.
    explicit CClientNode(Mgr* pMgr) : CPaneBase(pMgr, Mgr::LAY_FIXED_HORZ) {}
    int getConstrainHorz(int) override { return 10; }
    int getConstrainVert(int) override { return -1; }
    int getMinConstrainHorz() override { return 10; }
    int getMaxConstrainHorz() override { return 10; }
    int getMinConstrainVert() override { return 5; }
    int getMaxConstrainVert() override { return -1; }
    // Reports success without moving anything, because this node holds no window; the rectangle
    // passed in stays as it was.
    bool resizeTo(CRect&) override { return true; }
};

// A layout-managed dialog that builds its tree and hands the rectangle to it.
class CClientLayoutDialog : public CDialogMgr
{
public:
    CClientLayoutDialog() : CDialogMgr(1, nullptr, L"Client", true) {}
    BOOL OnInitDialog() override
    {
        // The dialog passes itself as the manager, which works because it converts to CLayoutMgr.
        // The tree is complete and stored in m_pRootPane before the base OnInitDialog runs.
        auto* root = new Mgr::CPane(this, Mgr::VERTICAL, 5, 0);
        // The u suffix matters: an unsigned id selects the overload that takes a control id, while
        // the next line passes the CWnd pointer from GetDlgItem and selects the other one. The
        // spacing calls below come in the same two forms.
        root->addItem(1001u, Mgr::LAY_FIXED_VERT, 0, 0, -1, -1);
        // Size mode and alignment travel in one argument, so they are joined with a bitwise or.
        root->addItem(GetDlgItem(1002), Mgr::LAY_PERCENT_VERT | Mgr::LAY_ALIGN_RIGHT, 50, 0, -1, -1);
        root->addGrowing();
        root->addItemSpaceBetween(1001u, 1002u);
        root->addItemSpaceBetween(GetDlgItem(1001), GetDlgItem(1002));
        root->addItemSpaceLike(1001u);
        root->addItemSpaceLike(GetDlgItem(1001));
        // The nested row gets its own child before it is hung under the root, so the root receives
        // a finished subtree.
        auto* row = new Mgr::CPane(this, Mgr::HORIZONTAL, 5, 0);
        row->addPane(new CClientNode(this));
        root->addPane(row, Mgr::LAY_FIXED_VERT, 0);
        auto* tabs = new Mgr::CPaneTab(nullptr, this, Mgr::HORIZONTAL, 5, 0);
        root->addPane(tabs, 0, 0);
        auto* frame = new Mgr::CPaneCtrl(1003u, this, Mgr::HORIZONTAL, 5, 5, 10);
        root->addPane(frame, 0, 0);
        root->addPane(new Mgr::CPaneCtrl(GetDlgItem(1003), this, Mgr::HORIZONTAL, 5, 5, 10), 0, 0);
        // Layout dereferences m_pRootPane, so the member has to be set before any later call can
        // bring control there.
        m_pRootPane = root;
        setRootBorders(4, 4);
        ReUpdatePos();
        return CDialogMgr::OnInitDialog();
    }
    void Layout(CRect& rc) override
    {
        // resizeTo takes a non-const reference and may change the rectangle, so the tree works on
        // a copy and the caller's rc keeps its value.
        CRect copy = rc;
        m_pRootPane->resizeTo(copy);
        (void)GetRect();
        (void)GetWnd();
        Save(L"Client");
        Load(L"Client");
    }
};

// A dialog bar that builds its tree when it is first measured and sizes itself from it.
class CClientDialogBar : public CDialogBarMgr
{
public:
    // The tree is built and stored first and the base called last, so the base Initialize already
    // finds a root pane; its result is returned unchanged.
    int Initialize() override
    {
        auto* root = new Mgr::CPane(this, Mgr::HORIZONTAL, 5, 0);
        root->addItem(1001u, Mgr::LAY_FIXED_HORZ, 0, 0, -1, -1);
        root->addGrowing();
        m_pRootPane = root;
        return CDialogBarMgr::Initialize();
    }
    void Layout(CRect& rc) override
    {
        // As in the dialog, the copy shields the caller's rectangle from changes made by resizeTo.
        CRect copy = rc;
        m_pRootPane->resizeTo(copy);
        (void)GetRect();
    }
};

class CClientFormView : public CFormViewMgr
{
public:
    CClientFormView() : CFormViewMgr(1, L"Client") {}
    // Names the layout manager's own Layout explicitly, so the call goes straight to that version
    // instead of being dispatched back to this override.
    void Layout(CRect& rc) override { CLayoutMgr::Layout(rc); }
    void OnDraw(CDC*) override {}
};

// A splitter bar that draws its own tracking line.
class CClientSplitter : public CSplitterControl
{
protected:
    // The qualified name is needed: a plain DrawLine call would be dispatched to this override
    // again and recurse without end.
    void DrawLine(CDC* pDC, int x, int y) override { CSplitterControl::DrawLine(pDC, x, y); }
};

class CClientPage : public COkCancelDialog
{
public:
    // The unsigned literal selects the constructor that takes a numeric id; the default
    // constructor and the one taking a name are used on their own at the end of UseLayoutSurface.
    CClientPage() : COkCancelDialog(1u, nullptr) {}
};

} // namespace

void UseLayoutSurface(CWnd* pWnd)
{
    Mgr mgr(pWnd);
    // Copy construction and assignment are separate symbols, so each gets its own statement; the
    // pane item below is treated the same way.
    Mgr copy(mgr);
    copy = mgr;
    mgr.UpdateLayout();
    mgr.ReUpdatePos();
    // The first argument decides the constructor: paneNull here, an unsigned control id on the
    // next line. The remaining arguments are the same.
    Mgr::CPaneItem item(Mgr::paneNull, &mgr, 0, 0, 0, -1, -1);
    Mgr::CPaneItem byId(1001u, &mgr, 0, 0, 0, -1, -1);
    Mgr::CPaneItem itemCopy(item);
    itemCopy = byId;
    (void)item.isDummy();
    (void)item.modeResize();
    Mgr::CPane pane(&mgr, Mgr::HORIZONTAL, 5, 0);
    (void)pane.getOrientation();
    CClientLayoutDialog dialog;
    dialog.DoModal();
    CClientFormView* view = new CClientFormView;
    // An MFC view deletes itself in PostNcDestroy once its window is destroyed. This one never had
    // a window, so the explicit delete is what frees it.
    delete view;
    CClientDialogBar bar;
    (void)bar.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK);

    CWndResizerEx ex;
    CSize size(100, 100);
    ex.Hook(pWnd);
    ex.Hook(pWnd, size);
    // The getters of this resizer write through reference parameters, so each variable must have
    // the exact type its getter expects: UINT for anchors, docks and splitter positions, short for
    // the fixed panel and flow direction, BOOL for switches, int for spacings.
    UINT bits = 0;
    short shortValue = 0;
    BOOL flag = FALSE;
    int number = 0;
    CString name;
    CUIntArray ids;
    ids.Add(1001);
    const CRect area(0, 0, 10, 10);
    ex.SetAnchor(L"a", CWndResizerEx::ANCHOR_ALL);
    ex.SetAnchor(1001u, CWndResizerEx::ANCHOR_LEFT);
    ex.GetAnchor(L"a", bits);
    ex.GetAnchor(1001u, bits);
    ex.SetDock(L"a", CWndResizerEx::DOCK_FILL);
    ex.SetDock(1001u, CWndResizerEx::DOCK_LEFT);
    ex.GetDock(L"a", bits);
    ex.GetDock(1001u, bits);
    // Child and parent can each be given by name or by id, which makes four overloads: name and
    // name, id and name, name and id, id and id. CreateSplitContainer below has the same four.
    ex.SetParent(L"a", L"b");
    ex.SetParent(1001u, L"b");
    ex.SetParent(L"a", 1002u);
    ex.SetParent(1001u, 1002u);
    ex.GetParent(L"a", name);
    ex.GetParent(1001u, name);
    ex.SetFixedPanel(L"s", 1);
    ex.GetFixedPanel(L"s", shortValue);
    ex.SetIsSplitterFixed(L"s", TRUE);
    ex.GetIsSplitterFixed(L"s", flag);
    ex.SetShowSplitterGrip(L"s", TRUE);
    ex.GetShowSplitterGrip(L"s", flag);
    ex.SetMinimumSize(L"a", size);
    ex.SetMinimumSize(1001u, size);
    ex.SetMaximumSize(L"a", size);
    ex.SetMaximumSize(1001u, size);
    ex.GetMinimumSize(L"a", size);
    ex.GetMinimumSize(1001u, size);
    ex.GetMaximumSize(L"a", size);
    ex.GetMaximumSize(1001u, size);
    ex.CreateSplitContainer(L"s", L"a", L"b");
    ex.CreateSplitContainer(L"s", L"a", 1002u);
    ex.CreateSplitContainer(L"s", 1001u, 1002u);
    ex.CreateSplitContainer(L"s", 1001u, L"b");
    ex.SetSplitterPosition(L"s", 50u);
    ex.GetSplitterPosition(L"s", bits);
    // Three ways to make a panel: from a single id, from a name with a rectangle, and from a name
    // with a list of ids.
    ex.CreatePanel(1003u);
    ex.CreatePanel(L"p", &area);
    ex.CreatePanel(L"q", &ids, TRUE);
    ex.CreateFlowLayoutPanel(L"f", &area);
    ex.CreateFlowLayoutPanel(L"g", &ids, FALSE);
    ex.SetFlowDirection(L"f", 2);
    ex.GetFlowDirection(L"f", shortValue);
    ex.SetFlowItemSpacingX(L"f", 2);
    ex.GetFlowItemSpacingX(L"f", number);
    ex.SetFlowItemSpacingY(L"f", 2);
    ex.GetFlowItemSpacingY(L"f", number);
    ex.SetShowResizeGrip(TRUE);
    (void)ex.GetShowResizeGrip();
    ex.InvokeOnResized();
    ex.SetAutoHandlePaint(FALSE);
    (void)ex.GetAutoHandlePaint();
    (void)ex.GetDebugInfo();
    {
        // CPaintDC calls BeginPaint when constructed and EndPaint when destroyed, so the enclosing
        // braces end the painting before the resizer is used further.
        CPaintDC dc(pWnd);
        ex.Draw(&dc);
    }
    CWndResizerEx::CPanel panel(&area);
    CWndResizerEx::CFlowLayoutPanel flow(&area);
    flow.SetItemSpacingX(flow.GetItemSpacingX());
    panel.SetAnchor(CWndResizerEx::ANCHOR_ALL);
    (void)panel.ToString();
    ex.Unhook();

    // This resizer has its own set of overloads. Its getters return their result instead of
    // filling a reference, and SetAnchor and SetParent also accept a window pointer.
    CWndResizer first;
    first.Hook(pWnd);
    first.SetAnchor(L"a", CWndResizer::ANCHOR_ALL);
    first.SetAnchor(1001u, CWndResizer::ANCHOR_ALL);
    first.SetAnchor(pWnd, CWndResizer::ANCHOR_ALL);
    (void)first.GetAnchor(L"a");
    (void)first.GetAnchor(1001u);
    first.SetParent(L"a", L"b");
    first.SetParent(pWnd, L"b");
    first.SetParent(1001u, L"b");
    first.SetParent(L"a", 1002u);
    first.SetParent(1001u, 1002u);
    (void)first.GetParent(L"a");
    (void)first.GetParent(1001u);
    first.SetMinimumSize(L"a", size);
    first.SetMinimumSize(1001u, size);
    first.SetMaximumSize(1001u, size);
    first.SetMaximumSize(L"a", size);
    (void)first.GetMinimumSize(L"a");
    (void)first.GetMinimumSize(1001u);
    (void)first.GetMaximumSize(L"a");
    (void)first.GetMaximumSize(1001u);
    first.SetShowResizeGrip(TRUE);
    (void)first.GetShowResizeGrip();
    first.CreateSplitterPanel(L"s", L"a", L"b");
    first.CreateSplitterPanel(L"s", L"a", 1002u);
    first.CreateSplitterPanel(L"s", 1001u, 1002u);
    first.CreateSplitterPanel(L"s", 1001u, L"b");
    first.CreatePanel(L"p", &area);
    (void)first.IdToName(1);
    (void)first.WndToName(pWnd);
    first.InvokeOnResized();
    first.Unhook();

    CClientSplitter splitter;
    splitter.Create(WS_CHILD, CRect(0, 0, 5, 100), pWnd, 1004);
    splitter.SetRange(0, 100);
    splitter.SetRange(50, 50, -1);
    splitter.SetStyle(splitter.GetStyle());
    // These three are static and act on the window passed in, so they need no splitter object.
    CSplitterControl::ChangeWidth(pWnd, 10, CSplitterControl::CW_LEFTALIGN);
    CSplitterControl::ChangeHeight(pWnd, 10, CSplitterControl::CW_TOPALIGN);
    CSplitterControl::ChangePos(pWnd, 10, 10);

    CDialogContainer container;
    // The container holds the page only for a while: RemoveDialog hands the pointer back and the
    // caller deletes it. It must be taken out before Release, so that the page has a single owner
    // when it is freed.
    container.SetDialog(new CClientPage);
    container.RecalLayout();
    (void)container.GetDialog();
    delete container.RemoveDialog();
    container.Release();
    COkCancelDialog plain;
    COkCancelDialog named(L"PAGE", pWnd);

    CKQTabCtrl tabs;
    tabs.AddPageTab(nullptr, L"页");
    tabs.InitTabCtrl();
    tabs.SetCurTabSel(0);
    tabs.SetSize();
    tabs.Clear();
}
