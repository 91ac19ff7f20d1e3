// The Excel-like grid: set-up, hidden columns and the column numbering of its wrappers, fonts,
// shading, menus, keys, sorting and the headings, driven through real windows, mouse and keys.
#include "GridUi.h"

#include <UltimateGrid/UGExcel.h>

#include <UGCnrBtn.h>
#include <UGGrid.h>
#include <UGSideHdg.h>
#include <UGTopHdg.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace gridui;

namespace
{
// Opens the protected colour mixing for the tests.
class Excel : public CUGExcel
{
public:
    using CUGExcel::BlendColors;
};

// Google Test builds a fresh fixture for each test, so no test sees another's hiding or moving.
// Two numberings run through the tests: calls qualified with CUGCtrl:: take the position on
// screen, while the grid's own wrappers such as QuickSetText and GetCell take the column number.
// They agree until a column is hidden or moved: with column 1 hidden, column 4 stands at position
// 3.
struct ExcelFixture : testing::Test
{
    ExcelFixture() : host(640, 420)
    {
        Build(grid);
        PumpIdle();
    }
    // Five columns of forty rows, each cell holding "column:row".
    void Build(Excel& g)
    {
        // The grid becomes a child window of the host, so the host window must exist before this
        // call and outlive the grid.
        g.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 420), &host, 77);
        g.SetNumberCols(5);
        g.SetNumberRows(40);
        for (int c = 0; c < 5; ++c)
            for (long r = 0; r < 40; ++r)
            {
                CString text;
                // The text carries the column number and row that the cell started with, so a
                // later read shows which column's data really stands at a place, whatever has been
                // hidden or moved.
                text.Format(_T("%d:%ld"), c, r);
                g.QuickSetText(c, r, text);
            }
    }
    // Asks the base class which column number each position shows, so the result lists the shown
    // columns from left to right. Hidden columns are not counted by GetNumberCols and so do not
    // appear. It is static and takes the grid, so that tests with several grids can use it too.
    static std::vector<int> Shown(Excel& g)
    {
        std::vector<int> cols;
        for (int p = 0; p < g.GetNumberCols(); ++p)
            cols.push_back(g.CUGCtrl::GetColTranslation(p));
        return cols;
    }
    // EnumHiddenCols keeps its own place between calls and answers -1 at the end of a pass. The
    // loop must run to that -1, or the next pass would begin in the middle of the list. The
    // numbers come in the order of hiding, not in rising order.
    static std::vector<int> HiddenPass(Excel& g)
    {
        std::vector<int> cols;
        for (int c = g.EnumHiddenCols(); c != -1; c = g.EnumHiddenCols())
            cols.push_back(c);
        return cols;
    }
    std::vector<int> Shown() { return Shown(grid); }
    std::vector<int> HiddenPass() { return HiddenPass(grid); }
    // The grid window's pixels on the screen down the pixel column x = `at` (across: along the pixel
    // row y = `at`), the window's outermost pixels left out.
    std::vector<COLORREF> GridLine(bool down, int at)
    {
        std::vector<COLORREF> pixels;
        // The line runs along the other axis from `at`: down a pixel column its length is the
        // grid's height, along a pixel row its width. The loop takes pixels 1 to length - 2.
        const int length = down ? grid.m_GI->m_gridHeight : grid.m_GI->m_gridWidth;
        for (int i = 1; i < length - 1; ++i)
            pixels.push_back(down ? PixelAt(grid.m_CUGGrid, at, i) : PixelAt(grid.m_CUGGrid, i, at));
        return pixels;
    }
    // A tracking line drawn over a line of pixels inverts every other one and leaves the rest as they
    // were; taken off again, it leaves them all as they were.
    static bool ShowsTrackingLine(const std::vector<COLORREF>& before, const std::vector<COLORREF>& now)
    {
        // Flipping all 24 colour bits never gives the same colour back, so a pixel is either
        // inverted or unchanged, never both. Any third colour means that something was redrawn and
        // ends the check at once. Both lists must have the same length, since one index serves
        // them both.
        size_t inverted = 0;
        for (size_t i = 0; i < before.size(); ++i)
        {
            if ((before[i] ^ 0xFFFFFF) == now[i])
                ++inverted;
            else if (before[i] != now[i])
                return false;
        }
        // Inverting every other pixel gives about half of them; a quarter is enough to pass. For
        // 400 pixels, some 200 are expected and 100 are needed. Without this floor an unchanged
        // line would pass as well.
        return inverted >= before.size() / 4;
    }
    // Takes a position, not a column number: after column 2 is hidden, position 2 is the cell of
    // column 3.
    CPoint CellPoint(int position, long row) { return CellCentre(grid, position, row); }
    // Declared before the grid, because members are built in this order and destroyed in the
    // reverse one: the parent window is there first and goes last.
    Host host;
    Excel grid;
};
} // namespace

TEST_F(ExcelFixture, SetUpGivesFontsColoursAndSwitches)
{
    CUGCell cell;
    // Nothing is hidden here, so position 3 is also column 3 and the base class can be asked
    // directly.
    grid.CUGCtrl::GetCell(3, 5, &cell);
    LOGFONTW lf{};
    ASSERT_NE(nullptr, cell.GetFont());
    cell.GetFont()->GetLogFont(&lf);
    // A negative height in a LOGFONT gives the height of the characters, without the internal
    // leading that a positive one includes.
    EXPECT_EQ(-11, lf.lfHeight);
    EXPECT_EQ(200, lf.lfWeight);
    EXPECT_STREQ(L"Arial", lf.lfFaceName);
    EXPECT_EQ(UG_BDR_RTHIN | UG_BDR_BTHIN, cell.GetBorder());
    // Row -1 is the top heading, which has a larger font and its own colours.
    grid.CUGCtrl::GetCell(3, -1, &cell);
    cell.GetFont()->GetLogFont(&lf);
    EXPECT_EQ(-13, lf.lfHeight);
    // A COLORREF holds blue, green, red from the high byte down, so 0xDEEDEF is RGB(239, 237, 222)
    // and the highlight 0xF8C0A2 is RGB(162, 192, 248). The shading test blends these two.
    EXPECT_EQ(0xDEEDEFu, cell.GetBackColor());
    EXPECT_EQ(0xF8C0A2u, cell.GetHBackColor());
    EXPECT_EQ(UG_MULTISELECT_CELL, grid.m_GI->m_multiSelectFlag);
    EXPECT_EQ(UG_USERSIZING_LIVE, grid.m_GI->m_userSizingMode);
    EXPECT_TRUE(grid.m_doubleBuffer);
    EXPECT_EQ(0x39500, grid.m_CUGTopHdg->GetDlgCtrlID());
    EXPECT_EQ(0x39501, grid.m_CUGSideHdg->GetDlgCtrlID());
    EXPECT_EQ(GetSysColor(COLOR_APPWORKSPACE), grid.OnGetDefBackColor(UG_GRID));
}

