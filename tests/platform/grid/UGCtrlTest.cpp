// The grid control as a window: layout, painting, the mouse, keys, editing, menus and the changed
// members (row-height hook, bitmap files).
#include "BitmapFileBytes.h"
#include "GridUi.h"

#include <ScratchFolder.h>

#include <UGCellType.h>
#include <UGCtrl.h>
#include <UGGrid.h>
#include <UGHint.h>
#include <UGTopHdg.h>
#include <UGSideHdg.h>

#include <gtest/gtest.h>

using namespace gridui;

namespace
{
// A control that records the slots it was called with.
class Recorder : public CUGCtrl
{
public:
    void OnSetup() override { ++setups; }
    void AfterChangeRowHeight(int row, int height) override
    {
        // The test resets `hookRow` to -1 and reads it again to tell that the hook was not called.
        // That works there because the rows it sets after the reset are 5 and 6.
        hookRow = row;
        hookHeight = height;
    }
    void OnRowSized(long, int* height) override
    {
        // Zero leaves the proposed height alone. Any other value replaces it through the pointer,
        // so with 33 a request for 40 ends up as 33.
        if (forcedHeight)
            *height = forcedHeight;
    }
    void OnTH_LClicked(int col, long row, int updn, RECT*, POINT*, BOOL) override
    {
        // The slot is recorded when `updn` is set, so a later call with it clear leaves the
        // recorded cell in place.
        if (updn)
        {
            thCol = col;
            thRow = row;
        }
    }
    int OnMenuStart(int col, long row, int section) override
    {
        // The section and cell are stored before the menu opens, so they can be checked once it
        // has closed. Emptying the menu first keeps it at one item however often the slot is
        // called.
        menuSection = section;
        menuCol = col;
        menuRow = row;
        EmptyMenu();
        AddMenuItem(100, _T("第一项"));
        return TRUE;
    }
    int setups = 0;
    int hookRow = -1, hookHeight = -1, forcedHeight = 0;
    // -99 stands for "not called". It can't be -1, because that is the real row number of the
    // column headings, and the dragging test expects exactly that value.
    int thCol = -99;
    long thRow = -99;
    int menuSection = 0, menuCol = -99;
    long menuRow = -99;
};

// Google Test builds a new fixture for each test, so widths, selections and bitmaps left by one
// test don't reach the next.
struct GridFixture : testing::Test
{
    GridFixture() : host(640, 420)
    {
        grid.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 420), &host, 1234);
        grid.SetNumberCols(6);
        grid.SetNumberRows(1000);
        // Row -1 holds the column headings and column -1 the row headings; cells from 0 up are
        // data. After both loops the data cells are still empty.
        for (int c = 0; c < 6; ++c)
        {
            CString text;
            text.Format(_T("列%d"), c);
            grid.QuickSetText(c, -1, text);
        }
        for (long r = 0; r < 1000; ++r)
        {
            CString text;
            text.Format(_T("%ld"), r);
            grid.QuickSetText(-1, r, text);
        }
        // The one data cell with text. The editing test relies on it to show that Escape brings
        // back what was there.
        grid.QuickSetText(1, 2, _T("工程量清单"));
        PumpIdle();
    }
    // The screen point of the centre of a grid cell.
    CPoint CellPoint(int col, long row) { return CellCentre(grid, col, row); }
    // The host is declared before the grid because members are destroyed in reverse order: the
    // child grid goes first, while its parent window still exists.
    Host host;
    Recorder grid;
};
} // namespace

