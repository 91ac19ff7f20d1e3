// The drop-down grid cell type with a real popup: opening (100), choosing (102) and closing (101),
// refusals, read-only cells and placement inside the control.
#include "GridUi.h"

#include <UltimateGrid/UGCTDropGrid.h>
#include <UltimateGrid/UGExcel.h>

#include <UGGrid.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

using namespace gridui;

namespace
{
// A grid that fills the popup with five items and records each notification.
class DropHost : public CUGExcel
{
public:
    int OnCellTypeNotify(long, int col, long row, long msg, LONG_PTR param) override
    {
        codes.push_back(msg);
        if (during && msg == duringCode)
        {
            // The action may destroy this control: nothing of it is touched afterwards.
            const std::function<void()> act = during;
            act();
            return TRUE;
        }
        if (msg == UGCT_DROPGRIDSTART)
        {
            auto* record = reinterpret_cast<CreateDropDownGrid*>(param);
            created = *record;
            if (shape)
            {
                // Only the columns and rows asked for, with no text.
                record->pGrid->SetNumberCols(shape->cx);
                record->pGrid->SetNumberRows(shape->cy);
                return allowOpen;
            }
            record->pGrid->SetNumberCols(2);
            record->pGrid->SetNumberRows(5);
            for (long r = 0; r < 5; ++r)
                record->pGrid->QuickSetText(1, r, std::to_wstring(r * 10).c_str());
            if (moveTo)
                record->rect = *moveTo;
            return allowOpen;
        }
        if (msg == UGCT_DROPGRIDSELECT)
        {
            const auto* item = reinterpret_cast<SelectedGridItem*>(param);
            chosenCol = item->col;
            chosenRow = item->row;
            chosenText = item->pCell->GetText();
            chosenGrid = item->pGrid;
            cellCol = col;
            cellRow = row;
            return TRUE;
        }
        return TRUE;
    }
    std::vector<long> codes;
    BOOL allowOpen = TRUE;
    // The popup's columns (cx) and rows (cy) when it is to be left without items; null fills it.
    const SIZE* shape = nullptr;
    const RECT* moveTo = nullptr;
    CreateDropDownGrid created{};
    int chosenCol = -1, cellCol = -1;
    long chosenRow = -1, cellRow = -1;
    CString chosenText;
    CDropDownCug* chosenGrid = nullptr;
    void OnSetFocus(int section) override
    {
        ++focusGained;
        CUGExcel::OnSetFocus(section);
    }
    int focusGained = 0;
    // Run in place of the answer to this code.
    long duringCode = 0;
    std::function<void()> during;
};

// The screen point on the drop button of a cell at a position.
CPoint ButtonPoint(CUGCtrl& grid, int position, long row)
{
    RECT r;
    grid.CUGCtrl::GetCellRect(position, row, &r);
    CPoint p(r.right - 4, (r.top + r.bottom) / 2);
    grid.m_CUGGrid->ClientToScreen(&p);
    return p;
}

bool PopupShown(const CUGCTDropGrid& type)
{
    CDropDownCug* popup = type.GetPopupGrid();
    return popup && popup->GetParent() && popup->GetParent()->IsWindowVisible();
}

// A grid with a drop-down cell at position 1, row 1, in memory that is kept once the grid is destroyed
// and filled with a pattern that faults on use: a call through the destroyed grid crashes the test
// instead of passing unnoticed.
class GoingGrid
{
    void* m_memory;

public:
    GoingGrid(CWnd* parent, CUGCTDropGrid* type, int left = 0)
        : m_memory(::operator new(sizeof(DropHost))), grid(::new (m_memory) DropHost)
    {
        grid->CreateGrid(WS_CHILD | WS_VISIBLE, CRect(left, 0, left + 300, 300), parent, 6);
        grid->SetNumberCols(3);
        grid->SetNumberRows(5);
        typeIndex = grid->AddCellType(type);
        grid->QuickSetCellType(1, 1, typeIndex);
        PumpIdle();
    }
    ~GoingGrid()
    {
        Destroy();
        ::operator delete(m_memory);
    }
    void Destroy()
    {
        if (DropHost* going = std::exchange(grid, nullptr))
        {
            going->~DropHost();
            std::memset(m_memory, 0xCC, sizeof(DropHost));
        }
    }
    CPoint Button() { return ButtonPoint(*grid, 1, 1); }