TEST_F(ExcelFixture, HidingAndRestoringColumns)
{
    grid.HideCol(1);
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4}), Shown());
    EXPECT_EQ((std::vector<int>{1}), HiddenPass());
    EXPECT_EQ((std::vector<int>{1}), HiddenPass()) << "a new pass starts after -1";
    // The fault to mend: column 4 is shown at position 3 and is found there.
    EXPECT_EQ(3, grid.LocateCol(4));
    ASSERT_EQ(UG_SUCCESS, grid.QuickSetText(4, 0, _T("四")));
    // The write went by column number and is read back by position, so the two numberings are
    // checked against each other. Had the number been used as a position, the text would not have
    // landed at position 3.
    EXPECT_STREQ(_T("四"), grid.CUGCtrl::QuickGetText(3, 0));
    EXPECT_STREQ(_T("0:0"), grid.CUGCtrl::QuickGetText(0, 0)) << "column 0 is untouched";
    // A hidden column is not written through the wrappers; heading columns pass through.
    EXPECT_EQ(UG_ERROR, grid.QuickSetText(1, 0, _T("x")));
    EXPECT_EQ(nullptr, grid.QuickGetText(1, 0));
    EXPECT_EQ(UG_SUCCESS, grid.QuickSetText(-1, 3, _T("行")));
    EXPECT_STREQ(_T("行"), grid.CUGCtrl::QuickGetText(-1, 3));
    grid.HideCol(1);
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4}), Shown()) << "hiding a hidden column does nothing";

    // A width of -1 brings the column back with the width it had before, here 75; any other value
    // used here becomes the new width.
    grid.UnHideCol(1, -1);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Shown());
    EXPECT_EQ(75, grid.GetColWidth(1));
    EXPECT_EQ(-1, grid.EnumHiddenCols());
    EXPECT_STREQ(_T("1:0"), grid.QuickGetText(1, 0)) << "the column's cells come back with it";

    grid.HideCol(1);
    grid.HideCol(2);
    // A column returns to the position equal to its number, counted among the columns shown at
    // that moment. With 1 and 2 hidden the grid shows 0, 3, 4; column 2 goes in at position 2,
    // which gives 0, 3, 2, 4, so the numbers need not rise from left to right.
    grid.UnHideCol(2, 30);
    EXPECT_EQ((std::vector<int>{0, 3, 2, 4}), Shown());
    EXPECT_EQ(30, grid.GetColWidth(2));
    // Column 7 is not among the hidden ones, so the call changes nothing.
    grid.UnHideCol(7, 30);
    EXPECT_EQ((std::vector<int>{0, 3, 2, 4}), Shown());
    // Drawing must be enabled again after hiding and restoring, also after the call that found no
    // column to restore.
    EXPECT_TRUE(grid.m_enableUpdate);
    // A number outside the grid also yields 0, the same answer as for a column found at position
    // 0.
    EXPECT_EQ(0, grid.LocateCol(-1));
    EXPECT_EQ(0, grid.LocateCol(grid.GetNumberCols() + 1));

    // A number beyond the last position comes back at the end.
    grid.HideCol(4);
    grid.HideCol(3);
    // Hiding 4 and 3 has left 0, 2 on show. Position 4 does not exist there, so the column is
    // appended; column 1 stays hidden.
    grid.UnHideCol(4, -1);
    EXPECT_EQ((std::vector<int>{0, 2, 4}), Shown());
}

// Seeded random hide, unhide, move, write and read against a plain table of what each column holds.
TEST_F(ExcelFixture, RandomColumnChurnNeverMixesColumns)
{
    // The fixed seed makes a failing step come back on the next run of the same build.
    std::mt19937 random(3101);
    // The key is the column number and the row, so hiding and moving leave this table alone and
    // only a successful write changes it.
    std::map<std::pair<int, long>, CString> expected;
    for (int c = 0; c < 5; ++c)
        for (long r = 0; r < 40; ++r)
            expected[{c, r}].Format(_T("%d:%ld"), c, r);
    std::vector<bool> hidden(5, false);
    for (int step = 0; step < 400; ++step)
    {
        const int col = static_cast<int>(random() % 5);
        const long row = static_cast<long>(random() % 40);
        switch (random() % 5)
        {
        case 0:
            // Hiding a hidden column and restoring a shown one do nothing in the grid, so the flag
            // can be set in both cases without asking first.
            grid.HideCol(col);
            hidden[col] = true;
            break;
        case 1:
            grid.UnHideCol(col, -1);
            hidden[col] = false;
            break;
        case 2:
            // The random steps can hide all five columns, and then the remainder below would
            // divide by zero. With one column left there is nothing to move.
            if (grid.GetNumberCols() > 1)
                grid.MoveColPosition(static_cast<int>(random() % grid.GetNumberCols()),
                                     static_cast<int>(random() % grid.GetNumberCols()), TRUE);
            break;
        case 3:
        {
            CString text;
            // The step number makes each written text unique, so a text that lands in the wrong
            // column cannot pass for the right one.
            text.Format(_T("w%d"), step);
            const int result = grid.QuickSetText(col, row, text);
            ASSERT_EQ(hidden[col] ? UG_ERROR : UG_SUCCESS, result) << "step " << step;
            if (!hidden[col])
                expected[{col, row}] = text;
            break;
        }
        default:
        {
            // A hidden column must answer null, not the text of the column that has taken its
            // position.
            LPCTSTR text = grid.QuickGetText(col, row);
            if (hidden[col])
                ASSERT_EQ(nullptr, text) << "step " << step;
            else
            {
                const CString& want = expected[{col, row}];
                ASSERT_STREQ(want, text) << "step " << step << " column " << col;
            }
        }
        }
        int shownCount = 0;
        for (bool h : hidden)
            shownCount += h ? 0 : 1;
        // Checked after each step, so a column lost or doubled is reported at the step that did it
        // and not at the end.
        ASSERT_EQ(shownCount, grid.GetNumberCols()) << "step " << step;
    }
    // The columns still hidden come back; for the others the call does nothing. All 200 cells can
    // then be read by column number.
    for (int c = 0; c < 5; ++c)
        grid.UnHideCol(c, -1);
    for (const auto& [key, text] : expected)
    {
        LPCTSTR have = grid.QuickGetText(key.first, key.second);
        ASSERT_STREQ(text, have) << key.first << "," << key.second;
    }
}

