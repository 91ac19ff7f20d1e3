// The tooltips and the image, colour and text buttons, driven by real mouse input and checked by the
// pixels they paint on the screen.
#include <ScratchFolder.h>
#include "ControlImages.h"
#include "ControlTestHost.h"

#include <KqBaseCls/controls/ImageButton.h>
#include <KqBaseCls/controls/KqToolTip.h>
#include <KqBaseCls/controls/TextButton.h>
#include <NoNewBlocks.h>
#include <ShadeButtonST.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{

using kqtest::CControlHost;
using kqtest::PixelAt;
using kqtest::WaitForPixel;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr UINT kButtonId = 1001;

/// The tooltip windows that this thread made for the owner (a popup's owner is the top-level window).
std::vector<HWND> TipsOf(HWND owner)
{
    // Callers may pass a child such as a button. Without the step up to its root, the owner
    // comparison in the callback would not match and the result would be empty.
    owner = ::GetAncestor(owner, GA_ROOT);
    struct Search
    {
        // The callback has no captures, so that it converts to a plain function pointer. The owner
        // to match and the list to fill reach it through the LPARAM instead.
        HWND owner;
        std::vector<HWND> found;
    } search{owner, {}};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL
        {
            auto* s = reinterpret_cast<Search*>(param);
            wchar_t cls[64] = {};
            ::GetClassNameW(window, cls, 64);
            if (std::wstring(cls) == TOOLTIPS_CLASSW && ::GetWindow(window, GW_OWNER) == s->owner)
                s->found.push_back(window);
            // TRUE keeps the enumeration going, so a second tip for the same owner is counted too.
            // Hidden tips are included as well, and callers check visibility themselves.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// The text of the one tool of a tracking tip made for the owner.
std::wstring TipText(HWND tip, HWND owner)
{
    // Starts out zeroed, so a tip that has no matching tool yields an empty string rather than
    // stray characters.
    wchar_t text[256] = {};
    TOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = owner;
    // A tool is found by the pair of hwnd and uId. These tips use the owner's window handle for
    // both, so the owner must be the very window given to the tip, not its root.
    info.uId = reinterpret_cast<UINT_PTR>(owner);
    info.lpszText = text;
    ::SendMessageW(tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&info));
    return text;
}

/// A mouse position outside every window of the test.
void MouseAway()
{
    kqtest::MoveMouse({700, 700});
    kqtest::PumpPending();
}

TEST(CKqToolTip, MadeOnceForAnOwnerWithAWindowAndMovedByEachShow)
{
    CWnd owner;
    CKqToolTip tip;
    // This owner has no window handle yet. Neither Create nor ShowToolTip may make a tip from it,
    // and the same object must still accept a real owner afterwards.
    tip.Create(&owner);
    tip.ShowToolTip(CPoint(10, 10), L"无窗口");
    CControlHost host;
    EXPECT_TRUE(TipsOf(host.m_hWnd).empty());

    tip.Create(&host);
    tip.Create(&host);
    ASSERT_EQ(1u, TipsOf(host.m_hWnd).size()) << "a second Create leaves the first tip alone";
    // The handle is kept for the whole test, so the checks below also show that each show reuses
    // this window instead of making another.
    const HWND window = TipsOf(host.m_hWnd)[0];

    struct Show
    {
        CPoint at;
        const wchar_t* text;
    };
    // Two rounds with different points and texts: a tip that took its place or its text only from
    // the first show would fail the second.
    for (const Show& show : {Show{{100, 420}, L"新建构件"}, Show{{260, 480}, L"删除"}})
    {
        tip.ShowToolTip(show.at, show.text);
        kqtest::PumpPending();
        EXPECT_TRUE(::IsWindowVisible(window));
        CRect placed;
        ::GetWindowRect(window, &placed);
        // Wine counts the tip's one-pixel border outside the point.
        EXPECT_LE(std::abs(show.at.x - placed.left), 1);
        EXPECT_LE(std::abs(show.at.y - placed.top), 1);
        EXPECT_EQ(show.text, TipText(window, host.m_hWnd));
        EXPECT_EQ(1u, TipsOf(host.m_hWnd).size());
    }
    tip.HideToolTip();
    kqtest::PumpPending();
    EXPECT_FALSE(::IsWindowVisible(window));
}

// Combines a plain static control with the tooltip mix-in and opens up m_ToolTip, so that the test
// can query the tip window directly.
class CTippedStatic : public CStatic, public CControlToolTipControl
{
public:
    CWnd* GetControlWnd() override { return this; }
    CToolTipCtrl& Tip() { return m_ToolTip; }
};

TEST(CControlToolTipControl, MadeAtTheFirstTextAndKeepsOneTool)
{
    CControlHost host;
    CTippedStatic control;
    control.Create(L"提示", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &host, 5);
    // A null text must not create the tip window; it is made by the first real text below.
    control.SetTooltipText(nullptr, TRUE);
    EXPECT_FALSE(::IsWindow(control.Tip().GetSafeHwnd()));

    control.SetTooltipText(L"第一段提示", TRUE);
    ASSERT_TRUE(::IsWindow(control.Tip().GetSafeHwnd()));
    // The second text has to replace the first one's. Had it been added as a further tool, the
    // count below would be 2.
    control.SetTooltipText(L"第二段提示", FALSE);
    EXPECT_EQ(1, control.Tip().GetToolCount());
    wchar_t text[64] = {};
    TOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = control.m_hWnd;
    // The tool's id is 1 here, not the window handle that TipText uses, so that helper cannot read
    // this tip.
    info.uId = 1;
    info.lpszText = text;
    control.Tip().SendMessage(TTM_GETTEXTW, 64, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(L"第二段提示", text);
    EXPECT_EQ(120, static_cast<int>(control.Tip().SendMessage(TTM_GETMAXTIPWIDTH)));
}

// Gives each test its own folder with four solid images, one colour for each button state, so a
// single pixel tells which image was painted.
class ImageButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (auto [name, colour] : {std::pair{L"normal.png", kRed}, std::pair{L"hover.png", kGreen},
                                    std::pair{L"active.png", kBlue}, std::pair{L"disabled.png", kGrey}})
            ASSERT_TRUE(kqtest::SaveSolidImage(m_folder.Path(name), 8, 8, colour));
        // The pointer is real and stays where the last test left it. Over the new button it would
        // start the test in the hover state.
        MouseAway();
    }
    std::wstring Path(const wchar_t* name) { return m_folder.Path(name); }

    ScratchFolder m_folder;
};