    DropHost* grid;
    int typeIndex = -1;
};

struct DropFixture : testing::Test
{
    DropFixture() : host(640, 420)
    {
        grid.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 420), &host, 5);
        grid.SetNumberCols(5);
        grid.SetNumberRows(30);
        type = grid.AddCellType(&dropType);
        grid.HideCol(1); // the drop-down column, number 3, now shows at position 2
        grid.QuickSetCellType(3, 2, type);
        grid.QuickSetText(3, 2, _T("选择"));
        PumpIdle();
    }
    CPoint ButtonPoint(int position, long row) { return ::ButtonPoint(grid, position, row); }
    bool PopupShown() { return ::PopupShown(dropType); }
    Host host;
    CUGCTDropGrid dropType;
    DropHost grid;
    int type = 0;
};
} // namespace

TEST_F(DropFixture, ChoosingByKeysWritesTheCellThenCloses)
{
    Click(ButtonPoint(2, 2));
    ASSERT_EQ((std::vector<long>{UGCT_DROPGRIDSTART}), grid.codes);
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    EXPECT_TRUE(dropType.IsPressed());
    // 100 x 100 under the cell, on its left edge, in the control's client coordinates.
    RECT cell;
    grid.CUGCtrl::GetCellRect(2, 2, &cell);
    EXPECT_EQ(cell.left + grid.GetSH_Width(), grid.created.rect.left);
    EXPECT_EQ(cell.bottom + grid.GetTH_Height(), grid.created.rect.top);
    EXPECT_EQ(100, grid.created.rect.right - grid.created.rect.left);
    CDropDownCug* popup = dropType.GetPopupGrid();
    EXPECT_EQ(::GetFocus(), popup->m_CUGGrid->GetSafeHwnd());
    Key(VK_RIGHT);
    for (int i = 0; i < 4; ++i)
        Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ((std::vector<long>{UGCT_DROPGRIDSTART, UGCT_DROPGRIDSELECT, UGCT_DROPGRIDCLOSE}), grid.codes);
    EXPECT_EQ(1, grid.chosenCol);
    EXPECT_EQ(4, grid.chosenRow);
    EXPECT_EQ(CString(L"40"), grid.chosenText);
    EXPECT_EQ(popup, grid.chosenGrid);
    EXPECT_EQ(2, grid.cellCol) << "the kit names the cell by its position";
    EXPECT_STREQ(_T("40"), grid.QuickGetText(3, 2)) << "written into column number 3";
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(dropType.IsPressed());
    PumpIdle();
    EXPECT_EQ(nullptr, dropType.GetPopupGrid());
}