// Inserting and deleting columns while others are hidden: the hidden columns keep their data, and
// restoring them shows every data column once, in order. A hidden column cannot be deleted, nor a
// column inserted before it.
TEST_F(ExcelFixture, InsertingAndDeletingKeepHiddenColumnsTheirData)
{
    using Cols = std::vector<int>;
    // One operation on a fresh grid: the columns to hide, in that order, then an insertion or a
    // deletion at a column number, which is counted with the hidden columns included.
    struct Change
    {
        const char* what;
        Cols hide;
        bool insert;
        int col;
    };
    // The numbers are those after the change, when columns behind the inserted or deleted one have
    // been renumbered. The hidden list keeps the order of hiding.
    struct Outcome
    {
        int result;
        Cols shown, hidden;
        // Row 0 of each column number, once every hidden column is back; "-" for a new column.
        std::wstring restored;
    };
    const std::wstring untouched = L"0:0 1:0 2:0 3:0 4:0";
    // Traced for the first case: hiding 3 shows 0, 1, 2, 4. Inserting at 1 raises each number from
    // 1 up by one, so the hidden column becomes 4 and the old last column 5, and the grid shows 0,
    // 1, 2, 3, 5. Once 4 is restored, the new empty column stands second. A refused change must
    // leave both lists and the texts as they were.
    const std::pair<Change, Outcome> cases[] = {
        {{"insert before a hidden column", {3}, true, 1},
         {UG_SUCCESS, {0, 1, 2, 3, 5}, {4}, L"0:0 - 1:0 2:0 3:0 4:0"}},
        {{"delete before a hidden column", {3}, false, 1}, {UG_SUCCESS, {0, 1, 3}, {2}, L"0:0 2:0 3:0 4:0"}},
        {{"delete just before a hidden column", {3}, false, 2},
         {UG_SUCCESS, {0, 1, 3}, {2}, L"0:0 1:0 3:0 4:0"}},
        {{"insert after a hidden column", {1}, true, 3},
         {UG_SUCCESS, {0, 2, 3, 4, 5}, {1}, L"0:0 1:0 2:0 - 3:0 4:0"}},
        {{"delete after a hidden column", {1}, false, 2}, {UG_SUCCESS, {0, 2, 3}, {1}, L"0:0 1:0 3:0 4:0"}},
        {{"two hidden keep the order of hiding", {3, 1}, true, 2},
         {UG_SUCCESS, {0, 2, 3, 5}, {4, 1}, L"0:0 1:0 - 2:0 3:0 4:0"}},
        {{"append past a hidden last column", {4}, true, 5},
         {UG_SUCCESS, {0, 1, 2, 3, 5}, {4}, L"0:0 1:0 2:0 3:0 4:0 -"}},
        {{"delete a hidden column", {3}, false, 3}, {UG_ERROR, {0, 1, 2, 4}, {3}, untouched}},
        {{"insert at a hidden column's number", {3}, true, 3}, {UG_ERROR, {0, 1, 2, 4}, {3}, untouched}},
    };
    for (const auto& [change, want] : cases)
    {
        const char* what = change.what;
        // Each case needs its own grid, since a change renumbers columns for good. It is destroyed
        // at the end of the round, before the host.
        Excel g;
        Build(g);
        for (int col : change.hide)
            g.HideCol(col);
        EXPECT_EQ(want.result, change.insert ? g.InsertCol(change.col) : g.DeleteCol(change.col)) << what;
        EXPECT_EQ(want.shown, Shown(g)) << what;
        EXPECT_EQ(want.hidden, HiddenPass(g)) << what;
        // Each comes back at the position of its number, so from the lowest number up.
        Cols hidden = HiddenPass(g);
        // The order matters with 4 and 1 hidden and 0, 2, 3, 5 shown. Restoring 4 first would
        // append it behind 5, and the end would be 0, 1, 2, 3, 5, 4. With 1 first, position 4 lies
        // just before 5 and the columns come out in order.
        std::sort(hidden.begin(), hidden.end());
        for (int col : hidden)
            g.UnHideCol(col, -1);
        // The expected list is 0, 1, 2 and so on, as long as the shown and hidden columns
        // together, so a lost, doubled or misplaced column breaks the comparison.
        Cols all(want.shown.size() + want.hidden.size());
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(all, Shown(g)) << what << ": every data column once, in order";
        std::wstring texts;
        for (int col = 0; col < g.GetNumberCols(); ++col)
        {
            LPCTSTR text = g.QuickGetText(col, 0);
            // A new column's cell may answer with null or with an empty text; both are written as
            // "-".
            texts += (col ? L" " : L"") + std::wstring(text && *text ? text : L"-");
        }
        EXPECT_EQ(want.restored, texts) << what;
    }
}