TEST_F(ImageButtonTest, HoverWinsOverPressedAndThePressedImageShowsOnlyWithoutHover)
{
    // Declared before the host and the button, so it is destroyed after them and the blocks they
    // free on the way out do not count as left over.
    CExpectNoNewBlocks noLeak;
    CControlHost host;
    CImageButton button;
    ASSERT_TRUE(
        button.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 100, 60), &host, kButtonId));
    // The button was created as BS_PUSHBUTTON, yet must report owner-draw: without that type
    // Windows would paint the face itself and not ask the class to.
    EXPECT_EQ(static_cast<DWORD>(BS_OWNERDRAW), button.GetStyle() & BS_TYPEMASK);
    button.SetNormalImg(Path(L"normal.png").c_str());
    button.SetHoverImg(Path(L"hover.png").c_str());
    button.SetActiveImg(Path(L"active.png").c_str());
    button.SetToolTip(L"图片按钮");
    // The middle of the 80 x 40 button.
    const CPoint inside(40, 20);
    EXPECT_EQ(kRed, PixelAt(button.m_hWnd, inside));

    // Hovering arrives as messages after the pointer has moved, so the colour is waited for rather
    // than read at once.
    kqtest::MoveMouse(kqtest::CentreOf(button.m_hWnd));
    EXPECT_EQ(kGreen, WaitForPixel(button.m_hWnd, inside, kGreen));
    ASSERT_EQ(1u, TipsOf(button.m_hWnd).size());
    const HWND tip = TipsOf(button.m_hWnd)[0];
    // The tip window can exist before it is shown, so its existence and its visibility are checked
    // separately. The position is read only after the wait.
    EXPECT_TRUE(kqtest::PumpUntil([&] { return ::IsWindowVisible(tip) != FALSE; }));
    CRect buttonRect, tipRect;
    button.GetWindowRect(&buttonRect);
    ::GetWindowRect(tip, &tipRect);
    // The tip belongs 10 pixels under the button, with the left edges in line. One pixel of
    // tolerance covers the tip's border.
    EXPECT_LE(std::abs(buttonRect.left - tipRect.left), 1);
    EXPECT_LE(std::abs(buttonRect.bottom + 10 - tipRect.top), 1);
    EXPECT_EQ(L"图片按钮", TipText(tip, button.m_hWnd));
    HCURSOR hand = ::LoadCursor(nullptr, IDC_HAND);
    EXPECT_TRUE(kqtest::PumpUntil([&] { return ::GetCursor() == hand; }));

    kqtest::Click(kqtest::CentreOf(button.m_hWnd));
    // Has to be an ASSERT: the next line calls back(), which is undefined on an empty list.
    ASSERT_TRUE(kqtest::PumpUntil([&] { return !host.m_commands.empty(); })) << "the click is handled";
    EXPECT_EQ(MAKEWPARAM(kButtonId, BN_CLICKED), host.m_commands.back().wParam);
    EXPECT_EQ(kGreen, PixelAt(button.m_hWnd, inside)) << "while hovered the hover image wins";

    MouseAway();
    EXPECT_EQ(kRed, WaitForPixel(button.m_hWnd, inside, kRed));
    EXPECT_TRUE(kqtest::PumpUntil([&] { return !::IsWindowVisible(tip); }));
    button.SetState(TRUE); // pressed from the keyboard's side: no hover
    EXPECT_EQ(kBlue, PixelAt(button.m_hWnd, inside));
    // Releases the pressed state again, which SetState would otherwise leave on.
    button.SetState(FALSE);
}

