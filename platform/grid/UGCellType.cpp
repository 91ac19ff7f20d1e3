/*
 * Draws and measures a plain text cell and supplies neutral event handlers for derived types to
 * override. OnDraw lets DrawBorder paint the edge and report the rectangle inside it, then
 * DrawText fills that rectangle and places the bitmap and the text; GetBestSize counts the same
 * margins and gaps. The BOOL handlers answer FALSE, which leaves the event to the control.
 * SetOwner writes m_ctrl and m_ID together, and they tie the type to the control that receives its
 * notifications.
 */
#include "UGCellType.h"

#include "UGCtrl.h"

namespace
{
constexpr UGID kNormalTypeId = {0x1b2f4a60, 0x6d34, 0x4c58, {0x9e, 0x21, 0x5a, 0x3c, 0x77, 0x40, 0x12, 0x8e}};
constexpr int kTextMargin = 2;
constexpr int kBitmapGap = 2;

// Win32 DrawText flags for the kit's alignment bits.
UINT TextFormat(short align)
{
    // Vertical centring and bottom alignment work only with DT_SINGLELINE, and DT_NOPREFIX shows
    // an ampersand as itself instead of underlining the next letter.
    UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    // Right wins over centre and top over bottom when both bits are set; with no bits the text is
    // left-aligned and vertically centred.
    format |= (align & UG_ALIGNRIGHT) ? DT_RIGHT : (align & UG_ALIGNCENTER) ? DT_CENTER : DT_LEFT;
    format |= (align & UG_ALIGNTOP) ? DT_TOP : (align & UG_ALIGNBOTTOM) ? DT_BOTTOM : DT_VCENTER;
    return format;
}

// LineTo leaves out its end point, so callers pass an end one pixel beyond the last one they want
// drawn.
void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

// One side of a border: how many pixels its thin, medium and thick styles draw.
struct BorderSide
{
    short thin, medium, thick;
};
constexpr BorderSide kLeft{UG_BDR_LTHIN, UG_BDR_LMEDIUM, UG_BDR_LTHICK};
constexpr BorderSide kTop{UG_BDR_TTHIN, UG_BDR_TMEDIUM, UG_BDR_TTHICK};
constexpr BorderSide kRight{UG_BDR_RTHIN, UG_BDR_RMEDIUM, UG_BDR_RTHICK};
constexpr BorderSide kBottom{UG_BDR_BTHIN, UG_BDR_BMEDIUM, UG_BDR_BTHICK};

int Width(short style, const BorderSide& side)
{
    // Tested from the thickest down, so a style that carries several bits for one side gets the
    // widest of them.
    return (style & side.thick) ? 3 : (style & side.medium) ? 2 : (style & side.thin) ? 1 : 0;
}
} // namespace

CUGCellType::CUGCellType() = default;
CUGCellType::~CUGCellType()
{
    // A type may go before the control it serves (a client's member declared after the grid, or one
    // deleted early): the control must not call through it afterwards, nor at its own destruction.
    if (m_ctrl)
        m_ctrl->ForgetCellType(this, m_ID);
}

LPCTSTR CUGCellType::GetName()
{
    return _T("Normal");
}

LPCUGID CUGCellType::GetUGID()
{
    return &kNormalTypeId;
}

int CUGCellType::GetEditArea(RECT*)
{
    // The rectangle is left untouched, so the editor covers the whole cell.
    return UG_SUCCESS;
}

BOOL CUGCellType::OnLClicked(int, long, int, RECT*, POINT*)
{
    return FALSE;
}

BOOL CUGCellType::OnRClicked(int, long, int, RECT*, POINT*)
{
    return FALSE;
}

BOOL CUGCellType::OnDClicked(int, long, RECT*, POINT*)
{
    return FALSE;
}

BOOL CUGCellType::OnKeyDown(int, long, UINT*)
{
    return FALSE;
}

BOOL CUGCellType::OnCharDown(int, long, UINT*)
{
    return FALSE;
}

BOOL CUGCellType::OnMouseMove(int, long, POINT*, UINT)
{
    return FALSE;
}

void CUGCellType::OnSetFocus(int, long, CUGCell*) {}
void CUGCellType::OnKillFocus(int, long, CUGCell*) {}
void CUGCellType::OnChangingCellWidth(int, long, int*) {}
void CUGCellType::OnChangedCellWidth(int, long, int*) {}
void CUGCellType::OnChangingCellHeight(int, long, int*) {}
void CUGCellType::OnChangedCellHeight(int, long, int*) {}

void CUGCellType::OnDetach() {}

void CUGCellType::UseThemes(bool use)
{
    m_useThemes = use;
    // Tells a deliberate choice from the initial value of m_useThemes, which is also true.
    m_themeUseSet = true;
}

void CUGCellType::SetOwner(CUGCtrl* ctrl, int id)
{
    // Only the link is stored; the control's list is not touched. ReleaseCellTypes compares both
    // values with the list position to see whether the type still serves it.
    m_ctrl = ctrl;
    m_ID = id;
}

int CUGCellType::OnCellTypeNotify(long id, int col, long row, long msg, LONG_PTR param)
{
    return m_ctrl ? m_ctrl->OnCellTypeNotify(id, col, row, msg, param) : FALSE;
}

void CUGCellType::OnDraw(CDC* dc, RECT* rect, int col, long row, CUGCell* cell, int selected, int current)
{
    RECT inner;
    // The border comes first because DrawText fills all of the rectangle it is given; with the
    // full cell it would paint over the border.
    DrawBorder(dc, rect, &inner, cell);
    DrawText(dc, &inner, 0, col, row, cell, selected, current);
}