TEST_F(ExcelFixture, FontCacheAndColourMixing)
{
    CFont* a = grid.CreateFontW(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial");
    CFont* b = grid.CreateFontW(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial");
    CFont* c = grid.CreateFontW(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, L"arial");
    // The same pointer shows that the second request was answered from the cache and made no new
    // font. The face name is compared with its case, so "arial" gets a font of its own.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    LOGFONTW lf{};
    a->GetLogFont(&lf);
    // Both ways of asking share one cache: the description read back from the font finds that font
    // again.
    EXPECT_EQ(a, grid.CreateFontIndirectW(lf));

    EXPECT_EQ(RGB(217, 229, 252), grid.BlendColors(0xFFFFFF, 0xF8C0A2, 0.6));
    EXPECT_EQ(RGB(51, 51, 51), grid.BlendColors(0x000000, 0xFFFFFF, 0.2));
    // These are the heading's back colour and highlight from the set-up, and the result is the
    // tint that the shading test expects on the current headings.
    EXPECT_EQ(RGB(193, 210, 237), grid.BlendColors(0xDEEDEF, 0xF8C0A2, 0.6));
}

TEST_F(ExcelFixture, ShadingFollowsTheSelectionByPosition)
{
    grid.HideCol(0); // positions now show columns 1, 2, 3, 4
    // Position 1 now shows column 2, so the current cell is column 2, row 3. The shading must go
    // by the position: by the number, the heading one place further right would be tinted.
    grid.CUGCtrl::GotoCell(1, 3);
    CUGCell cell;
    grid.CUGCtrl::GetCellIndirect(1, -1, &cell);
    EXPECT_EQ(RGB(193, 210, 237), cell.GetBackColor()) << "the heading of the current column is tinted";
    grid.CUGCtrl::GetCellIndirect(-1, 3, &cell);
    EXPECT_EQ(RGB(193, 210, 237), cell.GetBackColor());
    grid.CUGCtrl::GetCellIndirect(2, -1, &cell);
    EXPECT_EQ(0xDEEDEFu, cell.GetBackColor());
    grid.CUGCtrl::GetCellIndirect(-1, -1, &cell);
    EXPECT_EQ(0xDEEDEFu, cell.GetBackColor()) << "the corner stays";
    grid.CUGCtrl::GetCellIndirect(3, 3, &cell);
    EXPECT_NE(GetSysColor(COLOR_HIGHLIGHT), cell.GetHBackColor()) << "the row's cells are softened";
    grid.CUGCtrl::GetCellIndirect(3, 4, &cell);
    // Row 4 is not the current row and keeps the system's highlight colour.
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), cell.GetHBackColor());
    PumpIdle();
    CRect r;
    grid.CUGCtrl::GetCellRect(1, 0, &r);
    // The last check reads the screen, so the tint must also have been painted, not just reported
    // by the cell.
    EXPECT_EQ(RGB(193, 210, 237), PixelAt(grid.m_CUGTopHdg, r.left + 5, 5));
}

TEST_F(ExcelFixture, SortEvaluateOrdersTextsAndNumbers)
{
    CUGCell upper, lower, none, one, two, time1, time2;
    upper.SetText(L"Abc");
    lower.SetText(L"abc");
    none.SetDataType(UGCELLDATA_STRING);
    one.SetNumber(1);
    two.SetNumber(2);
    time1.SetDataType(UGCELLDATA_TIME);
    time2.SetDataType(UGCELLDATA_TIME);
    // The comparison respects case, and a capital letter has the lower character code, so "Abc"
    // comes before "abc". The descending flag turns the sign round.
    EXPECT_EQ(-1, grid.OnSortEvaluate(&upper, &lower, UG_SORT_ASCENDING));
    EXPECT_EQ(1, grid.OnSortEvaluate(&upper, &lower, UG_SORT_DESCENDING));
    // A text cell that has no text goes behind one that has; two such cells are equal.
    EXPECT_EQ(1, grid.OnSortEvaluate(&none, &upper, UG_SORT_ASCENDING));
    EXPECT_EQ(-1, grid.OnSortEvaluate(&upper, &none, UG_SORT_ASCENDING));
    EXPECT_EQ(0, grid.OnSortEvaluate(&none, &none, 0));
    EXPECT_EQ(-1, grid.OnSortEvaluate(&one, &two, 0));
    EXPECT_EQ(1, grid.OnSortEvaluate(&one, &two, UG_SORT_DESCENDING));
    EXPECT_EQ(1, grid.OnSortEvaluate(&time1, &time2, 0));
    EXPECT_EQ(1, grid.OnSortEvaluate(&time2, &time1, 0));
    EXPECT_EQ(1, grid.OnSortEvaluate(nullptr, &one, 0));
    EXPECT_EQ(-1, grid.OnSortEvaluate(&one, nullptr, 0));

    // Through the kit's sort, by column number after a move: rows follow the numbers.
    grid.SetNumberRows(4);
    const double values[] = {3, 1, 4, 2};
    for (long r = 0; r < 4; ++r)
        grid.QuickSetNumber(2, r, values[r]);
    // Column 2 moves to position 0, and the grid shows 2, 0, 1, 3, 4. A sort that took its number
    // for a position would use column 1, whose texts are already in order, and the rows would not
    // move.
    grid.MoveColPosition(2, 0, TRUE);
    ASSERT_EQ(UG_SUCCESS, grid.SortBy(2, UG_SORT_ASCENDING));
    // The values 3, 1, 4, 2 sort to 1, 2, 3, 4, which stood in rows 1, 3, 0 and 2. Column 0 must
    // follow in that order, so whole rows are moved.
    const wchar_t* firstCol[] = {L"0:1", L"0:3", L"0:0", L"0:2"};
    for (long r = 0; r < 4; ++r)
    {
        EXPECT_STREQ(std::to_wstring(r + 1).c_str(), grid.QuickGetText(2, r));
        EXPECT_STREQ(firstCol[r], grid.QuickGetText(0, r));
    }
}

TEST_F(ExcelFixture, HeadingMenuListsHiddenColumnsInOrder)
{
    // Reads the popup menu as it is now, so OnMenuStart must run first to fill it for the place
    // clicked. A separator appears as id 0 with an empty text.
    auto items = [&]
    {
        std::vector<std::pair<UINT, CString>> list;
        CMenu* menu = grid.GetPopupMenu();
        for (int i = 0; i < static_cast<int>(menu->GetMenuItemCount()); ++i)
        {
            CString text;
            menu->GetMenuString(i, text, MF_BYPOSITION);
            list.emplace_back(menu->GetMenuItemID(i), text);
        }
        return list;
    };
    EXPECT_TRUE(grid.OnMenuStart(1, -1, UG_TOPHEADING));
    const std::vector<std::pair<UINT, CString>> plain = {{15106, L"Reset cells"},
                                                         {15101, L"Hide Col"},
                                                         {0, L""},
                                                         {15104, L"Change Column Font"},
                                                         {15105, L"Change Column Back Color"}};
    EXPECT_EQ(plain, items());
    grid.HideCol(4);
    grid.HideCol(1);
    grid.HideCol(0);
    grid.OnMenuStart(0, -1, UG_TOPHEADING);
    const auto withHidden = items();
    ASSERT_EQ(8u, withHidden.size());
    // The restoring commands are numbered 16000 plus the column number and stand right after "Hide
    // Col", in the order of hiding: 4, 1, 0. With the five plain items that makes eight.
    EXPECT_EQ(16004u, withHidden[2].first);
    EXPECT_EQ(CString(L"Un-Hide col 4"), withHidden[2].second);
    EXPECT_EQ(16001u, withHidden[3].first);
    EXPECT_EQ(16000u, withHidden[4].first);
    // The id alone names the column to restore; the clicked position plays no part.
    grid.OnMenuCommand(0, -1, UG_TOPHEADING, 16000);
    EXPECT_EQ((std::vector<int>{0, 2, 3}), Shown());
    grid.OnMenuStart(0, -1, UG_SIDEHEADING);
    EXPECT_EQ(0, grid.GetPopupMenu()->GetMenuItemCount());
    grid.OnMenuStart(0, 0, UG_GRID);
    EXPECT_EQ(3, grid.GetPopupMenu()->GetMenuItemCount());
    // The menu's "Hide Col" hides the clicked position's column.
    grid.OnMenuCommand(1, -1, UG_TOPHEADING, 15101);
    // Position 1 showed column 2 of 0, 2, 3, so column 2 is the one to go. Position 1 then shows
    // column 3, which is what the hint names.
    EXPECT_EQ((std::vector<int>{0, 3}), Shown());
    CString hint;
    grid.OnHint(1, 12, UG_GRID, &hint);
    EXPECT_EQ(CString(L"Col:3 Row:12"), hint);
}