TEST_F(ImageButtonTest, DisabledShowsTheDisabledImageOrWhite)
{
    CExpectNoNewBlocks noLeak;
    CControlHost host;
    CImageButton button;
    ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE, CRect(20, 20, 100, 60), &host, kButtonId));
    button.SetNormalImg(Path(L"normal.png").c_str());
    // With no disabled image set, the button must not fall back to the normal image; the face is
    // plain white.
    button.EnableWindow(FALSE);
    EXPECT_EQ(kWhite, PixelAt(button.m_hWnd, {40, 20}));
    button.SetDisabledImg(Path(L"disabled.png").c_str());
    EXPECT_EQ(kGrey, PixelAt(button.m_hWnd, {40, 20}));
}

TEST_F(ImageButtonTest, ReplacingAnImageKeepsOneRegistrationAndATipBeforeTheWindowNeverShows)
{
    CExpectNoNewBlocks noLeak;
    CControlHost host;
    CImageButton button;
    button.SetToolTip(L"早设的提示");
    // Counted after the host and the button object exist, so the difference below comes from the
    // SetNormalImg calls alone.
    const size_t before = CKQMemoryManager::Instance()->GetLiveBlocks().size();
    button.SetNormalImg(Path(L"normal.png").c_str());
    button.SetNormalImg(Path(L"hover.png").c_str());
    button.SetNormalImg(Path(L"missing.png").c_str());
    // Three calls leave one more block, not three: each new image drops the registration of the
    // one before. The unreadable file still takes up that one registration.
    EXPECT_EQ(before + 1, CKQMemoryManager::Instance()->GetLiveBlocks().size());
    ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE, CRect(20, 20, 100, 60), &host, kButtonId));
    EXPECT_EQ(kWhite, PixelAt(button.m_hWnd, {40, 20})) << "a file that cannot be read draws nothing";
    // Setting a text again once the window exists does not make up for the early call; the hover
    // below still brings no tip.
    button.SetToolTip(L"后设的提示");
    button.SetHoverImg(Path(L"hover.png").c_str());
    kqtest::MoveMouse(kqtest::CentreOf(button.m_hWnd));
    // The hover image shows once the hover has been handled, and a tip would have come with it.
    ASSERT_EQ(kGreen, WaitForPixel(button.m_hWnd, {40, 20}, kGreen));
    EXPECT_TRUE(TipsOf(button.m_hWnd).empty());
    MouseAway();
}

