#include "OwnDrawUI.h"

#include "GdiGuardsInternal.h"

#include "../diagnostics/SeException.h"
#include "../memory/KqRegisteredInternal.h"
#include "../module/KqGdiplusSession.h"
#include "../text/KqMfcFunText.h"

#include <gdiplus.h>

#include <memory>

namespace
{

constexpr const char* kTag = ".\\KqBaseCls\\controls\\OwnDrawUI.cpp";

/// The four colours of one header look.
struct HeadColors
{
    COLORREF topLine;
    COLORREF top;
    COLORREF bottom;
    COLORREF bottomLine;
};

/// The scheme's colours, one slot each; the initialisers are the defaults.
HeadColors g_normal{0xFBFCFC, 0xE7EFEF, 0xD6E0DE, 0xBDC5C0};
HeadColors g_selected{0xFBFCFC, 0xF3F5F5, 0xE4E8E8, 0xBDC5C5};
HeadColors g_pressed{0xFBFCFC, 0xF4F7F7, 0xF4F7F7, 0xDBDBDB};
COLORREF g_treeLine = 0x000000;
COLORREF g_changedColumn = 0xF8DFC3;
COLORREF g_unchangedColumn = 0xFFFFFF;

/// Background of the transparent pixels of an image made by Png2HBmp.
constexpr Gdiplus::ARGB kThumbnailBackground = 0xFFF7F7EF;
constexpr UINT kThumbnailSide = 16;
/// The tree button's sign keeps this distance from its frame.
constexpr int kTreeSignInset = 2;

COLORREF Exchange(COLORREF& slot, COLORREF color)
{
    const COLORREF previous = slot;
    slot = color;
    return previous;
}

const HeadColors& ColorsOf(HeadDrawMode look)
{
    switch (look)
    {
    case HeadDrawNormal:
        return g_normal;
    case HeadDrawSel:
        return g_selected;
    default:
        return g_pressed;
    }
}

Gdiplus::ARGB OpaqueArgb(COLORREF color)
{
    return 0xFF000000u | (static_cast<Gdiplus::ARGB>(GetRValue(color)) << 16) |
           (static_cast<Gdiplus::ARGB>(GetGValue(color)) << 8) | GetBValue(color);
}

void DrawLine(HDC dc, POINT from, POINT to, COLORREF color)
{
    KqGdi::COwnedObject<HPEN> pen(KqGdi::SolidPen(color));
    KqGdi::CSelectGuard selected(dc, pen.Get());
    ::MoveToEx(dc, from.x, from.y, nullptr);
    ::LineTo(dc, to.x, to.y);
}

void DrawHorizontalLine(HDC dc, int left, int right, int y, COLORREF color)
{
    DrawLine(dc, POINT{left, y}, POINT{right, y}, color);
}

/// Turns structured exceptions of this thread into CSeException for the length of a scope.
class CSeTranslatorScope
{
public:
    CSeTranslatorScope() : m_previous(_set_se_translator(SeTranslator)) {}
    ~CSeTranslatorScope() { _set_se_translator(m_previous); }
    CSeTranslatorScope(const CSeTranslatorScope&) = delete;
    CSeTranslatorScope& operator=(const CSeTranslatorScope&) = delete;

private:
    _se_translator_function m_previous;
};

} // namespace

COwnDrawUI::COwnDrawUI() = default;
COwnDrawUI::~COwnDrawUI() = default;
COwnDrawUI& COwnDrawUI::operator=(const COwnDrawUI&) = default;

COLORREF COwnDrawUI::GetHeadColorTopLine()
{
    return g_normal.topLine;
}
COLORREF COwnDrawUI::SetHeadColorTopLine(COLORREF color)
{
    return Exchange(g_normal.topLine, color);
}
COLORREF COwnDrawUI::GetHeadColorTop()
{
    return g_normal.top;
}
COLORREF COwnDrawUI::SetHeadColorTop(COLORREF color)
{
    return Exchange(g_normal.top, color);
}
COLORREF COwnDrawUI::GetHeadColorBottom()
{
    return g_normal.bottom;
}
COLORREF COwnDrawUI::SetHeadColorBottom(COLORREF color)
{
    return Exchange(g_normal.bottom, color);
}
COLORREF COwnDrawUI::GetHeadColorBottomLine()
{
    return g_normal.bottomLine;
}
COLORREF COwnDrawUI::SetHeadColorBottomLine(COLORREF color)
{
    return Exchange(g_normal.bottomLine, color);
}

COLORREF COwnDrawUI::GetHeadSelColorTopLine()
{
    return g_selected.topLine;
}
COLORREF COwnDrawUI::SetHeadSelColorTopLine(COLORREF color)
{
    return Exchange(g_selected.topLine, color);
}
COLORREF COwnDrawUI::GetHeadSelColorTop()
{
    return g_selected.top;
}
COLORREF COwnDrawUI::SetHeadSelColorTop(COLORREF color)
{
    return Exchange(g_selected.top, color);
}
COLORREF COwnDrawUI::GetHeadSelColorBottom()
{
    return g_selected.bottom;
}
COLORREF COwnDrawUI::SetHeadSelColorBottom(COLORREF color)
{
    return Exchange(g_selected.bottom, color);
}
COLORREF COwnDrawUI::GetHeadSelColorBottomLine()
{
    return g_selected.bottomLine;
}
COLORREF COwnDrawUI::SetHeadSelColorBottomLine(COLORREF color)
{
    return Exchange(g_selected.bottomLine, color);
}