TEST_F(ExcelFixture, BackColourCommandWithTheRealDialog)
{
    grid.HideCol(0);
    grid.CUGCtrl::SelectRange(1, 2, 2, 3); // columns 2 and 3
    // Cancelled first, then confirmed: a timer closes the dialog once it shows.
    static UINT answer;
    // A lambda without captures converts to the plain function pointer that SetTimer takes, which
    // is why `answer` is static. The dialog runs its own message loop inside OnMenuCommand, and
    // that loop calls the timer; code placed after the command would come too late to answer it.
    auto close = [](HWND, UINT, UINT_PTR id, DWORD)
    {
        // #32770 is the window class of system dialogs. As long as none exists the timer stays
        // alive and tries again at the next tick.
        HWND dialog = FindWindowW(L"#32770", nullptr);
        if (!dialog)
            return;
        // A timer set without a window gets its id from the system, so it can be stopped only with
        // the id handed to the callback. Stopping it before the fields are filled keeps a later
        // tick from answering twice.
        KillTimer(nullptr, id);
        // The red, green and blue fields of the colour dialog take a colour as a person types it.
        const int fields[] = {706, 707, 708}, values[] = {10, 20, 30};
        for (int i = 0; i < 3; ++i)
            SetDlgItemInt(dialog, fields[i], values[i], FALSE);
        // Posted, not sent, so the callback has returned before the dialog handles the button and
        // closes.
        PostMessageW(dialog, WM_COMMAND, answer, 0);
    };
    answer = IDCANCEL;
    SetTimer(nullptr, 0, 200, close);
    // Returns only when the dialog has closed, so the cells can be read straight away.
    grid.OnMenuCommand(1, 2, UG_GRID, 15103);
    CUGCell cell;
    grid.GetCell(2, 2, &cell);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), cell.GetBackColor());
    answer = IDOK;
    SetTimer(nullptr, 0, 200, close);
    grid.OnMenuCommand(1, 2, UG_GRID, 15103);
    // Column 3, row 3 is the far corner of the selected range, and column 2, row 2 below is the
    // near one: the colour must reach the whole range, not just the clicked cell.
    grid.GetCell(3, 3, &cell);
    const COLORREF chosen = cell.GetBackColor();
    EXPECT_EQ(RGB(10, 20, 30), chosen) << "the dialog's colour reached the selected cells";
    grid.GetCell(2, 2, &cell);
    EXPECT_EQ(chosen, cell.GetBackColor());
    grid.GetCell(4, 2, &cell);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), cell.GetBackColor()) << "unselected columns keep theirs";
    grid.GetCell(1, 2, &cell);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), cell.GetBackColor());
}

TEST_F(ExcelFixture, ColumnFontCommandWithTheRealDialog)
{
    grid.HideCol(0);
    // Cancelled first, then confirmed: a timer picks the bold style, as a person would, once the
    // dialog shows.
    static UINT answer;
    auto close = [](HWND, UINT, UINT_PTR id, DWORD)
    {
        HWND dialog = FindWindowW(L"#32770", nullptr);
        if (!dialog)
            return;
        KillTimer(nullptr, id);
        constexpr int kStyleList = 1137, kBold = 2;
        HWND style = GetDlgItem(dialog, kStyleList);
        SendMessageW(style, CB_SETCURSEL, kBold, 0);
        // Setting a combo box's selection by message sends no notification to its parent. The
        // dialog has to be told of the change as well, or it would keep the old style.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kStyleList, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(style));
        PostMessageW(dialog, WM_COMMAND, answer, 0);
    };
    // Reads the weight that a cell at this position ends up with. A cell without a font gives 0,
    // since the structure starts zeroed.
    auto weightAt = [&](int position)
    {
        CUGCell cell;
        grid.CUGCtrl::GetCell(position, 5, &cell);
        LOGFONTW lf{};
        if (cell.GetFont())
            cell.GetFont()->GetLogFont(&lf);
        return lf.lfWeight;
    };
    answer = IDCANCEL;
    SetTimer(nullptr, 0, 200, close);
    grid.OnMenuCommand(1, -1, UG_TOPHEADING, 15104);
    EXPECT_EQ(200, weightAt(1)) << "a cancelled dialog changes nothing";
    answer = IDOK;
    SetTimer(nullptr, 0, 200, close);
    grid.OnMenuCommand(1, -1, UG_TOPHEADING, 15104);
    CUGCell cell;
    // The font is stored in the column's default, here for column 2, which position 1 shows while
    // column 0 is hidden.
    grid.GetColDefault(2, &cell);
    ASSERT_NE(nullptr, cell.GetFont());
    LOGFONTW lf{};
    cell.GetFont()->GetLogFont(&lf);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    EXPECT_EQ(cell.GetFont(), grid.CreateFontIndirectW(lf)) << "the font comes from the control's cache";
    EXPECT_EQ(FW_BOLD, weightAt(1)) << "the clicked position's column, 2, draws with it";
    // The neighbours keep the weight of 200 from the set-up, so the font was set for one column
    // and not for the grid.
    EXPECT_EQ(200, weightAt(0));
    EXPECT_EQ(200, weightAt(2));
}

