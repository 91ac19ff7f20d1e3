// The owner-draw colour scheme: its defaults and setters, and the pixels its helpers paint.
#include <KqBaseCls/controls/OwnDrawUI.h>
#include <KqBaseCls/module/KqGdiplusSession.h>

#include "NoNewBlocks.h"
#include "PixelCanvas.h"
#include "ScratchFolder.h"
#include "UiTest.h"
#include <gdiplus.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

using Getter = COLORREF (*)();
using Setter = COLORREF (*)(COLORREF);

// One row ties a static getter and setter to the value the getter must give while nothing has been
// set. The members are plain function pointers, so a row needs no object.
struct ColorSlot
{
    const char* name;
    Getter get;
    Setter set;
    // COLORREF order is 0x00BBGGRR: 0xF8DFC3 is red 0xC3, green 0xDF, blue 0xF8.
    COLORREF byDefault;
};

const ColorSlot kSlots[] = {
    {"head top line", COwnDrawUI::GetHeadColorTopLine, COwnDrawUI::SetHeadColorTopLine, 0xFBFCFC},
    {"head top", COwnDrawUI::GetHeadColorTop, COwnDrawUI::SetHeadColorTop, 0xE7EFEF},
    {"head bottom", COwnDrawUI::GetHeadColorBottom, COwnDrawUI::SetHeadColorBottom, 0xD6E0DE},
    {"head bottom line", COwnDrawUI::GetHeadColorBottomLine, COwnDrawUI::SetHeadColorBottomLine, 0xBDC5C0},
    {"sel top line", COwnDrawUI::GetHeadSelColorTopLine, COwnDrawUI::SetHeadSelColorTopLine, 0xFBFCFC},
    {"sel top", COwnDrawUI::GetHeadSelColorTop, COwnDrawUI::SetHeadSelColorTop, 0xF3F5F5},
    {"sel bottom", COwnDrawUI::GetHeadSelColorBottom, COwnDrawUI::SetHeadSelColorBottom, 0xE4E8E8},
    {"sel bottom line", COwnDrawUI::GetHeadSelColorBottomLine, COwnDrawUI::SetHeadSelColorBottomLine,
     0xBDC5C5},
    {"down top line", COwnDrawUI::GetHeadDownColorTopLine, COwnDrawUI::SetHeadDownColorTopLine, 0xFBFCFC},
    {"down top", COwnDrawUI::GetHeadDownColorTop, COwnDrawUI::SetHeadDownColorTop, 0xF4F7F7},
    {"down bottom", COwnDrawUI::GetHeadDownColorBottom, COwnDrawUI::SetHeadDownColorBottom, 0xF4F7F7},
    {"down bottom line", COwnDrawUI::GetHeadDownColorBottomLine, COwnDrawUI::SetHeadDownColorBottomLine,
     0xDBDBDB},
    {"tree line", COwnDrawUI::GetTreeBufferLineColor, COwnDrawUI::SetTreeBufferLineColor, 0x000000},
    {"changed column", COwnDrawUI::GetHasChangeColColor, COwnDrawUI::SetHasChangeColColor, 0xF8DFC3},
    {"unchanged column", COwnDrawUI::GetNoChangeColColor, COwnDrawUI::SetNoChangeColColor, 0xFFFFFF},
};

// The colours are static state shared by the tests in one process, so each slot is put back to its
// default before the next row; the header test below compares pixels with those same defaults.
TEST(OwnDrawUI, EachColourStartsAtItsDefaultAndItsSetterReturnsThePreviousValue)
{
    for (const ColorSlot& slot : kSlots)
    {
        SCOPED_TRACE(slot.name);
        EXPECT_EQ(slot.get(), slot.byDefault);
        // 0x123456 equals no default in the table, so a setter that returned the new value instead
        // of the old one would fail here.
        EXPECT_EQ(slot.set(0x123456), slot.byDefault);
        EXPECT_EQ(slot.get(), 0x123456u);
        EXPECT_EQ(slot.set(slot.byDefault), 0x123456u);
        EXPECT_EQ(slot.get(), slot.byDefault);
    }
}

struct LookCase
{
    // An int rather than HeadDrawMode, so that the table can also hold 3 and -1; the test casts it
    // at the call.
    int look;
    COLORREF topLine, top, bottom, bottomLine;
};