void CUGCellType::DrawBackground(CDC* dc, RECT* rect, COLORREF color)
{
    dc->FillSolidRect(rect, color);
}

void CUGCellType::DrawBorder(CDC* dc, RECT* rect, RECT* inner, CUGCell* cell)
{
    *inner = *rect;
    const short style = cell->GetBorder();
    // A 3-D style takes over completely: the border pen and the widths of the single sides are not
    // looked at.
    if (style & (UG_BDR_RAISED | UG_BDR_RECESSED))
    {
        // A 3-D edge: light on the top and left when raised, on the bottom and right when recessed.
        const bool raised = style & UG_BDR_RAISED;
        CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        CPen dark(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        CPen* old = dc->SelectObject(raised ? &light : &dark);
        // The next LineTo goes on from the corner where this line stops, so the corner pixel that
        // this line leaves out is still drawn.
        Line(dc, rect->left, rect->bottom - 1, rect->left, rect->top);
        dc->LineTo(rect->right - 1, rect->top);
        dc->SelectObject(raised ? &dark : &light);
        Line(dc, rect->right - 1, rect->top, rect->right - 1, rect->bottom - 1);
        // Ends at left - 1 so that the pixel at left itself is drawn.
        dc->LineTo(rect->left - 1, rect->bottom - 1);
        // The pens are local, and a pen must be out of the device context before it is deleted.
        dc->SelectObject(old);
        InflateRect(inner, -1, -1);
        return;
    }
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pen = cell->GetBorderColor() ? cell->GetBorderColor() : &black;
    CPen* old = dc->SelectObject(pen);
    for (int i = 0; i < Width(style, kLeft); ++i)
        Line(dc, rect->left + i, rect->top, rect->left + i, rect->bottom);
    for (int i = 0; i < Width(style, kTop); ++i)
        Line(dc, rect->left, rect->top + i, rect->right, rect->top + i);
    // The right and bottom edges of a RECT lie outside it, so the first line is one pixel in and
    // thicker borders grow inwards.
    for (int i = 0; i < Width(style, kRight); ++i)
        Line(dc, rect->right - 1 - i, rect->top, rect->right - 1 - i, rect->bottom);
    for (int i = 0; i < Width(style, kBottom); ++i)
        Line(dc, rect->left, rect->bottom - 1 - i, rect->right, rect->bottom - 1 - i);
    dc->SelectObject(old);
    // Shrinks by exactly what was drawn: a thick left side on a cell starting at 10 paints columns
    // 10 to 12 and the inside starts at 13.
    inner->left += Width(style, kLeft);
    inner->top += Width(style, kTop);
    inner->right -= Width(style, kRight);
    inner->bottom -= Width(style, kBottom);
}

void CUGCellType::DrawText(CDC* dc, RECT* rect, int offset, int col, long row, CUGCell* cell, int selected,
                           int)
{
    (void)col;
    (void)row;
    DrawBackground(dc, rect, selected ? cell->GetHBackColor() : cell->GetBackColor());
    RECT text = *rect;
    // Moved only after the fill, so the strip that the offset leaves free still has the cell's
    // background.
    text.left += offset;
    if (CBitmap* bitmap = cell->GetBitmap())
    {
        BITMAP info{};
        if (bitmap->GetBitmap(&info))
        {
            CDC memory;
            memory.CreateCompatibleDC(dc);
            CBitmap* old = memory.SelectObject(bitmap);
            // Centres the bitmap: 16 pixels high in a rectangle of 20 leaves 2 above it.
            const int y = text.top + (text.bottom - text.top - info.bmHeight) / 2;
            dc->BitBlt(text.left + kBitmapGap, y, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
            // A bitmap can be selected into only one device context at a time, so it is released
            // here for its next use.
            memory.SelectObject(old);
            // One gap on each side of the bitmap: a width of 16 moves the text 20 to the right.
            text.left += info.bmWidth + 2 * kBitmapGap;
        }
    }
    LPCTSTR string = cell->GetText();
    if (!string || !*string)
        return;
    CFont* oldFont = nullptr;
    if (CFont* font = cell->GetFont())
        oldFont = dc->SelectObject(font);
    // Without this the text would be drawn on a box of the context's own background colour.
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(selected ? cell->GetHTextColor() : cell->GetTextColor());
    InflateRect(&text, -kTextMargin, 0);
    dc->DrawText(string, -1, &text, TextFormat(cell->GetAlignment()));
    if (oldFont)
        dc->SelectObject(oldFont);
}

void CUGCellType::GetBestSize(CDC* dc, CSize* size, CUGCell* cell)
{
    CFont* oldFont = nullptr;
    if (CFont* font = cell->GetFont())
        oldFont = dc->SelectObject(font);
    RECT measured{0, 0, 0, 0};
    LPCTSTR string = cell->GetText();
    // An empty cell is measured as one space, so it still gets the height of a text line.
    // DT_CALCRECT only fills in the rectangle and draws nothing.
    dc->DrawText(string && *string ? string : _T(" "), -1, &measured,
                 DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    if (oldFont)
        dc->SelectObject(oldFont);
    // A text 50 wide and 13 high gives 56 by 17. With a bitmap of 16 by 16 the width grows by 20
    // to 76, and the height becomes 18, the larger of 17 and 16 + 2.
    size->cx = measured.right + 2 * kTextMargin + 2;
    size->cy = measured.bottom + 2 * kTextMargin;
    if (CBitmap* bitmap = cell->GetBitmap())
    {
        BITMAP info{};
        if (bitmap->GetBitmap(&info))
        {
            size->cx += info.bmWidth + 2 * kBitmapGap;
            size->cy = std::max<LONG>(size->cy, info.bmHeight + 2);
        }
    }
}