TEST_F(ExcelFixture, SpreadsheetKeys)
{
    grid.HideCol(2); // positions show 0, 1, 3, 4
    Click(CellPoint(0, 1));
    // A key with its modifier, and the cell it must lead to, given as column number and row.
    struct Step
    {
        WORD key, modifier;
        int col;
        long row;
    };
    // The steps form a chain, each starting from the cell the last one reached. Shift+Tab from the
    // first column wraps to the last one in the same row, and Tab wraps back. Tab goes from column
    // 1 straight to 3, as 2 is hidden.
    const Step steps[] = {
        {VK_TAB, VK_SHIFT, 4, 1},
        {VK_TAB, 0, 0, 1},
        {VK_TAB, 0, 1, 1},
        {VK_TAB, 0, 3, 1},
        {VK_DOWN, VK_CONTROL, 3, 39},
        {VK_UP, VK_CONTROL, 3, 0},
        {VK_RIGHT, VK_CONTROL, 4, 0},
        {VK_END, 0, 4, 39},
        {VK_LEFT, VK_CONTROL, 0, 39},
        {VK_HOME, 0, 0, 0},
    };
    for (const Step& s : steps)
    {
        Key(s.key, s.modifier);
        EXPECT_EQ(s.col, grid.GetCurrentCol()) << s.key;
        EXPECT_EQ(s.row, grid.GetCurrentRow()) << s.key;
        // Moving by key must leave one selected block, not add a block at each step.
        EXPECT_EQ(1, grid.m_GI->m_multiSelect.GetNumberBlocks());
    }
    Key(VK_DELETE);
    EXPECT_EQ(nullptr, grid.QuickGetText(0, 0));
    EXPECT_STREQ(_T("1:0"), grid.QuickGetText(1, 0));
}

TEST_F(ExcelFixture, HeadingsSelectWholeRowsAndColumns)
{
    // Takes the row's height range from the grid's cell rectangle and uses it in the side
    // heading's own coordinates, as both windows count rows from the same top edge.
    auto sidePoint = [&](long row)
    {
        RECT r;
        grid.CUGCtrl::GetCellRect(0, row, &r);
        CPoint p(grid.GetSH_Width() / 2, (r.top + r.bottom) / 2);
        grid.m_CUGSideHdg->ClientToScreen(&p);
        return p;
    };
    MouseDown(sidePoint(5));
    EXPECT_EQ(0, grid.GetCurrentCol());
    EXPECT_EQ(5, grid.GetCurrentRow());
    MouseMove(sidePoint(7));
    MouseMove(sidePoint(8));
    MouseUp(sidePoint(8));
    int sc, ec;
    long sr, er;
    grid.m_GI->m_multiSelect.GetCurrentBlock(&sc, &sr, &ec, &er);
    // The press on row 5 fixes one end and the pointer drags the other: columns 0 to 4, rows 5 to
    // 8. The drag cell checked next is the far corner of this block.
    EXPECT_EQ((std::vector<long>{0, 5, 4, 8}), (std::vector<long>{sc, sr, ec, er}));
    EXPECT_EQ(4, grid.m_GI->m_dragCol);
    EXPECT_EQ(8, grid.m_GI->m_dragRow);
    ClickWith(sidePoint(10), VK_CONTROL);
    EXPECT_EQ(2, grid.m_GI->m_multiSelect.GetNumberBlocks());
    EXPECT_TRUE(grid.CUGCtrl::IsSelected(4, 6));
    EXPECT_TRUE(grid.CUGCtrl::IsSelected(2, 10));
    // Row 9 lies between the two blocks, so this shows that the Ctrl click added a block and did
    // not stretch the first one.
    EXPECT_FALSE(grid.CUGCtrl::IsSelected(2, 9));

    // A column heading press selects the column; the corner button selects everything.
    RECT r;
    grid.CUGCtrl::GetCellRect(2, 0, &r);
    CPoint top((r.left + r.right) / 2, 8);
    grid.m_CUGTopHdg->ClientToScreen(&top);
    Click(top);
    grid.m_GI->m_multiSelect.GetCurrentBlock(&sc, &sr, &ec, &er);
    EXPECT_EQ((std::vector<long>{2, 0, 2, 39}), (std::vector<long>{sc, sr, ec, er}));
    // A press without Ctrl replaces the two row blocks instead of adding to them.
    EXPECT_EQ(1, grid.m_GI->m_multiSelect.GetNumberBlocks());
    CPoint corner(3, 3);
    grid.m_CUGCnrBtn->ClientToScreen(&corner);
    Click(corner);
    grid.m_GI->m_multiSelect.GetCurrentBlock(&sc, &sr, &ec, &er);
    EXPECT_EQ((std::vector<long>{0, 0, 4, 39}), (std::vector<long>{sc, sr, ec, er}));
    Capture(&host, L"excel_all.png");
}

TEST_F(ExcelFixture, RowHeadingSizesLiveAndIgnoresPressesBelowTheRows)
{
    RECT r;
    grid.CUGCtrl::GetCellRect(0, 3, &r);
    // The last pixel of row 3 lies in the strip where the heading offers sizing; the cursor check
    // below confirms this before the button goes down.
    CPoint edge(grid.GetSH_Width() / 2, r.bottom - 1);
    grid.m_CUGSideHdg->ClientToScreen(&edge);
    MouseMove(edge);
    EXPECT_EQ(LoadCursor(nullptr, IDC_SIZENS), GetCursor());
    MouseDown(edge);
    MouseMove(CPoint(edge.x, edge.y + 12));
    EXPECT_EQ(20 + 12, grid.GetRowHeight(3)) << "live sizing follows the pointer before the release";
    MouseUp(CPoint(edge.x, edge.y + 12));
    EXPECT_EQ(0, grid.m_GI->m_multiSelect.GetNumberBlocks()) << "sizing selects nothing";

    // Forty rows of 20 pixels end above a tall window's bottom: a press below them selects nothing.
    grid.SetNumberRows(5);
    // A press below the rows must leave the drag cell alone as well as the selection, so its old
    // values are kept for comparison.
    const int dragCol = grid.m_GI->m_dragCol;
    const long dragRow = grid.m_GI->m_dragRow;
    CPoint below(grid.GetSH_Width() / 2, grid.m_GI->m_gridHeight - 10);
    grid.m_CUGSideHdg->ClientToScreen(&below);
    Click(below);
    EXPECT_EQ(0, grid.m_GI->m_multiSelect.GetNumberBlocks());
    EXPECT_EQ(dragCol, grid.m_GI->m_dragCol);
    EXPECT_EQ(dragRow, grid.m_GI->m_dragRow);
}