TEST(CColorButton, DisabledSwatchIsLiftedByTwentyAndCapped)
{
    struct Case
    {
        COLORREF colour;
        COLORREF fill;
    };
    // In the second case 235 + 20 gives exactly 255, 240 + 20 = 260 is capped at 255, and 10 + 20
    // gives 30. Without the cap the green value would wrap round in its byte.
    for (const Case& c : {Case{RGB(0, 0, 0), RGB(20, 20, 20)}, Case{RGB(235, 240, 10), RGB(255, 255, 30)}})
    {
        COLORREF pen = 0, fill = 0;
        // Called without a window, so the colour rule is checked apart from the painting. The same
        // colour then goes through with state 0, where the fill must stay unchanged and the
        // outline black.
        CColorButton::SwatchColours(c.colour, ODS_DISABLED, pen, fill);
        EXPECT_EQ(c.fill, fill);
        EXPECT_EQ(RGB(0x96, 0x96, 0x96), pen);
        CColorButton::SwatchColours(c.colour, 0, pen, fill);
        EXPECT_EQ(c.colour, fill);
        EXPECT_EQ(RGB(0, 0, 0), pen);
    }

    CControlHost host;
    CColorButton framed;
    CSimColorButton bare;
    ASSERT_TRUE(framed.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(10, 10, 70, 50), &host, 1));
    ASSERT_TRUE(bare.Create(L"x", WS_CHILD | WS_VISIBLE, CRect(100, 10, 160, 50), &host, 2));
    EXPECT_EQ(kWhite, framed.GetColor());
    framed.SetColor(RGB(10, 120, 200));
    bare.SetColor(RGB(10, 120, 200));
    // The framed swatch's outline starts this far in: with an edge of 2 pixels that is column 6,
    // and column 5 still belongs to the frame. The bare button has its outline at column 0.
    const int inset = ::GetSystemMetrics(SM_CXEDGE) + 4;
    EXPECT_EQ(RGB(0, 0, 0), PixelAt(framed.m_hWnd, {inset, 20})) << "the swatch's black outline";
    EXPECT_EQ(RGB(10, 120, 200), PixelAt(framed.m_hWnd, {30, 20}));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), PixelAt(framed.m_hWnd, {inset - 1, 20})) << "the frame";
    EXPECT_EQ(RGB(0, 0, 0), PixelAt(bare.m_hWnd, {0, 0}));
    EXPECT_EQ(RGB(10, 120, 200), PixelAt(bare.m_hWnd, {1, 1}));
    bare.EnableWindow(FALSE);
    // The lift for a disabled swatch, seen in the painting: 10, 120 and 200 each go up by 20.
    EXPECT_EQ(RGB(30, 140, 220), PixelAt(bare.m_hWnd, {30, 20}));
    EXPECT_EQ(RGB(0x96, 0x96, 0x96), PixelAt(bare.m_hWnd, {0, 0}));
}

TEST(CShadeButtonST, AHorizontalShadeIsLighterLeftAndMixesEachChannelWithTheTintsOwn)
{
    // Without grain or highlight the face is its base colour, the button face mixed with the tint by the
    // colouring share channel by channel, lifted towards the left edge and lowered towards the right by
    // up to 32 steps; the middle column of an odd width is the base colour itself.
    MouseAway();
    CControlHost host;
    CShadeButtonST button;
    constexpr int kWidth = 41, kHeight = 31;
    ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE | BS_FLAT, CRect(10, 10, 10 + kWidth, 10 + kHeight),
                              &host, kButtonId));
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    struct Case
    {
        BYTE coloring;
        COLORREF tint;
    };
    // The shares of 100 and 0 leave only the tint or only the button face. The last tint differs
    // in all three channels, so a mix-up between channels would show.
    for (const Case& c : {Case{50, kRed}, Case{100, kBlue}, Case{0, kRed}, Case{25, RGB(0, 200, 40)}})
    {
        SCOPED_TRACE(testing::Message() << int(c.coloring) << "% of " << std::hex << c.tint);
        button.SetShade(KqShade::SHS_HSHADE, 0, 0, c.coloring, c.tint);
        // For example, a face channel of 240 and a tint channel of 200 at 25% give (240 * 75 + 200
        // * 25) / 100 = 230.
        const auto mix = [&](BYTE faceChannel, BYTE tintChannel)
        { return (faceChannel * (100.0 - c.coloring) + tintChannel * c.coloring) / 100.0; };
        const double base[3] = {mix(GetRValue(face), GetRValue(c.tint)),
                                mix(GetGValue(face), GetGValue(c.tint)),
                                mix(GetBValue(face), GetBValue(c.tint))};
        // x = 2 of 40 is 0.05 of the width: 32 * (1 - 2 * 0.05) = 28.8 steps lighter; x = 38 as much darker.
        for (const auto& [x, lift] : {std::pair{20, 0.0}, std::pair{2, 28.8}, std::pair{38, -28.8}})
        {
            const COLORREF seen = PixelAt(button.m_hWnd, {x, kHeight / 2});
            const BYTE channels[3] = {GetRValue(seen), GetGValue(seen), GetBValue(seen)};
            // The expected value is clamped because the lift can leave the byte range: a blue of
            // 255 lifted by 28.8 stays 255, and a red of 0 lowered by 28.8 stays 0. The tolerance
            // of 1 allows for rounding.
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(std::clamp(base[i] + lift, 0.0, 255.0), channels[i], 1.0)
                    << "channel "
                    << "RGB"[i] << " at x = " << x;
        }
    }
}