TEST_F(GridFixture, CreatesItsWindowsAndLaysThemOut)
{
    EXPECT_EQ(1, grid.setups);
    ASSERT_TRUE(::IsWindow(grid.m_CUGGrid->GetSafeHwnd()));
    CRect gridRect, topRect, sideRect;
    grid.m_CUGGrid->GetWindowRect(&gridRect);
    grid.m_CUGTopHdg->GetWindowRect(&topRect);
    grid.m_CUGSideHdg->GetWindowRect(&sideRect);
    // `GetWindowRect` gives screen coordinates, yet they are compared with plain widths and
    // heights. This holds as long as the host's client area starts at the screen's origin; a host
    // placed elsewhere would need a conversion here.
    EXPECT_EQ(grid.GetSH_Width(), gridRect.left);
    EXPECT_EQ(grid.GetTH_Height(), gridRect.top);
    EXPECT_EQ(gridRect.left, topRect.left);
    EXPECT_EQ(gridRect.top, sideRect.top);
    // The vertical scroll bar takes its width from the 640 pixels of the control, and the cells
    // end where it begins.
    EXPECT_EQ(640 - GetSystemMetrics(SM_CXVSCROLL), gridRect.right);
    EXPECT_EQ(0, grid.GetTopRow());
    // Rows are 20 pixels high and numbered from 0, so the division names the row that is cut off.
    // For a height of 390 it gives 19: rows 0 to 18 fill 380 pixels and row 19 shows its first 10.
    EXPECT_EQ(gridRect.Height() / 20, grid.GetBottomRow()) << "the last partly visible row";
    ASSERT_TRUE(Capture(&host, L"grid_basic.png"));
}

TEST_F(GridFixture, MouseSelectsWithShiftAndCtrl)
{
    grid.SetMultiSelectMode(UG_MULTISELECT_CELL);
    Click(CellPoint(1, 1));
    EXPECT_EQ(1, grid.GetCurrentCol());
    EXPECT_EQ(1, grid.GetCurrentRow());
    // A move with no button held must leave the selection alone. The block checked below still
    // starts at (1, 1), not at the cell passed over here.
    MouseMove(CellPoint(1, 3));
    // Shift extends the block from its anchor; Ctrl adds a block.
    ClickWith(CellPoint(3, 4), VK_SHIFT);
    int sc, ec;
    long sr, er;
    ASSERT_EQ(UG_SUCCESS, grid.m_GI->m_multiSelect.GetCurrentBlock(&sc, &sr, &ec, &er));
    // Vectors of long let the four values be compared at once and printed together on failure. The
    // order is start column, start row, end column, end row.
    EXPECT_EQ((std::vector<long>{1, 1, 3, 4}), (std::vector<long>{sc, sr, ec, er}));
    ClickWith(CellPoint(5, 8), VK_CONTROL);
    EXPECT_EQ(2, grid.m_GI->m_multiSelect.GetNumberBlocks());
    // (2, 2) lies inside the first block, columns 1 to 3 by rows 1 to 4, so that block survived
    // the Ctrl click. (4, 8) is next to the added cell and in its row, which shows that cells are
    // selected here and not whole rows.
    EXPECT_TRUE(grid.IsSelected(2, 2));
    EXPECT_TRUE(grid.IsSelected(5, 8));
    EXPECT_FALSE(grid.IsSelected(4, 8));

    // A drag from (0, 10) to (2, 12) selects that block alone.
    MouseDown(CellPoint(0, 10));
    MouseMove(CellPoint(1, 11));
    MouseMove(CellPoint(2, 12));
    MouseUp(CellPoint(2, 12));
    // The press without a modifier drops the two earlier blocks, so the count falls from 2 to 1
    // instead of rising to 3.
    EXPECT_EQ(1, grid.m_GI->m_multiSelect.GetNumberBlocks());
    grid.m_GI->m_multiSelect.GetCurrentBlock(&sc, &sr, &ec, &er);
    EXPECT_EQ((std::vector<long>{0, 10, 2, 12}), (std::vector<long>{sc, sr, ec, er}));
    Capture(&host, L"grid_selection.png");
}