TEST_F(ExcelFixture, UniformRowsAreSizedByTheRowsAboveTheEdge)
{
    grid.SetUniformRowHeight(TRUE);
    const int height = grid.GetRowHeight(3);
    RECT r;
    grid.CUGCtrl::GetCellRect(0, 3, &r);
    ASSERT_EQ(4 * height, r.bottom) << "four uniform rows above the edge of row 3";
    CPoint edge(grid.GetSH_Width() / 2, r.bottom - 1);
    grid.m_CUGSideHdg->ClientToScreen(&edge);
    MouseMove(edge);
    MouseDown(edge);
    MouseMove(CPoint(edge.x, edge.y + 12));
    // The pointer's distance from the top, shared by the four rows down to the edge.
    const int expected = (r.bottom - 1 + 12) / 4;
    EXPECT_EQ(expected, grid.GetRowHeight(3));
    EXPECT_EQ(expected, grid.GetRowHeight(0)) << "every row takes the height";
    MouseUp(CPoint(edge.x, edge.y + 12));
    EXPECT_EQ(expected, grid.GetRowHeight(39));
}

TEST_F(ExcelFixture, HeadingMenuByMouseAndKeysHidesAndRestores)
{
    grid.HideCol(0);
    // The menu loop is modal: once it runs, a timer walks down to the wanted item and takes it.
    static int downs;
    // #32768 is the window class of popup menus. The window may exist before it shows, so keys are
    // pressed only once it is visible. They go in as real keyboard input, which the menu's own
    // message loop reads.
    auto choose = [](HWND, UINT, UINT_PTR id, DWORD)
    {
        HWND menu = FindWindowW(L"#32768", nullptr);
        if (!menu || !IsWindowVisible(menu))
            return;
        KillTimer(nullptr, id);
        auto press = [](WORD vk)
        {
            keybd_event(static_cast<BYTE>(vk), 0, 0, 0);
            keybd_event(static_cast<BYTE>(vk), 0, KEYEVENTF_KEYUP, 0);
        };
        for (int i = 0; i < downs; ++i)
            press(VK_DOWN);
        press(VK_RETURN);
    };
    auto headingPoint = [&](int position)
    {
        RECT r;
        grid.CUGCtrl::GetCellRect(position, 0, &r);
        CPoint p((r.left + r.right) / 2, grid.GetTH_Height() / 2);
        grid.m_CUGTopHdg->ClientToScreen(&p);
        return p;
    };
    // "Reset cells", then "Hide Col": position 1 shows column 2.
    downs = 2;
    // The timer must be set before the click, because the menu's loop may hold the test up until
    // an item is chosen.
    SetTimer(nullptr, 0, 100, choose);
    Click(headingPoint(1), true);
    // The choice may take effect only after the menu loop has ended, so messages are pumped until
    // the columns have changed.
    ASSERT_TRUE(PumpUntil([&] { return Shown() == std::vector<int>{1, 3, 4}; })) << "column 2 hidden";
    // Then "Un-Hide col 0", the first of the hidden columns in the order of hiding.
    downs = 3;
    SetTimer(nullptr, 0, 100, choose);
    Click(headingPoint(0), true);
    ASSERT_TRUE(PumpUntil([&] { return Shown() == std::vector<int>{0, 1, 3, 4}; })) << "column 0 restored";
    EXPECT_EQ((std::vector<int>{2}), HiddenPass());
}

TEST_F(ExcelFixture, ShiftExtendsFromTheHeadingAndDraggingMovesColumns)
{
    RECT r;
    grid.CUGCtrl::GetCellRect(0, 12, &r);
    CPoint row12(grid.GetSH_Width() / 2, (r.top + r.bottom) / 2);
    grid.m_CUGSideHdg->ClientToScreen(&row12);
    // The plain click sets the row from which the Shift click extends. It is made in column 3, yet
    // the result must reach across columns 0 to 4.
    Click(CellPoint(3, 5));
    ClickWith(row12, VK_SHIFT);
    int sc, ec;
    long sr, er;
    grid.m_GI->m_multiSelect.GetCurrentBlock(&sc, &sr, &ec, &er);
    EXPECT_EQ((std::vector<long>{0, 5, 4, 12}), (std::vector<long>{sc, sr, ec, er}))
        << "rows 5 to 12 across all columns";

    // With column swapping on, a heading press selects nothing and the column can be dragged: column
    // 0 dropped past the middle of column 2 lands after it.
    grid.EnableColSwapping(TRUE);
    // Gives a known selection before the drag, so that its block count shows whether the heading
    // press changed it.
    grid.Select(1, 1);
    const int blocks = grid.m_GI->m_multiSelect.GetNumberBlocks();
    auto headingPoint = [&](int position, bool nearRight)
    {
        RECT cell;
        grid.CUGCtrl::GetCellRect(position, 0, &cell);
        // Five pixels from the right edge lies past the middle of the column, which makes the drop
        // land after it; the middle itself is used for taking hold.
        CPoint p(nearRight ? cell.right - 5 : (cell.left + cell.right) / 2, grid.GetTH_Height() / 2);
        grid.m_CUGTopHdg->ClientToScreen(&p);
        return p;
    };
    const CPoint from = headingPoint(0, false), to = headingPoint(2, true);
    MouseMove(from);
    MouseDown(from);
    MouseMove(CPoint(from.x + 20, from.y));
    MouseMove(to);
    MouseUp(to);
    EXPECT_EQ((std::vector<int>{1, 2, 0, 3, 4}), Shown());
    EXPECT_EQ(blocks, grid.m_GI->m_multiSelect.GetNumberBlocks()) << "the press started no selection";
    EXPECT_STREQ(_T("0:3"), grid.QuickGetText(0, 3)) << "column 0 keeps its cells where it went";
}