COLORREF COwnDrawUI::GetHeadDownColorTopLine()
{
    return g_pressed.topLine;
}
COLORREF COwnDrawUI::SetHeadDownColorTopLine(COLORREF color)
{
    return Exchange(g_pressed.topLine, color);
}
COLORREF COwnDrawUI::GetHeadDownColorTop()
{
    return g_pressed.top;
}
COLORREF COwnDrawUI::SetHeadDownColorTop(COLORREF color)
{
    return Exchange(g_pressed.top, color);
}
COLORREF COwnDrawUI::GetHeadDownColorBottom()
{
    return g_pressed.bottom;
}
COLORREF COwnDrawUI::SetHeadDownColorBottom(COLORREF color)
{
    return Exchange(g_pressed.bottom, color);
}
COLORREF COwnDrawUI::GetHeadDownColorBottomLine()
{
    return g_pressed.bottomLine;
}
COLORREF COwnDrawUI::SetHeadDownColorBottomLine(COLORREF color)
{
    return Exchange(g_pressed.bottomLine, color);
}

COLORREF COwnDrawUI::GetTreeBufferLineColor()
{
    return g_treeLine;
}
COLORREF COwnDrawUI::SetTreeBufferLineColor(COLORREF color)
{
    return Exchange(g_treeLine, color);
}
COLORREF COwnDrawUI::GetHasChangeColColor()
{
    return g_changedColumn;
}
COLORREF COwnDrawUI::SetHasChangeColColor(COLORREF color)
{
    return Exchange(g_changedColumn, color);
}
COLORREF COwnDrawUI::GetNoChangeColColor()
{
    return g_unchangedColumn;
}
COLORREF COwnDrawUI::SetNoChangeColColor(COLORREF color)
{
    return Exchange(g_unchangedColumn, color);
}

BOOL COwnDrawUI::DrawOwnHead_FillRect(CDC* dc, const CRect& rect, HeadDrawMode look)
{
    if (!DrawLinearRect(dc, rect, look))
        return FALSE;
    const HeadColors& colors = ColorsOf(look);
    DrawHorizontalLine(*dc, rect.left, rect.right, rect.top, colors.topLine);
    DrawHorizontalLine(*dc, rect.left, rect.right, rect.bottom, colors.bottomLine);
    return TRUE;
}

BOOL COwnDrawUI::DrawLinearRect(CDC* dc, const CRect& rect, HeadDrawMode look)
{
    CSeTranslatorScope translated;
    try
    {
        return DrawLinearRect_Fun(dc, rect, look);
    }
    catch (CSeException* error)
    {
        error->Delete();
        return FALSE;
    }
}

BOOL COwnDrawUI::DrawLinearRect_Fun(CDC* dc, const CRect& rect, HeadDrawMode look)
{
    if (dc == nullptr || dc->GetSafeHdc() == nullptr)
        return FALSE;
    if (!CKqGdiplusSession::Start())
        return FALSE;
    const HeadColors& colors = ColorsOf(look);
    Gdiplus::Graphics graphics(dc->GetSafeHdc());
    const Gdiplus::Rect area(rect.left, rect.top, rect.Width(), rect.Height());
    Gdiplus::LinearGradientBrush brush(area, Gdiplus::Color(OpaqueArgb(colors.top)),
                                       Gdiplus::Color(OpaqueArgb(colors.bottom)),
                                       Gdiplus::LinearGradientModeVertical);
    if (brush.GetLastStatus() == Gdiplus::Ok)
    {
        brush.SetWrapMode(Gdiplus::WrapModeTile);
        graphics.FillRectangle(&brush, area);
    }
    return TRUE;
}

BOOL COwnDrawUI::DrawOwnTreeButten_FillRect(CDC* dc, const CRect& rect, int expanded)
{
    if (!DrawLinearRect(dc, rect, HeadDrawNormal))
        return FALSE;
    const HDC hdc = *dc;
    {
        KqGdi::COwnedObject<HPEN> pen(KqGdi::SolidPen(g_treeLine));
        KqGdi::CSelectGuard selected(hdc, pen.Get());
        const POINT outline[] = {{rect.left, rect.top},
                                 {rect.right, rect.top},
                                 {rect.right, rect.bottom},
                                 {rect.left, rect.bottom},
                                 {rect.left, rect.top}};
        ::Polyline(hdc, outline, static_cast<int>(std::size(outline)));

        CRect sign = rect;
        sign.DeflateRect(kTreeSignInset, kTreeSignInset);
        const int middleY = (sign.top + sign.bottom) / 2;
        ::MoveToEx(hdc, sign.left, middleY, nullptr);
        ::LineTo(hdc, sign.right, middleY);
        if (expanded == 0)
        {
            const int middleX = (sign.left + sign.right) / 2;
            ::MoveToEx(hdc, middleX, sign.top, nullptr);
            ::LineTo(hdc, middleX, sign.bottom);
        }
    }
    return TRUE;
}

HBITMAP COwnDrawUI::Png2HBmp(CString path)
{
    if (!CKqGdiplusSession::Start())
        return nullptr;
    KqRegistered::CArrayGuard<wchar_t> wide(KqMfc::Fun::KQ_T2W(path), kTag);
    HBITMAP result = nullptr;
    {
        Gdiplus::Bitmap image(wide.Get(), FALSE);
        if (image.GetLastStatus() != Gdiplus::Ok)
            return nullptr;
        std::unique_ptr<Gdiplus::Image> thumbnail(
            image.GetThumbnailImage(kThumbnailSide, kThumbnailSide, nullptr, nullptr));
        if (!thumbnail || thumbnail->GetLastStatus() != Gdiplus::Ok)
            return nullptr;
        // A thumbnail of a bitmap is a bitmap.
        auto* bitmap = static_cast<Gdiplus::Bitmap*>(thumbnail.get());
        if (bitmap->GetHBITMAP(Gdiplus::Color(kThumbnailBackground), &result) != Gdiplus::Ok)
            result = nullptr;
    }
    return result;
}