TEST_F(GridFixture, KeysMoveAndScroll)
{
    Click(CellPoint(0, 0));
    struct Step
    {
        WORD key, modifier;
        int col;
        long row;
    };
    // Each step starts where the one before it ended, so the order matters: Up reaches row 998
    // because Ctrl+End has just gone to 999. The page length in the last step is computed when
    // this array is built, with the grid still at the top, and the Ctrl+Home before it returns to
    // that same view.
    const Step steps[] = {{VK_RIGHT, 0, 1, 0},
                          {VK_DOWN, 0, 1, 1},
                          {VK_END, 0, 5, 1},
                          {VK_HOME, 0, 0, 1},
                          {VK_END, VK_CONTROL, 5, 999},
                          {VK_UP, 0, 5, 998},
                          {VK_HOME, VK_CONTROL, 0, 0},
                          {VK_NEXT, 0, 0, grid.GetBottomRow() - grid.GetTopRow()}};
    for (const Step& s : steps)
    {
        Key(s.key, s.modifier);
        EXPECT_EQ(s.col, grid.GetCurrentCol()) << s.key;
        EXPECT_EQ(s.row, grid.GetCurrentRow()) << s.key;
    }
    // Page Down left the current cell near the top, so this goes to the far corner again to check
    // the end of the scroll range.
    Key(VK_END, VK_CONTROL);
    EXPECT_EQ(999, grid.GetBottomRow());
    RECT r;
    grid.GetCellRect(5, 999, &r);
    // The bottom row may be partly visible, so row 999 being the bottom row doesn't prove that it
    // can be read in full. Its lower edge has to lie within the grid's height too.
    EXPECT_LE(r.bottom, grid.m_GI->m_gridHeight) << "the last row shows whole";
}

TEST_F(GridFixture, TypingEditsTheCell)
{
    Click(CellPoint(2, 3));
    Type(L"预算");
    // No editing was started explicitly: the typed characters themselves open the editor on the
    // current cell.
    EXPECT_TRUE(grid.IsEditing());
    Key(VK_RETURN);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_STREQ(_T("预算"), grid.QuickGetText(2, 3));
    EXPECT_EQ(4, grid.GetCurrentRow()) << "Enter moves on to the next row";
    // Escape leaves the cell as it was.
    DoubleClick(CellPoint(1, 2));
    // Without an open editor the text check after Escape would pass for the wrong reason, so the
    // test stops here in that case.
    ASSERT_TRUE(grid.IsEditing());
    Type(L"x");
    Key(VK_ESCAPE);
    EXPECT_STREQ(_T("工程量清单"), grid.QuickGetText(1, 2));
}

TEST_F(GridFixture, SizingColumnsRowsAndDraggingColumns)
{
    grid.SetUserSizingMode(UG_USERSIZING_LIVE);
    RECT r;
    grid.GetCellRect(1, 0, &r);
    // The last pixel of column 1 is the place to grab its right edge. The x taken from the grid
    // cell also fits the top heading, since both windows start at the same left edge; 10 is a
    // height within the heading.
    CPoint edge(r.right - 1, 10);
    grid.m_CUGTopHdg->ClientToScreen(&edge);
    MouseMove(edge);
    MouseDown(edge);
    MouseMove(CPoint(edge.x + 40, edge.y));
    MouseUp(CPoint(edge.x + 40, edge.y));
    // The column had its default width of 75, and a drag of 40 pixels adds exactly 40.
    EXPECT_EQ(75 + 40, grid.GetColWidth(1));

    grid.GetCellRect(0, 2, &r);
    // Here the y is the shared coordinate, as the side heading and the grid start at the same top
    // edge. The x is the middle of the side heading.
    CPoint bottom(grid.GetSH_Width() / 2, r.bottom - 1);
    grid.m_CUGSideHdg->ClientToScreen(&bottom);
    MouseMove(bottom);
    MouseDown(bottom);
    MouseMove(CPoint(bottom.x, bottom.y + 15));
    MouseUp(CPoint(bottom.x, bottom.y + 15));
    EXPECT_EQ(20 + 15, grid.GetRowHeight(2));

    // Column 0 dragged past the middle of column 2 lands after it.
    grid.EnableColSwapping(TRUE);
    // The rectangles are read again because column 1 has grown to 115 pixels. Column 2 now runs
    // from 75 + 115 = 190 to 265, so the drop point near 260 is well past its middle.
    grid.GetCellRect(0, 0, &r);
    CPoint from((r.left + r.right) / 2, 10);
    grid.GetCellRect(2, 0, &r);
    CPoint to(r.right - 5, 10);
    grid.m_CUGTopHdg->ClientToScreen(&from);
    grid.m_CUGTopHdg->ClientToScreen(&to);
    MouseMove(from);
    MouseDown(from);
    MouseMove(CPoint(from.x + 20, from.y));
    MouseMove(to);
    MouseUp(to);
    // The index is the position and the value the data column shown there. Columns 1 and 2 move
    // one place left, and data column 0 lands at position 2.
    EXPECT_EQ((std::vector<int>{1, 2, 0, 3}),
              (std::vector<int>{grid.GetColTranslation(0), grid.GetColTranslation(1),
                                grid.GetColTranslation(2), grid.GetColTranslation(3)}));
    EXPECT_EQ(0, grid.thCol) << "the press reached the heading slot";
    EXPECT_EQ(-1, grid.thRow);
}