// Sizing with a tracking line, for columns on the top heading and rows on the side heading: while the
// button is held the size follows the pointer and a line shows at the new edge, the one before taken
// off, over a grid that keeps its picture; at the release the grid is drawn once in its new layout.
TEST_F(ExcelFixture, TrackingLineSizingShowsTheLineAndRedrawsOnRelease)
{
    grid.SetUserSizingMode(UG_USERSIZING_TRACK);
    for (const bool cols : {true, false})
    {
        const char* what = cols ? "column 1" : "row 3";
        RECT cell;
        grid.CUGCtrl::GetCellRect(1, 3, &cell);
        const int edge = cols ? cell.right : cell.bottom;
        // Column width or row height, read afresh at each call, so the same checks serve both
        // headings.
        auto size = [&] { return cols ? grid.GetColWidth(1) : grid.GetRowHeight(3); };
        const int start = size();
        CWnd* heading = cols ? static_cast<CWnd*>(grid.m_CUGTopHdg) : grid.m_CUGSideHdg;
        auto onHeading = [&](int along)
        {
            CPoint p = cols ? CPoint(along, grid.GetTH_Height() / 2) : CPoint(grid.GetSH_Width() / 2, along);
            heading->ClientToScreen(&p);
            return p;
        };
        MouseMove(onHeading(edge - 1));
        MouseDown(onHeading(edge - 1));
        const int moves[] = {edge + 15, edge + 30};
        // The pictures are taken with the button down but before the first move, when no line is
        // drawn yet. They are the state that must come back once a line is taken off.
        std::map<int, std::vector<COLORREF>> before;
        for (int m : moves)
            before[m] = GridLine(cols, m);
        for (int m : moves)
        {
            MouseMove(onHeading(m - 1));
            // The press was at edge - 1 and the pointer is now at m - 1, so the size grows by m -
            // edge. A column 75 wide is 90 after the first move and 105 after the second.
            EXPECT_EQ(start + m - edge, size()) << what << ": the size is set at each move";
            EXPECT_TRUE(ShowsTrackingLine(before[m], GridLine(cols, m))) << what << ": the line at " << m;
        }
        // The line is drawn by inverting, so taking it off has to restore the exact pixels, and
        // the grid must not have been redrawn in between.
        EXPECT_EQ(before[moves[0]], GridLine(cols, moves[0])) << what << ": the first line is taken off";
        // A picture of the screen as it is: a picture of the window would redraw it first.
        if (cols)
            kqtest::CaptureScreen(kqtest::PictureFolder() + L"excel_tracking_line.png");
        MouseUp(onHeading(moves[1] - 1));
        EXPECT_EQ(start + 30, size()) << what;
        // The grid now shows the new layout: the cell's border lies on its new edge.
        grid.CUGCtrl::GetCellRect(1, 3, &cell);
        // The border is the last pixel inside the cell, as the right and bottom of a rectangle lie
        // just outside it.
        const CPoint border = cols ? CPoint(cell.right - 1, (cell.top + cell.bottom) / 2)
                                   : CPoint((cell.left + cell.right) / 2, cell.bottom - 1);
        EXPECT_EQ(moves[1], (cols ? cell.right : cell.bottom)) << what;
        // Painting comes with later messages, so the pixel is awaited and not read once.
        EXPECT_TRUE(PumpUntil([&] { return PixelAt(grid.m_CUGGrid, border.x, border.y) == 0xA19D9D; }))
            << what << ": drawn in the new layout";
    }
}

// A column dragged onto the first column: the tracking bar shows at its left edge after every move and
// goes with the next target.
TEST_F(ExcelFixture, ColumnDragBarShowsAtTheFirstColumnOnEveryMove)
{
    grid.EnableColSwapping(TRUE);
    auto onHeading = [&](int x)
    {
        CPoint p(x, grid.GetTH_Height() / 2);
        grid.m_CUGTopHdg->ClientToScreen(&p);
        return p;
    };
    RECT second, fourth;
    grid.CUGCtrl::GetCellRect(2, 0, &second);
    grid.CUGCtrl::GetCellRect(3, 0, &fourth);
    const CPoint from = onHeading((second.left + second.right) / 2);
    MouseMove(from);
    MouseDown(from);
    // Taken after the press and before any move, so neither picture contains the bar.
    const std::vector<COLORREF> firstEdge = GridLine(true, 0), fourthEdge = GridLine(true, fourth.left);
    // These points all lie near the left edge of the first column, so the target stays the same
    // from move to move. Inverting the same pixels twice would wipe the bar out; it must be there
    // after each move, not after every second one.
    for (int x : {4, 9, 6, 12})
    {
        MouseMove(onHeading(x));
        EXPECT_TRUE(ShowsTrackingLine(firstEdge, GridLine(true, 0))) << "pointer at " << x;
    }
    kqtest::CaptureScreen(kqtest::PictureFolder() + L"excel_swap_bar_first.png");
    MouseMove(onHeading(fourth.left + 5));
    EXPECT_EQ(firstEdge, GridLine(true, 0)) << "the bar left the first column";
    EXPECT_TRUE(ShowsTrackingLine(fourthEdge, GridLine(true, fourth.left)));
    MouseMove(onHeading(4));
    MouseUp(onHeading(4));
    // Released at the left edge, column 2 becomes the first, and the columns before it move one
    // place to the right.
    EXPECT_EQ((std::vector<int>{2, 0, 1, 3, 4}), Shown());
}

TEST_F(ExcelFixture, FocusFrameIsWhiteInsideAndAroundTheCell)
{
    Click(CellPoint(1, 2));
    PumpIdle();
    RECT r;
    grid.CUGCtrl::GetCellRect(1, 2, &r);
    // The middle of the cell's width keeps the samples away from its left and right borders and
    // from the handle at the corner.
    const int x = (r.left + r.right) / 2;
    const COLORREF white = RGB(255, 255, 255);
    EXPECT_EQ(white, PixelAt(grid.m_CUGGrid, x, r.top)) << "inner line";
    EXPECT_EQ(white, PixelAt(grid.m_CUGGrid, x, r.top + 1)) << "second inner line";
    // Two pixels above the cell belongs to the row above, so the frame is also drawn outside the
    // current cell.
    EXPECT_EQ(white, PixelAt(grid.m_CUGGrid, x, r.top - 2)) << "outer line";
    EXPECT_EQ(white, PixelAt(grid.m_CUGGrid, r.right + 2, r.bottom)) << "the handle at the bottom-right";
    // Without this check, a cell that is white all over would pass the tests on its inner lines.
    EXPECT_NE(white, PixelAt(grid.m_CUGGrid, x, r.top + 5)) << "the cell itself is shaded";
}