// An application that closes the popup itself while it answers the choice still has the item written
// into the drop-down cell, and into no other cell.
TEST_F(DropFixture, ChoiceClosedInItsAnswerIsWrittenIntoItsCell)
{
    grid.QuickSetText(-1, -1, _T("角"));
    grid.duringCode = UGCT_DROPGRIDSELECT;
    grid.during = [this] { dropType.OnClosePopup(); };
    Click(ButtonPoint(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    Key(VK_RIGHT);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ((std::vector<long>{UGCT_DROPGRIDSTART, UGCT_DROPGRIDSELECT, UGCT_DROPGRIDCLOSE}), grid.codes);
    EXPECT_STREQ(_T("10"), grid.QuickGetText(3, 2));
    EXPECT_STREQ(_T("角"), grid.QuickGetText(-1, -1));
    EXPECT_FALSE(PopupShown());
}

TEST_F(DropFixture, EscapeOnlyCloses)
{
    Click(ButtonPoint(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    Key(VK_ESCAPE);
    EXPECT_EQ((std::vector<long>{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE}), grid.codes);
    EXPECT_STREQ(_T("选择"), grid.QuickGetText(3, 2));
    // Reopening after a close works, and a click elsewhere closes with a single 101.
    grid.codes.clear();
    Click(ButtonPoint(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); })) << "a second click on the button opens it again";
    Click(ButtonPoint(0, 10));
    EXPECT_EQ((std::vector<long>{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE}), grid.codes);
}

// A popup that the application leaves empty, or half empty (columns but no rows, rows but no
// columns), still takes its keys: Escape closes it, Enter chooses (nothing) and closes it, each with a
// single 101.
TEST_F(DropFixture, EmptyPopupClosesByItsKeys)
{
    using Codes = std::vector<long>;
    const std::pair<WORD, Codes> keys[] = {
        {VK_ESCAPE, {UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE}},
        {VK_RETURN, {UGCT_DROPGRIDSTART, UGCT_DROPGRIDSELECT, UGCT_DROPGRIDCLOSE}},
    };
    for (const SIZE shape : {SIZE{0, 0}, SIZE{3, 0}, SIZE{0, 4}})
        for (const auto& [key, codes] : keys)
        {
            const std::string what = std::to_string(shape.cx) + " columns, " + std::to_string(shape.cy) +
                                     " rows, key " + std::to_string(key);
            grid.shape = &shape;
            grid.codes.clear();
            grid.chosenGrid = nullptr;
            Click(ButtonPoint(2, 2));
            ASSERT_TRUE(PumpUntil([&] { return PopupShown(); })) << what;
            CDropDownCug* popup = dropType.GetPopupGrid();
            ASSERT_EQ(shape.cx, popup->GetNumberCols()) << what;
            ASSERT_EQ(shape.cy, popup->GetNumberRows()) << what;
            ASSERT_EQ(::GetFocus(), popup->m_CUGGrid->GetSafeHwnd()) << what;
            Key(key);
            EXPECT_EQ(codes, grid.codes) << what;
            EXPECT_FALSE(PopupShown()) << what;
            EXPECT_FALSE(dropType.IsPressed()) << what;
            if (key == VK_RETURN)
            {
                EXPECT_EQ(popup, grid.chosenGrid) << what << ": the choice names the popup grid";
            }
        }
    // A filled popup after the empty ones still moves and chooses by its keys.
    grid.shape = nullptr;
    grid.codes.clear();
    Click(ButtonPoint(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    Key(VK_RIGHT);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ((Codes{UGCT_DROPGRIDSTART, UGCT_DROPGRIDSELECT, UGCT_DROPGRIDCLOSE}), grid.codes);
    EXPECT_EQ(CString(L"10"), grid.chosenText);
}

// The button takes the presses right of (cell right - button width) and no others.
TEST_F(DropFixture, PressOpensOnlyRightOfTheButtonsLeftEdge)
{
    RECT cell;
    grid.CUGCtrl::GetCellRect(2, 2, &cell);
    const int buttonLeft = cell.right - GetSystemMetrics(SM_CXVSCROLL);
    const struct
    {
        int x;
        bool opens;
    } cases[] = {{buttonLeft, false}, {buttonLeft + 1, true}};
    for (const auto& c : cases)
    {
        grid.codes.clear();
        CPoint p(c.x, (cell.top + cell.bottom) / 2);
        grid.m_CUGGrid->ClientToScreen(&p);
        Click(p);
        EXPECT_EQ(c.opens, !grid.codes.empty() && grid.codes[0] == UGCT_DROPGRIDSTART) << "x = " << c.x;
        EXPECT_EQ(c.opens, PumpUntil([&] { return PopupShown(); }, c.opens ? 5000 : 0)) << "x = " << c.x;
        EXPECT_EQ(c.opens, dropType.IsPressed() == TRUE) << "x = " << c.x;
        if (c.opens)
            Key(VK_ESCAPE);
    }
}

TEST_F(DropFixture, RefusedOpeningShowsNothing)
{
    grid.allowOpen = FALSE;
    Click(ButtonPoint(2, 2));
    EXPECT_EQ((std::vector<long>{UGCT_DROPGRIDSTART}), grid.codes);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(dropType.IsPressed()) << "after a click the button stays pressed";
    Click(ButtonPoint(0, 5));
    EXPECT_EQ((std::vector<long>{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE}), grid.codes)
        << "the cell's loss of focus closes the unshown popup";
    EXPECT_FALSE(dropType.IsPressed());

    grid.codes.clear();
    grid.CUGCtrl::GotoCell(2, 2);
    Key(VK_RETURN);
    EXPECT_EQ((std::vector<long>{UGCT_DROPGRIDSTART}), grid.codes);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(dropType.IsPressed()) << "after Enter the button is drawn raised";
}

TEST_F(DropFixture, SecondPressOnARefusedButtonClosesItOnce)
{
    using Codes = std::vector<long>;
    grid.allowOpen = FALSE;
    Click(ButtonPoint(2, 2));
    ASSERT_TRUE(dropType.IsPressed());
    Click(ButtonPoint(2, 2));
    EXPECT_EQ((Codes{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE}), grid.codes) << "the second press closes it";
    EXPECT_FALSE(dropType.IsPressed());
    EXPECT_FALSE(PopupShown());
    Click(ButtonPoint(0, 5));
    PumpIdle();
    EXPECT_EQ((Codes{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE}), grid.codes)
        << "leaving the cell closes nothing more";
    EXPECT_EQ(nullptr, dropType.GetPopupGrid());

    // Refused after Enter the button was never pressed: a press on it closes with no notification.
    grid.codes.clear();
    grid.CUGCtrl::GotoCell(2, 2);
    Key(VK_RETURN);
    Click(ButtonPoint(2, 2));
    EXPECT_EQ((Codes{UGCT_DROPGRIDSTART}), grid.codes);
    EXPECT_FALSE(dropType.IsPressed());

    // The cell is idle again: the next press opens, and its close is the only one.
    grid.codes.clear();
    grid.allowOpen = TRUE;
    Click(ButtonPoint(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    Key(VK_ESCAPE);
    PumpIdle();
    EXPECT_EQ((Codes{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE}), grid.codes);
    EXPECT_FALSE(dropType.IsPressed());
}

TEST_F(DropFixture, ReadOnlyCellAcceptsNoChoice)
{
    CUGCell cell;
    grid.GetCell(3, 2, &cell);
    cell.SetReadOnly(TRUE);
    grid.SetCell(3, 2, &cell);
    Click(ButtonPoint(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    RECT r;
    CDropDownCug* popup = dropType.GetPopupGrid();
    popup->CUGCtrl::GetCellRect(1, 3, &r);
    CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    popup->m_CUGGrid->ClientToScreen(&p);
    DoubleClick(p);
    EXPECT_EQ((std::vector<long>{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE}), grid.codes);
    EXPECT_STREQ(_T("选择"), grid.QuickGetText(3, 2));
}

TEST_F(DropFixture, PopupStaysInsideTheControlUnlessAllowed)
{
    const long row = grid.GetBottomRow() - 1;
    grid.QuickSetCellType(4, row, type);
    Click(ButtonPoint(3, row));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    CRect client;
    grid.GetClientRect(&client);
    EXPECT_EQ(client.bottom, grid.created.rect.bottom) << "moved up to stay inside";
    Key(VK_ESCAPE);
    grid.QuickSetCellTypeEx(4, row, 0x2);
    Click(ButtonPoint(3, row));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    EXPECT_GT(grid.created.rect.bottom, client.bottom) << "extended type bit 0x2 lets it reach beyond";
    Key(VK_ESCAPE);

    const RECT elsewhere{10, 10, 210, 60};
    grid.moveTo = &elsewhere;
    Click(ButtonPoint(2, 2));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    CRect placed;
    dropType.GetPopupGrid()->GetParent()->GetWindowRect(&placed);
    CPoint origin(10, 10);
    grid.ClientToScreen(&origin);
    EXPECT_EQ(origin.x, placed.left) << "the application's rectangle is used";
    EXPECT_EQ(200, placed.Width());
    EXPECT_EQ(50, placed.Height());
    Capture(&host, L"dropgrid_open.png");
    Key(VK_ESCAPE);
}

TEST_F(DropFixture, UnthemedButtonKeepsItsRaisedEdgeWithTheArrowCentredInIt)
{
    RECT cell;
    grid.CUGCtrl::GetCellRect(2, 2, &cell);
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    const CRect button(cell.right - width, cell.top, cell.right, cell.bottom);
    const int middle = button.top + button.Height() / 2;
    CWnd* window = grid.m_CUGGrid;
    // The classic look: a themed drop part would draw the whole button by itself.
    dropType.UseThemes(false);
    grid.RedrawAll();
    PumpIdle();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(face, PixelAt(window, button.left - 1, middle)) << "the line that parts text and button";
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), PixelAt(window, button.left, middle)) << "the raised edge";
    // The 5-3-1 arrow, placed in the whole button area.
    const int x0 = button.left + static_cast<int>((width - 5.0) / 2.0);
    const int y0 = button.top + (button.Height() - 3) / 2;
    EXPECT_EQ(face, PixelAt(window, x0 - 1, y0));
    EXPECT_EQ(RGB(0, 0, 0), PixelAt(window, x0, y0));
    EXPECT_EQ(RGB(0, 0, 0), PixelAt(window, x0 + 4, y0));
    EXPECT_EQ(face, PixelAt(window, x0 + 5, y0));
    EXPECT_EQ(RGB(0, 0, 0), PixelAt(window, x0 + 2, y0 + 2));
}

TEST(UGCTDropGrid, BestSizeLeavesOutAHiddenButton)
{
    CUGCTDropGrid type;
    CClientDC dc(CWnd::GetDesktopWindow());
    CUGCell cell;
    cell.SetText(L"选择一项");
    CSize shown, hidden;
    type.GetBestSize(&dc, &shown, &cell);
    cell.SetCellTypeEx(0x200);
    type.GetBestSize(&dc, &hidden, &cell);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), shown.cx - hidden.cx);
    EXPECT_EQ(CString(L"Drop down grid"), CString(type.GetName()));
}

// A cell type that goes before its control (a member declared after the grid, or one deleted early),
// idle or with its popup open, takes itself off the control's list: the control then draws and presses
// that cell as a plain one and calls nothing through the type, nor when it goes itself.
TEST(UGCTDropGrid, ATypeThatGoesFirstIsNeverCalledByItsControl)
{
    Host host(640, 420);
    for (const bool popupOpen : {false, true})
    {
        SCOPED_TRACE(popupOpen ? "with its popup open" : "idle");
        void* memory = ::operator new(sizeof(CUGCTDropGrid));
        auto* type = ::new (memory) CUGCTDropGrid;
        {
            GoingGrid going(&host, type);
            if (popupOpen)
            {
                Click(going.Button());
                ASSERT_TRUE(PumpUntil([&] { return PopupShown(*type); }));
            }
            type->~CUGCTDropGrid();
            std::memset(memory, 0xCC, sizeof(CUGCTDropGrid));
            EXPECT_NE(memory, static_cast<void*>(going.grid->GetCellType(going.typeIndex)))
                << "its place on the list is empty";
            going.grid->RedrawAll();
            going.grid->UpdateWindow();
            Click(going.Button());
            PumpIdle();
            const std::vector<long> expected =
                popupOpen ? std::vector<long>{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE} : std::vector<long>{};
            EXPECT_EQ(expected, going.grid->codes)
                << "an open popup closes as the type goes, and nothing comes after";
        }
        ::operator delete(memory);
    }
}

// A control that goes while its popup is open (deleted, its window destroyed, or the cell type removed
// from it) closes the popup; afterwards the cell type keeps no pointer to it, nothing reaches it, and
// the type serves the next control as before.
TEST(UGCTDropGrid, ControlThatGoesClosesThePopupAndIsNotCalledAgain)
{
    using Codes = std::vector<long>;
    enum Way
    {
        kDeleted,
        kWindowDestroyed,
        kTypeRemoved
    };
    const struct
    {
        const char* what;
        Way way;
    } ways[] = {
        {"the control is deleted", kDeleted},
        {"the control's window is destroyed", kWindowDestroyed},
        {"the cell type is removed", kTypeRemoved},
    };
    Host host(640, 420);
    CUGCTDropGrid type;
    for (const auto& w : ways)
    {
        GoingGrid going(&host, &type);
        DropHost* grid = going.grid;
        Click(going.Button());
        ASSERT_TRUE(PumpUntil([&] { return PopupShown(type); })) << w.what;
        const HWND popupHost = grid->created.pParent->GetSafeHwnd();
        CDropDownCug* popup = type.GetPopupGrid();
        const HWND popupGrid = popup->GetSafeHwnd();
        grid->focusGained = 0;
        if (w.way == kDeleted)
            going.Destroy();
        else if (w.way == kWindowDestroyed)
            grid->DestroyWindow();
        else
            EXPECT_EQ(UG_SUCCESS, grid->RemoveCellType(going.typeIndex));
        EXPECT_FALSE(::IsWindowVisible(popupHost)) << w.what << ": the popup closes";
        EXPECT_EQ(nullptr, type.GetPopupGrid()) << w.what;
        EXPECT_FALSE(type.IsPressed()) << w.what;
        // Closed, the popup grid lives on until its handlers have returned, pointing nowhere.
        EXPECT_EQ(nullptr, popup->m_pOwner) << w.what;
        EXPECT_EQ(nullptr, popup->m_pCellType) << w.what;
        if (w.way != kDeleted)
        {
            EXPECT_EQ((Codes{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE}), grid->codes) << w.what;
            EXPECT_EQ(0, grid->focusGained) << w.what << ": the focus is not handed to a control that goes";
        }
        EXPECT_EQ(w.way == kWindowDestroyed ? grid : nullptr, type.GetOwner())
            << w.what << ": a control kept without its window is still served";
        EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(popupGrid); })) << w.what << ": the popup grid goes";

        // Gone for good; the focus moves and the cell type closes and loses the focus again.
        going.Destroy();
        EXPECT_EQ(nullptr, type.GetOwner()) << w.what;
        host.SetFocus();
        type.OnClosePopup();
        type.OnKillFocus(1, 1, nullptr);
        PumpIdle();
    }
    GoingGrid next(&host, &type);
    Click(next.Button());
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(type); })) << "the cell type opens for the next control";
    Key(VK_ESCAPE);
    EXPECT_EQ((Codes{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE}), next.grid->codes);
}