TEST_F(GridFixture, PopupMenuNamesTheSection)
{
    grid.EnableMenu(TRUE);
    // The menu loop is modal: a timer posts Escape once it runs.
    SetTimer(nullptr, 0, 300,
             [](HWND, UINT, UINT_PTR id, DWORD)
             {
                 // A timer repeats until it is killed, so it is stopped first; otherwise more
                 // Escape keys would follow every 300 ms.
                 KillTimer(nullptr, id);
                 keybd_event(VK_ESCAPE, 0, 0, 0);
                 keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
             });
    Click(CellPoint(3, 4), true);
    // These values come from `OnMenuStart`, which ran before the menu was shown, so closing the
    // menu with Escape doesn't affect them.
    EXPECT_EQ(UG_GRID, grid.menuSection);
    EXPECT_EQ(3, grid.menuCol);
    EXPECT_EQ(4, grid.menuRow);
}

TEST_F(GridFixture, RowHeightsReachTheHookOnlyWhenVisible)
{
    ASSERT_EQ(UG_SUCCESS, grid.SetRowHeight(3, 40));
    EXPECT_EQ(3, grid.hookRow);
    EXPECT_EQ(40, grid.hookHeight);
    grid.forcedHeight = 33;
    grid.SetRowHeight(4, 40);
    EXPECT_EQ(33, grid.hookHeight) << "the hook gets the height that OnRowSized left";
    EXPECT_EQ(33, grid.GetRowHeight(4));
    grid.forcedHeight = 0;
    // Hiding the control holds back the hook but not the change: row 5 still gets its 50 pixels.
    grid.ShowWindow(SW_HIDE);
    grid.hookRow = -1;
    grid.SetRowHeight(5, 50);
    EXPECT_EQ(-1, grid.hookRow);
    EXPECT_EQ(50, grid.GetRowHeight(5));
    grid.ShowWindow(SW_SHOW);
    // Paint mode 0 has the same effect on a visible control. `hookRow` is still -1 from the reset
    // above, so a call for row 6 would show.
    grid.SetPaintMode(0);
    grid.SetRowHeight(6, 25);
    EXPECT_EQ(-1, grid.hookRow);
    grid.SetPaintMode(1);
    // Row -1 sets the height of the heading row. The errors below mark the limits: -2 lies above
    // the headings, and 1000 is one past the last row, 999.
    EXPECT_EQ(UG_SUCCESS, grid.SetRowHeight(-1, 30));
    EXPECT_EQ(30, grid.GetTH_RowHeight(-1));
    EXPECT_EQ(UG_ERROR, grid.SetRowHeight(-2, 30));
    EXPECT_EQ(UG_ERROR, grid.SetRowHeight(1000, 30));
}