// Looks 3 and -1 fall back to the pressed colours.
const LookCase kLooks[] = {
    {HeadDrawNormal, 0xFBFCFC, 0xE7EFEF, 0xD6E0DE, 0xBDC5C0},
    {HeadDrawSel, 0xFBFCFC, 0xF3F5F5, 0xE4E8E8, 0xBDC5C5},
    {HeadDrawDown, 0xFBFCFC, 0xF4F7F7, 0xF4F7F7, 0xDBDBDB},
    {3, 0xFBFCFC, 0xF4F7F7, 0xF4F7F7, 0xDBDBDB},
    {-1, 0xFBFCFC, 0xF4F7F7, 0xF4F7F7, 0xDBDBDB},
};

// Each look is painted on a fresh canvas, whose magenta fill matches no expected colour, so an
// unpainted pixel cannot pass.
TEST(OwnDrawUI, HeaderFaceHasTheLooksLinesAndVerticalGradient)
{
    constexpr int kWidth = 40, kHeight = 30;
    // One row shorter than the canvas: the bottom line lands on y = 29, which must still be a
    // readable row of the 30.
    const CRect face(0, 0, kWidth, kHeight - 1);
    for (const LookCase& c : kLooks)
    {
        SCOPED_TRACE(c.look);
        kqtest::PixelCanvas canvas(kWidth, kHeight);
        // CDC::FromHandle wraps the same HDC, so a pen left selected by the helper would show up
        // in the comparison after the call.
        HGDIOBJ penBefore = GetCurrentObject(canvas.Dc(), OBJ_PEN);
        ASSERT_TRUE(COwnDrawUI::DrawOwnHead_FillRect(CDC::FromHandle(canvas.Dc()), face,
                                                     static_cast<HeadDrawMode>(c.look)));
        EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), penBefore);
        // GDI's LineTo leaves out its end point, so column 39 shows whether the lines reach the
        // full width.
        for (int x : {0, kWidth / 2, kWidth - 1})
        {
            EXPECT_EQ(canvas.At(x, face.top), c.topLine) << x;
            // The bottom line lies on the rectangle's bottom coordinate, below its last row.
            EXPECT_EQ(canvas.At(x, face.bottom), c.bottomLine) << x;
        }
        // A row is sampled at its centre: row 2 of 29 lies at 2.5 / 29, about 0.086 of the way.
        // For the normal look, red goes from 239 towards 222 and is expected at 238, give or take
        // 3.
        EXPECT_TRUE(kqtest::Near(canvas.At(5, 2), kqtest::Blend(c.top, c.bottom, 2.5 / face.Height())));
        EXPECT_TRUE(kqtest::Near(canvas.At(5, face.bottom - 1),
                                 kqtest::Blend(c.top, c.bottom, (face.Height() - 0.5) / face.Height())));
    }
}

// The default looks change by at most 17 levels per channel; this wide range makes a wrong slope
// visible. At y = 50 the fraction is 0.505, which gives red 101 and blue 121.
TEST(OwnDrawUI, GradientRunsFromTheTopColourToTheBottomColour)
{
    const COLORREF oldTop = COwnDrawUI::SetHeadColorTop(RGB(0, 0, 0));
    const COLORREF oldBottom = COwnDrawUI::SetHeadColorBottom(RGB(200, 100, 240));
    kqtest::PixelCanvas canvas(20, 101);
    EXPECT_TRUE(
        COwnDrawUI::DrawLinearRect(CDC::FromHandle(canvas.Dc()), CRect(0, 0, 20, 100), HeadDrawNormal));
    for (int y : {10, 50, 90})
        EXPECT_TRUE(kqtest::Near(canvas.At(10, y),
                                 kqtest::Blend(RGB(0, 0, 0), RGB(200, 100, 240), (y + 0.5) / 100), 4))
            << y;
    // The checks above are EXPECT, not ASSERT, so a failure still reaches this restore and later
    // tests see the old colours.
    COwnDrawUI::SetHeadColorTop(oldTop);
    COwnDrawUI::SetHeadColorBottom(oldBottom);
}

TEST(OwnDrawUI, NullDeviceContextDrawsNothingAndFails)
{
    EXPECT_FALSE(COwnDrawUI::DrawOwnHead_FillRect(nullptr, CRect(0, 0, 10, 10), HeadDrawNormal));
    EXPECT_FALSE(COwnDrawUI::DrawLinearRect(nullptr, CRect(0, 0, 10, 10), HeadDrawSel));
    EXPECT_FALSE(COwnDrawUI::DrawOwnTreeButten_FillRect(nullptr, CRect(0, 0, 10, 10), 0));
}