// A popup refused after a press is owed its one 101 when its control's window goes; one refused after
// Enter was never open and goes without one.
TEST(UGCTDropGrid, RefusedPopupWhenTheControlGoes)
{
    using Codes = std::vector<long>;
    Host host(640, 420);
    CUGCTDropGrid type;
    for (const bool press : {true, false})
    {
        GoingGrid going(&host, &type);
        DropHost* grid = going.grid;
        grid->allowOpen = FALSE;
        if (press)
            Click(going.Button());
        else
        {
            Click(CellCentre(*grid, 0, 1));
            grid->CUGCtrl::GotoCell(1, 1);
            Key(VK_RETURN);
        }
        ASSERT_EQ((Codes{UGCT_DROPGRIDSTART}), grid->codes) << press;
        ASSERT_NE(nullptr, type.GetPopupGrid()) << press << ": the refused popup grid waits, hidden";
        grid->DestroyWindow();
        const Codes heard = press ? Codes{UGCT_DROPGRIDSTART, UGCT_DROPGRIDCLOSE} : Codes{UGCT_DROPGRIDSTART};
        EXPECT_EQ(heard, grid->codes) << press;
        EXPECT_EQ(nullptr, type.GetPopupGrid()) << press;
        EXPECT_FALSE(type.IsPressed()) << press;
    }
}