TEST_F(GridFixture, AddBitmapReadsFilesAndRefusesDamagedOnes)
{
    // A 4 x 2 8-bit file with a two-colour table, written by hand.
    std::vector<BYTE> file(14 + 40 + 8 + 4 * 2, 1);
    // Copies the low `n` bytes of the value, which on a little-endian machine are its first bytes
    // in memory. That is the byte order of the bitmap format, so one helper serves both 2-byte and
    // 4-byte fields.
    auto put = [&](size_t at, DWORD v, int n) { memcpy(file.data() + at, &v, n); };
    put(0, 0x4D42, 2);
    put(2, static_cast<DWORD>(file.size()), 4);
    put(6, 0, 4);
    // The pixels start after the 14-byte file header, the 40-byte info header and two colours of 4
    // bytes, at offset 62. Those 8 pixel bytes keep the 1 that the vector was filled with, so each
    // pixel uses colour 1.
    put(10, 14 + 40 + 8, 4);
    put(14, 40, 4);
    put(18, 4, 4);
    put(22, 2, 4);
    put(26, 1, 2);
    put(28, 8, 2);
    for (size_t at = 30; at < 54; at += 4)
        put(at, 0, 4);
    // This must come after the loop, which clears the rest of the info header including this
    // field. It states two colours; 0 would mean the full 256 of an 8-bit file, more than the file
    // holds.
    put(46, 2, 4);
    put(54, 0x000000FF, 4); // colour 0: blue
    put(58, 0x0000FF00, 4); // colour 1: green
    auto write = [](const wchar_t* name, const std::vector<BYTE>& bytes)
    {
        // Binary mode matters: in text mode the runtime would write each byte 0x0A as two bytes
        // and shift what follows.
        FILE* f = _wfopen(name, L"wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    };
    write(L"grid_two.bmp", file);
    const int index = grid.AddBitmap(_T("grid_two.bmp"));
    ASSERT_EQ(0, index);
    CBitmap* bitmap = grid.GetBitmap(index);
    ASSERT_NE(nullptr, bitmap);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap->GetSafeHandle());
    EXPECT_EQ(RGB(0, 255, 0), GetPixel(dc, 0, 0)) << "pixel 1 takes the second entry of the short table";
    // The old object goes back before the context is deleted, so the grid's bitmap is no longer
    // selected when `ClearAllBitmaps` runs.
    SelectObject(dc, old);
    DeleteDC(dc);

    std::vector<BYTE> damaged = file;
    damaged[0] = 'X';
    write(L"grid_bad.bmp", damaged);
    EXPECT_EQ(-1, grid.AddBitmap(_T("grid_bad.bmp")));
    EXPECT_EQ(-1, grid.AddBitmap(_T("grid_missing.bmp")));
    EXPECT_EQ(nullptr, grid.GetBitmap(1)) << "nothing was added";
    grid.ClearAllBitmaps();
    EXPECT_EQ(nullptr, grid.GetBitmap(0));
}

// AddBitmap reads a file's headers first and then no more than they state: a file that claims more
// than it holds is refused without reading it, the bytes after the last pixel row are never read, and
// a failing file adds nothing.
TEST_F(GridFixture, AddBitmapReadsOnlyWhatTheHeadersState)
{
    using bitmapfile::MakeFile;
    using bitmapfile::Put;
    // The LL suffix is needed, as 5 << 30 doesn't fit an int. The length, 5,368,709,120 bytes,
    // doesn't fit 32 bits either: cut to a DWORD it would look like 1 GiB.
    constexpr LONGLONG kHuge = 5LL << 30; // past what any bitmap the reader takes can need
    std::vector<BYTE> claimsHuge = MakeFile(2, 2, 32, 0);
    // 30000 x 30000 pixels of 4 bytes need 3,600,000,000 bytes. The stated file size below is
    // larger than that, so the header fields agree with each other and the claim fails against the
    // real length of the file.
    Put<LONG>(claimsHuge, 18, 30000);
    Put<LONG>(claimsHuge, 22, 30000);
    Put<DWORD>(claimsHuge, 2, 0xFFFFFFF0u);
    std::vector<BYTE> notABitmap = MakeFile(2, 2, 24, 0);
    notABitmap[0] = 'X';
    struct Case
    {
        const char* what;
        std::vector<BYTE> head;
        LONGLONG length; // the file's length, past the bytes of `head`; 0 for just those
        bool added;
    };
    const Case cases[] = {
        {"24 bits with a palette it does not need", MakeFile(2, 2, 24, 256), 0, true},
        {"a header claiming 30000 x 30000 pixels", claimsHuge, 0, false},
        {"a small bitmap at the head of a huge file", MakeFile(2, 2, 24, 0), kHuge, true},
        {"a huge file that is no bitmap", notABitmap, kHuge, false},
    };
    ScratchFolder folder;
    for (const Case& c : cases)
    {
        const std::wstring path = folder.Path(L"picture.bmp");
        // The same name is used for each case, and `CREATE_ALWAYS` cuts the old file to nothing,
        // so a huge length doesn't carry over to the next case.
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, file);
        DWORD written = 0;
        WriteFile(file, c.head.data(), static_cast<DWORD>(c.head.size()), &written, nullptr);
        if (c.length)
        {
            // A sparse tail: the file is long, but nothing is written there.
            LARGE_INTEGER end;
            end.QuadPart = c.length;
            // `SetEndOfFile` ends the file at the current file pointer, so the pointer has to be
            // moved first.
            SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
            SetEndOfFile(file);
        }
        // The handle was opened without sharing, so `AddBitmap` could not open the file while it
        // is still held.
        CloseHandle(file);

        // Bitmaps of earlier cases stay in the list, so the expected index is the count before the
        // call. The four cases give 0, -1, 1 and -1, and the list grows to 2.
        const int count = grid.m_bitmapList.GetCount();
        const int index = grid.AddBitmap(path.c_str());
        EXPECT_EQ(c.added ? count : -1, index) << c.what;
        EXPECT_EQ(count + (c.added ? 1 : 0), grid.m_bitmapList.GetCount()) << c.what;
        if (index < 0)
            continue;
        // Every pixel byte of the files is 0x5A.
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, grid.GetBitmap(index)->GetSafeHandle());
        // With equal bytes the colour is the same whatever the order of rows or colour channels,
        // so this checks that pixel data arrived and not how it is laid out.
        EXPECT_EQ(RGB(0x5A, 0x5A, 0x5A), GetPixel(dc, 1, 1)) << c.what;
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    grid.ClearAllBitmaps();
}