// Makes GetTagRect callable from the tests, so they take the tag's position from the button
// instead of repeating its layout sums.
class CProbeTextButton : public CTextButton
{
public:
    using CTextButton::GetTagRect;
};

TEST(CTextButton, PushFaceFollowsNormalHoverAndPressedAndSettersShowAtTheNextRedraw)
{
    MouseAway();
    CControlHost host;
    CTextButton button;
    // BS_NOTIFY is not a type bit: the button is still a push button.
    ASSERT_TRUE(button.Create(L"确定", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_NOTIFY,
                              CRect(20, 20, 120, 50), &host, kButtonId));
    // Near the top left corner, clear of the caption in the middle, so the pixel shows the face
    // and not a letter.
    const CPoint face(6, 4);
    // A COLORREF holds blue in the high byte: 0xCD7154 is red 0x54, green 0x71 and blue 0xCD.
    EXPECT_EQ(COLORREF(0xCD7154), PixelAt(button.m_hWnd, face));
    kqtest::MoveMouse(kqtest::ScreenPoint(button.m_hWnd, face));
    EXPECT_EQ(COLORREF(0xD27F65), WaitForPixel(button.m_hWnd, face, 0xD27F65));

    // Press and release are sent separately, unlike in Click, so that the pressed face can be
    // sampled in between. The pointer is still over the button at that time.
    INPUT down{};
    down.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    ::SendInput(1, &down, sizeof(INPUT));
    EXPECT_EQ(COLORREF(0xB9644C), WaitForPixel(button.m_hWnd, face, 0xB9644C)) << "pressed goes before hover";
    INPUT up = down;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &up, sizeof(INPUT));
    EXPECT_TRUE(kqtest::PumpUntil([&] { return !host.m_commands.empty(); }));
    EXPECT_EQ(MAKEWPARAM(kButtonId, BN_CLICKED), host.m_commands.back().wParam);

    MouseAway();
    EXPECT_EQ(COLORREF(0xCD7154), WaitForPixel(button.m_hWnd, face, 0xCD7154));
    button.SetMainNormalClr(RGB(0, 128, 0));
    button.ValidateRect(nullptr);
    // Reads the screen directly, because PixelAt further down already finds the new colour and so
    // cannot show that the old one was still there.
    HDC screen = ::GetDC(nullptr);
    const POINT at = kqtest::ScreenPoint(button.m_hWnd, face);
    EXPECT_EQ(COLORREF(0xCD7154), ::GetPixel(screen, at.x, at.y)) << "no redraw from the setter";
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(RGB(0, 128, 0), PixelAt(button.m_hWnd, face));
}