// A cell type added to two controls serves the one it was added to last: the other one going, or
// removing the type, leaves that control's popup open; its own control going closes it.
TEST(UGCTDropGrid, SharedTypeFollowsTheControlItServes)
{
    Host host(640, 420);
    CUGCTDropGrid type;
    GoingGrid first(&host, &type), second(&host, &type, 320);
    ASSERT_EQ(second.grid, type.GetOwner());
    Click(second.Button());
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(type); }));
    const HWND popupHost = second.grid->created.pParent->GetSafeHwnd();

    EXPECT_EQ(UG_SUCCESS, first.grid->RemoveCellType(first.typeIndex));
    first.Destroy();
    // Added to the same control again, the type serves its new index; the old one can go.
    const int again = second.grid->AddCellType(&type);
    EXPECT_EQ(UG_SUCCESS, second.grid->RemoveCellType(second.typeIndex));
    EXPECT_TRUE(::IsWindowVisible(popupHost)) << "the popup stays open";
    EXPECT_EQ(second.grid, type.GetOwner());
    EXPECT_EQ(again, type.GetID());

    second.Destroy();
    EXPECT_FALSE(::IsWindowVisible(popupHost));
    EXPECT_EQ(nullptr, type.GetPopupGrid());
    EXPECT_EQ(nullptr, type.GetOwner());
}