// The pointer is not null, so a null check does not stop it. Windows keeps the lowest addresses
// unmapped, so the read raises an access violation, and the helper has to turn that into a false
// return.
TEST(OwnDrawUI, AFaultWhileDrawingTheGradientGivesFalse)
{
    // A device context object in memory that cannot be read: reading its handle faults.
    auto* unreadable = reinterpret_cast<CDC*>(static_cast<std::uintptr_t>(0x10));
    EXPECT_FALSE(COwnDrawUI::DrawLinearRect(unreadable, CRect(0, 0, 10, 10), HeadDrawNormal));
    EXPECT_FALSE(COwnDrawUI::DrawOwnHead_FillRect(unreadable, CRect(0, 0, 10, 10), HeadDrawSel));
}

TEST(OwnDrawUI, TreeButtonShowsPlusWhenCollapsedAndMinusOtherwise)
{
    const CRect button(2, 2, 13, 13); // sign from (4,4) to (11,11), middle 7
    // -5 shows that a nonzero value other than 1 also counts as expanded.
    for (int expanded : {0, 1, -5})
    {
        SCOPED_TRACE(expanded);
        kqtest::PixelCanvas canvas(16, 16, RGB(255, 255, 255));
        ASSERT_TRUE(COwnDrawUI::DrawOwnTreeButten_FillRect(CDC::FromHandle(canvas.Dc()), button, expanded));
        EXPECT_EQ(canvas.At(2, 2), RGB(0, 0, 0));                  // outline corner
        EXPECT_EQ(canvas.At(13, 8), RGB(0, 0, 0));                 // right edge of the outline
        EXPECT_EQ(canvas.At(5, 7), RGB(0, 0, 0));                  // the horizontal bar
        EXPECT_EQ(canvas.At(7, 5) == RGB(0, 0, 0), expanded == 0); // the vertical bar only for a plus
        // (5,5) is inside the outline but off both bars, so a solid black button would fail.
        EXPECT_NE(canvas.At(5, 5), RGB(0, 0, 0));
    }
}

/// Writes a square PNG of the given side: left half red, right half transparent.
void WriteTestPng(const std::wstring& path, int side)
{
    // The format needs an alpha channel, or the right half could not be stored as transparent.
    Gdiplus::Bitmap image(side, side, PixelFormat32bppARGB);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.SetPixel(x, y, x < side / 2 ? Gdiplus::Color(255, 255, 0, 0) : Gdiplus::Color(0, 0, 0, 0));
    CLSID png{};
    ASSERT_TRUE(kqtest::PngEncoder(&png));
    ASSERT_EQ(image.Save(path.c_str(), &png, nullptr), Gdiplus::Ok);
}

TEST(OwnDrawUI, Png2HBmpScalesTo16x16OverTheSchemesBackground)
{
    // GDI+ must be running before WriteTestPng creates its Gdiplus::Bitmap.
    ASSERT_TRUE(CKqGdiplusSession::Start());
    ScratchFolder folder;
    WriteTestPng(folder.Path(L"icon.png"), 64);
    folder.Write(L"broken.png", "not an image at all");

    // Declared after the files are written and destroyed before the folder, so its span covers the
    // conversions, including the two that fail at the end.
    CExpectNoNewBlocks noLeaks;
    HBITMAP bitmap = COwnDrawUI::Png2HBmp(folder.Path(L"icon.png").c_str());
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    ASSERT_EQ(GetObjectW(bitmap, sizeof(info), &info), static_cast<int>(sizeof(info)));
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmHeight, 16);

    // Copying to the canvas lets BitBlt convert the pixels, so the test need not know the bitmap's
    // own format.
    kqtest::PixelCanvas canvas(16, 16);
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(canvas.Dc(), 0, 0, 16, 16, source, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap that is still selected into a device context, so it is taken
    // out before the clean-up.
    SelectObject(source, old);
    DeleteDC(source);
    // The scale is 64 to 16, so column 2 comes from around source columns 8 to 11 and column 13
    // from around 52 to 55. Both stay clear of the edge at source column 32, where scaling may mix
    // the halves.
    EXPECT_TRUE(kqtest::Near(canvas.At(2, 8), RGB(255, 0, 0), 8));
    EXPECT_TRUE(kqtest::Near(canvas.At(13, 8), RGB(0xF7, 0xF7, 0xEF), 8));
    // The caller owns the returned bitmap and must delete it.
    DeleteObject(bitmap);

    EXPECT_EQ(COwnDrawUI::Png2HBmp(folder.Path(L"missing.png").c_str()), nullptr);
    EXPECT_EQ(COwnDrawUI::Png2HBmp(folder.Path(L"broken.png").c_str()), nullptr);
}

} // namespace