// Bit-field files load whatever the size of their info header, with the masks read from where that
// header keeps them: RGB565 pixels come out in their own colours.
TEST_F(GridFixture, AddBitmapReadsBitFieldFilesOfEveryHeaderSize)
{
    // Three pixels of 2 bytes make 6 bytes, and bitmap rows are padded to a multiple of 4, so a
    // row takes 8. An odd width thus brings the padding into the test.
    const std::vector<WORD> pixels = {0xF800, 0x07E0, 0x001F};
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    ScratchFolder folder;
    for (DWORD headerSize : {40u, 52u, 56u, 108u, 124u})
    {
        const std::vector<BYTE> bytes = bitmapfile::MakeBitFieldFile(3, 2, headerSize, pixels);
        const std::wstring path = folder.Path(L"rgb565.bmp");
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, file);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
        const int index = grid.AddBitmap(path.c_str());
        // The index is used to fetch the bitmap right below, so a refused file has to end the test
        // here.
        ASSERT_LE(0, index) << headerSize << "-byte header";
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, grid.GetBitmap(index)->GetSafeHandle());
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(colours[x], GetPixel(dc, x, 1)) << headerSize << "-byte header, pixel " << x;
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    grid.ClearAllBitmaps();
}

TEST_F(GridFixture, SortAndFindThroughTheControl)
{
    const wchar_t* names[] = {L"丙", L"甲", L"乙"};
    for (long r = 0; r < 3; ++r)
        grid.QuickSetText(4, r, names[r]);
    // Cutting the rows from 1000 to 3 leaves just the named ones, so no row without text takes
    // part in the sort.
    grid.SetNumberRows(3);
    grid.SortBy(4, UG_SORT_ASCENDING);
    // Ordinal order of the code units: 丙 U+4E19, 乙 U+4E59, 甲 U+7532.
    EXPECT_STREQ(L"丙", grid.QuickGetText(4, 0));
    EXPECT_STREQ(L"乙", grid.QuickGetText(4, 1));
    EXPECT_STREQ(L"甲", grid.QuickGetText(4, 2));
    grid.SortBy(4, UG_SORT_DESCENDING);
    EXPECT_STREQ(L"甲", grid.QuickGetText(4, 0));
    CString wanted = L"乙";
    int col = 4;
    long row;
    // `col` goes in as the column to search, while `row` has no value before the call. The
    // assertion keeps it from being read if nothing was found. 乙 is the middle of the three and
    // sits in row 1 in descending order.
    ASSERT_EQ(UG_SUCCESS, grid.FindFirst(&wanted, &col, &row, 0));
    EXPECT_EQ(1, row);
}