// The application may let the control go while it answers: destroy it on a choice or a close (closing
// its dialog, say), or remove the cell type as the popup is being created. Nothing is written into the
// control, no popup is left open, and nothing reaches the control afterwards.
TEST(UGCTDropGrid, ControlLetGoWhileItAnswers)
{
    enum Action
    {
        kDestroy,
        kRemoveType
    };
    const struct
    {
        long code;
        WORD key; // after the popup is shown; 0 when the answer comes before
        Action action;
    } cases[] = {
        {UGCT_DROPGRIDSELECT, VK_RETURN, kDestroy},
        {UGCT_DROPGRIDCLOSE, VK_ESCAPE, kDestroy},
        {UGCT_DROPGRIDSTART, 0, kRemoveType},
    };
    Host host(640, 420);
    CUGCTDropGrid type;
    for (const auto& c : cases)
    {
        GoingGrid going(&host, &type);
        going.grid->duringCode = c.code;
        if (c.action == kDestroy)
            going.grid->during = [&going] { going.Destroy(); };
        else
            going.grid->during = [&going] { going.grid->RemoveCellType(going.typeIndex); };
        Click(going.Button());
        if (c.key)
        {
            ASSERT_TRUE(PumpUntil([&] { return PopupShown(type); })) << c.code;
            const HWND popupHost = going.grid->created.pParent->GetSafeHwnd();
            Key(c.key);
            EXPECT_EQ(nullptr, going.grid) << c.code << ": the answer destroyed the control";
            EXPECT_FALSE(::IsWindowVisible(popupHost)) << c.code;
        }
        PumpIdle();
        EXPECT_FALSE(PopupShown(type)) << c.code;
        EXPECT_EQ(nullptr, type.GetPopupGrid()) << c.code;
        EXPECT_FALSE(type.IsPressed()) << c.code;
        EXPECT_EQ(nullptr, type.GetOwner()) << c.code;
        host.SetFocus();
        PumpIdle();
    }
}