TEST(CTextButton, CheckBoxTogglesRadioStaysCheckedAndCaptionsFollowTheTag)
{
    MouseAway();
    CControlHost host;
    CProbeTextButton check, radio;
    ASSERT_TRUE(
        check.Create(L"显示", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(20, 20, 160, 44), &host, 1));
    ASSERT_TRUE(
        radio.Create(L"隐藏", WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON, CRect(20, 60, 160, 84), &host, 2));
    for (CTextButton* b : {static_cast<CTextButton*>(&check), static_cast<CTextButton*>(&radio)})
    {
        // Black captions on white, in the same stock font for both buttons, so that caption pixels
        // are easy to tell from the background.
        b->SetTextNormalClr(RGB(0, 0, 0));
        b->SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    }

    CRect tag;
    {
        CClientDC dc(&check);
        // A fresh DC holds the system font, so the button's own font is selected to have the tag
        // computed as for this button.
        dc.SelectObject(check.GetFont());
        CRect client;
        check.GetClientRect(&client);
        tag = check.GetTagRect(&dc, client);
    }
    EXPECT_EQ(1, tag.left);
    EXPECT_EQ(COLORREF(0xCD7154), PixelAt(check.m_hWnd, {tag.left, tag.CenterPoint().y}))
        << "the square's edge";
    EXPECT_EQ(kWhite, PixelAt(check.m_hWnd, tag.CenterPoint()));
    // The caption starts three pixels right of the tag: nothing of it before that column.
    for (int x = tag.right; x < tag.right + 3; ++x)
        EXPECT_EQ(kWhite, PixelAt(check.m_hWnd, {x, tag.CenterPoint().y}));

    // Each click is followed until the button has reported it, so that what it left can be checked.
    const auto clickAndWait = [&](CTextButton& button)
    {
        // The host keeps all earlier commands, so a list that is merely not empty proves nothing
        // after the first click. It must have grown and must end with this button's click.
        const size_t before = host.m_commands.size();
        kqtest::Click(kqtest::CentreOf(button.m_hWnd));
        const WPARAM clicked = MAKEWPARAM(button.GetDlgCtrlID(), BN_CLICKED);
        EXPECT_TRUE(kqtest::PumpUntil(
            [&] { return host.m_commands.size() > before && host.m_commands.back().wParam == clicked; }))
            << "the click is handled";
    };
    for (int click = 1; click <= 2; ++click)
    {
        clickAndWait(check);
        // The first click gives 1 and the second 0, so the check box ends up cleared.
        EXPECT_EQ(click % 2, check.GetCheck());
        clickAndWait(radio);
        EXPECT_EQ(1, radio.GetCheck()) << "a click never clears a radio button";
    }
    // The second click cleared the box, so it is checked again to have a tick to look at.
    check.SetCheck(1);
    KqTickStroke strokes[3];
    KqTickStrokes(tag, strokes);
    // The tick is drawn in three passes, each a pixel lower. The middle pass has a neighbour above
    // and below, which makes its point a steady one to sample.
    EXPECT_EQ(COLORREF(0xCD7154), PixelAt(check.m_hWnd, strokes[1].p2)) << "the tick's middle point";
    CRect radioTag;
    {
        CClientDC dc(&radio);
        dc.SelectObject(radio.GetFont());
        CRect client;
        radio.GetClientRect(&client);
        radioTag = radio.GetTagRect(&dc, client);
    }
    EXPECT_EQ(COLORREF(0xCD7154), PixelAt(radio.m_hWnd, radioTag.CenterPoint())) << "the checked dot";
    // Only a click leaves the radio button checked; SetCheck can still clear it, and the dot goes
    // with it.
    radio.SetCheck(0);
    EXPECT_EQ(kWhite, PixelAt(radio.m_hWnd, radioTag.CenterPoint()));
}

// A client's own check-box step, to show that radio buttons do not go through it.
class CRedCheckBoxButton : public CTextButton
{
public:
    // Fills the whole rectangle it is given and ignores the state, so any button that runs this
    // step is recognised by its red.
    void DrawCheckBox(CDC* dc, const CRect& rect, UINT) override { dc->FillSolidRect(rect, kRed); }
};

TEST(CTextButton, ReplacingTheCheckBoxStepLeavesRadioButtonsAlone)
{
    MouseAway();
    CControlHost host;
    CRedCheckBoxButton check, radio;
    ASSERT_TRUE(check.Create(L"显示", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, CRect(20, 20, 160, 44), &host, 1));
    ASSERT_TRUE(
        radio.Create(L"隐藏", WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON, CRect(20, 60, 160, 84), &host, 2));
    // Inside the 140 x 24 buttons but far to the right of the tag and the two-character caption,
    // where only the background fill can be seen.
    const CPoint pastCaption(130, 12);
    EXPECT_EQ(kRed, PixelAt(check.m_hWnd, pastCaption));
    EXPECT_EQ(kWhite, PixelAt(radio.m_hWnd, pastCaption)) << "the radio button's own background";
}

TEST(CTextButton, TickPointsFollowTheSquare)
{
    KqTickStroke strokes[3];
    KqTickStrokes(CRect(1, 4, 16, 19), strokes);
    // h = w = 15: p1 = (3, 7.5 + 4), p2 = (7.5 + 1 - 1, 10 + 4), p3 = (14, 3 + 4).
    EXPECT_EQ(3, strokes[0].p1.x);
    // Halves are cut off, not rounded: 11.5 becomes 11 here, and 7.5 becomes 7 for the next point.
    EXPECT_EQ(11, strokes[0].p1.y);
    EXPECT_EQ(7, strokes[0].p2.x);
    EXPECT_EQ(14, strokes[0].p2.y);
    EXPECT_EQ(14, strokes[0].p3.x);
    EXPECT_EQ(7, strokes[0].p3.y);
    // The third pass lies two pixels under the first: 11 + 2 = 13.
    EXPECT_EQ(13, strokes[2].p1.y) << "each pass one pixel lower";
}

} // namespace