namespace
{
class Hinting : public Recorder
{
public:
    // The text is filled in for column 5 as well, so it is the return value alone that refuses the
    // hint there.
    int OnHint(int col, long row, int, CString* string) override
    {
        string->Format(_T("提示 %d,%ld"), col, row);
        return col != 5;
    }
};
} // namespace

TEST(GridHints, HoverShowsTheSlotsText)
{
    Host host(400, 300);
    Hinting grid;
    grid.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 9);
    grid.SetNumberCols(6);
    grid.SetNumberRows(20);
    grid.UseHints(TRUE);
    PumpIdle();
    MouseMove(CellCentre(grid, 2, 3));
    // The hint doesn't have to be there right after the move, so its visibility is polled while
    // messages are handled.
    ASSERT_TRUE(PumpUntil([&] { return grid.m_CUGHint->IsWindowVisible() != FALSE; }));
    EXPECT_EQ(CString(_T("提示 2,3")), grid.m_CUGHint->GetText());
    MouseMove(CellCentre(grid, 5, 3));
    EXPECT_TRUE(PumpUntil([&] { return !grid.m_CUGHint->IsWindowVisible(); })) << "a refused hint hides it";
}

TEST(GridAttach, TakesTheDialogControlsPlaceAndIdentifier)
{
    constexpr UINT kPlaceholder = 77;
    const CRect place(10, 20, 210, 140);
    Host host(400, 300);
    CWnd placeholder;
    ASSERT_TRUE(placeholder.Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, place, &host, kPlaceholder));
    // Detaching keeps the raw handle for the check below and frees the `CWnd` from the window, so
    // its destructor won't try to destroy a window that `AttachGrid` has already removed.
    const HWND old = placeholder.Detach();

    Recorder grid;
    ASSERT_TRUE(grid.AttachGrid(&host, kPlaceholder));
    EXPECT_FALSE(::IsWindow(old)) << "the placeholder is gone";
    // Code that looks up the control by its identifier now gets the grid.
    EXPECT_EQ(grid.GetSafeHwnd(), ::GetDlgItem(host.GetSafeHwnd(), kPlaceholder));
    CRect rect;
    grid.GetWindowRect(&rect);
    // `GetWindowRect` answers in screen coordinates, while `place` is relative to the host.
    host.ScreenToClient(&rect);
    EXPECT_TRUE(place.EqualRect(&rect))
        << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    EXPECT_TRUE(grid.IsWindowVisible());
    EXPECT_EQ(1, grid.setups);

    Recorder other;
    EXPECT_FALSE(other.AttachGrid(&host, kPlaceholder + 1)) << "no such control";
    EXPECT_FALSE(other.AttachGrid(nullptr, kPlaceholder));
    // Neither refusal, for an unknown identifier or for a null parent, leaves a window behind.
    EXPECT_EQ(nullptr, other.GetSafeHwnd());
}
