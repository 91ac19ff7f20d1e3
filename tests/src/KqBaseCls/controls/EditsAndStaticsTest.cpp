// The copy-all edit box, the image and colour statics and the rich-edit context menu, on real windows,
// the real clipboard and real image files.
#include <FileBytes.h>
#include <ScratchFolder.h>
#include "ControlImages.h"
#include "ControlTestHost.h"

#include <KqBaseCls/controls/KQRichEditCtrl.h>
#include <KqBaseCls/controls/KqEditCtrl.h>
#include <KqBaseCls/controls/KqImageStatic.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

namespace
{

using kqtest::CControlHost;
using kqtest::PixelAt;

// Pixels are compared for exact equality, so these two colours must stay different and the test
// images must use formats that keep colours without loss, as PNG and BMP do.
constexpr COLORREF kBackground = RGB(250, 240, 200);
constexpr COLORREF kImage = RGB(20, 90, 160);

// Returns "<closed>" when the clipboard cannot be opened and an empty string when it holds no
// Unicode text, so a failed comparison tells the two apart.
std::wstring ClipboardText()
{
    std::wstring text;
    if (!::OpenClipboard(nullptr))
        return L"<closed>";
    // The handle belongs to the clipboard: it is locked and unlocked here but must not be freed.
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT))
        if (auto* chars = static_cast<const wchar_t*>(::GlobalLock(data)))
        {
            // The characters are copied while the block is locked, because the pointer may not be
            // used after the unlock.
            text = chars;
            ::GlobalUnlock(data);
        }
    ::CloseClipboard();
    return text;
}

// A failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but runs on
// with the old clipboard content.
void PutClipboardText(const std::wstring& text)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // The format needs a movable block whose text ends in a null character, hence size + 1: four
    // characters take 10 bytes.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(::GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
}

TEST(CKqEditCtrl, CopyAllPlacesTheExactTextAndLeavesTheClipboardAloneWhenEmpty)
{
    // Declared before the edit box so that it is destroyed after it; the parent window must
    // outlive the child object's use of it.
    CControlHost host;
    CKqEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 34), &host, 3));
    // This text is a marker: copying from the still empty box must not replace it.
    PutClipboardText(L"原有内容");
    // CopyAll returns 1 even with nothing to copy, so the result does not tell whether the
    // clipboard changed; the clipboard itself has to be read.
    EXPECT_EQ(1, edit.CopyAll());
    EXPECT_EQ(L"原有内容", ClipboardText());
    edit.SetWindowText(L"框架梁 KL-1 (300×600)");
    EXPECT_EQ(1, edit.CopyAll());
    EXPECT_EQ(L"框架梁 KL-1 (300×600)", ClipboardText());
}

// Gives each test a fresh image control on a host window and a folder for its images. Members are
// destroyed in reverse order: the control, then its host, then the folder.
class CKqImageStaticTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The rectangle gives a 200 x 100 control and no border style is set, so client
        // coordinates run from 0 to 199 and 0 to 99. The sample points in the tests rely on that.
        ASSERT_TRUE(m_static.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &m_host, 4));
    }
    // Writes a one-colour image into the scratch folder and returns its path. It uses EXPECT_TRUE
    // because the ASSERT macros cannot be used in a function that returns a value.
    CString Image(const wchar_t* name, int width, int height, const wchar_t* mime = L"image/png")
    {
        EXPECT_TRUE(kqtest::SaveSolidImage(m_folder.Path(name), width, height, kImage, mime));
        return m_folder.Path(name).c_str();
    }

    ScratchFolder m_folder;
    CControlHost m_host;
    CKqImageStatic m_static;
};

TEST_F(CKqImageStaticTest, ImagesFitWithTheirProportionsAndAreCentred)
{
    // One image file with points that must show the image and points that must show the
    // background, all in client coordinates of the control.
    struct Case
    {
        const wchar_t* name;
        int width, height;
        std::vector<POINT> image, background;
    };
    // All cases run on the same control, so each also proves that the image before it is replaced.
    // The sample points keep at least two pixels away from the image's edges, where scaling may
    // blend colours. The indexed bitmap has the proportions of the wide one but stores palette
    // entries instead of direct colours.
    const Case cases[] = {
        // 200 x 100 control. Wider: full width, 50 high at y 25. Taller: full height, 50 wide at x 75.
        {L"wide.png", 400, 100, {{100, 50}, {2, 30}, {197, 70}}, {{100, 10}, {100, 90}}},
        {L"tall.png", 100, 200, {{100, 50}, {80, 2}, {120, 97}}, {{50, 50}, {150, 50}}},
        {L"same.png", 400, 200, {{2, 2}, {197, 97}, {100, 50}}, {}},
        {L"palette.bmp", 400, 100, {{100, 50}}, {{100, 10}}},
    };
    for (const Case& c : cases)
    {
        const bool indexed = wcsstr(c.name, L".bmp") != nullptr;
        if (indexed)
        {
            ASSERT_TRUE(kqtest::SaveIndexedBmp(m_folder.Path(c.name), c.width, c.height, kImage));
        }
        // Image() also writes the file, so it is called only for the PNG cases; the bitmap was
        // written just above.
        const CString path =
            indexed ? CString(m_folder.Path(c.name).c_str()) : Image(c.name, c.width, c.height);
        m_static.SetImagePath(path, kBackground);
        EXPECT_EQ(path, m_static.GetImagePath());
        for (POINT p : c.image)
            EXPECT_EQ(kImage, PixelAt(m_static.m_hWnd, p)) << c.name << " " << p.x << "," << p.y;
        for (POINT p : c.background)
            EXPECT_EQ(kBackground, PixelAt(m_static.m_hWnd, p)) << c.name << " " << p.x << "," << p.y;
    }
    // The arguments are the control's width and height, then the image's. For 100 x 200 in 200 x
    // 100 the height limits the scale to 0.5, which gives 50 x 100, and (200 - 50) / 2 puts the
    // left edge at 75.
    EXPECT_EQ(CRect(75, 0, 125, 100), KqFitImage(200, 100, 100, 200));
    EXPECT_EQ(CRect(0, 25, 200, 75), KqFitImage(200, 100, 400, 100));
    // A control or an image without extent gives an all-zero rectangle.
    EXPECT_EQ(CRect(), KqFitImage(0, 100, 400, 100));
    EXPECT_EQ(CRect(), KqFitImage(200, 100, 0, 0));
}

TEST_F(CKqImageStaticTest, PicInfoIsHeightFirstAndAMissingPathKeepsThePreviousImage)
{
    const CString path = Image(L"info.png", 200, 100);
    m_static.SetImagePath(path, kBackground);
    int first = 0, second = 0;
    // The first argument receives the height: an image 200 wide and 100 high gives 100, then 200.
    m_static.GetPicInfo(first, second);
    EXPECT_EQ(100, first);
    EXPECT_EQ(200, second);

    // A path with no file behind it takes over the new background colour but neither the path nor
    // the image. The sampled centre would show the old image if it were painted again here.
    m_static.SetImagePath(m_folder.Path(L"none.png").c_str(), RGB(0, 160, 0));
    EXPECT_EQ(path, m_static.GetImagePath());
    EXPECT_EQ(RGB(0, 160, 0), PixelAt(m_static.m_hWnd, {100, 50})) << "only the new background shows";
    // The kept 200 x 100 image is fitted to 100 x 100 as 100 x 50 at y 25, so y 50 hits the image
    // and y 10 the background.
    m_static.MoveWindow(10, 10, 100, 100);
    EXPECT_EQ(kImage, PixelAt(m_static.m_hWnd, {50, 50})) << "a resize redraws the previous image";
    EXPECT_EQ(RGB(0, 160, 0), PixelAt(m_static.m_hWnd, {50, 10}));

    // Setting a colour paints it over the image as well: the point sampled here showed the image
    // just before.
    m_static.SetColor(RGB(200, 0, 200));
    EXPECT_EQ(RGB(200, 0, 200), m_static.GetColor());
    EXPECT_EQ(RGB(200, 0, 200), PixelAt(m_static.m_hWnd, {50, 50}));
}

TEST_F(CKqImageStaticTest, UndecodableImagesAndEmptyControlsShowTheBackground)
{
    // Starts from -1 so that a call that writes nothing cannot pass for a size of 0 by 0. The pair
    // is height, then width.
    const auto picInfo = [&]
    {
        int height = -1, width = -1;
        m_static.GetPicInfo(height, width);
        return std::make_pair(height, width);
    };
    m_static.SetImagePath(Image(L"good.png", 200, 100), kBackground);
    ASSERT_EQ(std::make_pair(100, 200), picInfo());
    // A file that exists but does not decode is a load of nothing: 0 by 0, whatever came before.
    kqtest::WriteBytes(m_folder.Path(L"broken.png"), "not an image");
    // Unlike a missing file, one that cannot be decoded does replace the previous image.
    m_static.SetImagePath(m_folder.Path(L"broken.png").c_str(), kBackground);
    EXPECT_EQ(kBackground, PixelAt(m_static.m_hWnd, {100, 50}));
    EXPECT_EQ(std::make_pair(0, 0), picInfo());
    // With no client area nothing is drawn, yet the image's size is known.
    m_static.MoveWindow(10, 10, 0, 0);
    m_static.SetImagePath(Image(L"any.png", 400, 100), kBackground);
    EXPECT_EQ(std::make_pair(100, 400), picInfo());
    // A colour set while the control has no area does not drop the image. At 60 x 30 the 400 x 100
    // image is scaled by 0.15 to 60 x 15 around the middle, so (30, 15) lies inside it.
    m_static.SetColor(RGB(1, 2, 3));
    m_static.MoveWindow(10, 10, 60, 30);
    EXPECT_EQ(kImage, PixelAt(m_static.m_hWnd, {30, 15}));
}

TEST(CKqColorStatic, ColourTextOfThreePartsOnlyAndTheLowEightBits)
{
    CControlHost host;
    CKqColorStatic colour;
    ASSERT_TRUE(colour.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &host, 5));
    // The untouched control's pixel is the reference for "nothing drawn".
    const COLORREF unset = PixelAt(colour.m_hWnd, {50, 15});
    colour.SetColorInfo(L"255,0");
    EXPECT_EQ(unset, PixelAt(colour.m_hWnd, {50, 15})) << "nothing is drawn before a colour";
    struct Case
    {
        const wchar_t* text;
        COLORREF expected;
    };
    // The cases depend on their order, as a rejected text leaves the colour before it. 300 is 256
    // + 44, so its low eight bits are 44; the text of four parts is ignored and 44 stays; "x"
    // counts as 0 and -1 becomes 255.
    for (const Case& c : {Case{L"255,0,0", RGB(255, 0, 0)}, Case{L"300, 0,0", RGB(44, 0, 0)},
                          Case{L"1,2,3,4", RGB(44, 0, 0)}, Case{L"0,x,-1", RGB(0, 0, 255)}})
    {
        colour.SetColorInfo(c.text);
        EXPECT_EQ(c.expected, PixelAt(colour.m_hWnd, {50, 15})) << c.text;
    }
}

/// The visible popup menu window, or null; hidden ones of earlier menus are passed over.
HWND VisiblePopupMenu()
{
    // "#32768" is the window class of system menus. Passing the last window found makes the search
    // go on behind it.
    for (HWND menu = ::FindWindowExW(nullptr, nullptr, L"#32768", nullptr); menu;
         menu = ::FindWindowExW(nullptr, menu, L"#32768", nullptr))
        if (::IsWindowVisible(menu))
            return menu;
    return nullptr;
}

/// Right-clicks the control and, on a watcher thread, records the open menu's greyed commands, then
/// answers it with a key (Escape or a mnemonic).
std::map<UINT, bool> RightClickMenu(CWnd& control, WORD answer)
{
    // Each call clicks elsewhere, so that two calls in a row are not taken for a double click.
    static int shift = 0;
    // The shift runs through 30, 60, 90 and 0, which puts the clicks at -30, 0, +30 and -60 pixels
    // from the centre, so two calls in a row are at least 30 pixels apart.
    shift = (shift + 30) % 120;
    POINT at = kqtest::CentreOf(control.m_hWnd);
    at.x += shift - 60;
    // Written by the watcher and read by this thread only after the join, so it needs no lock. The
    // flag below is polled while the watcher still runs and so has to be atomic.
    std::map<UINT, bool> greyed;
    std::atomic<bool> done{false};
    std::thread watcher(
        [&]
        {
            HWND popup = kqtest::WaitForWindow(VisiblePopupMenu, 10000);
            // Without a menu the map stays empty, which the caller can see from its size.
            if (!popup)
            {
                done = true;
                return;
            }
            const auto menu = reinterpret_cast<HMENU>(::SendMessageW(popup, MN_GETHMENU, 0, 0));
            // GetMenuState returns all bits set for a command that is not in the menu, so a
            // missing one counts as greyed. An entry of false therefore also proves that the
            // command exists.
            for (UINT id : {7003u, 7004u, 7005u, 7006u, 7008u})
                greyed[id] = (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
            // The key closes the menu, so the states have to be read before it.
            kqtest::PressKey(answer);
            done = true;
        });
    kqtest::Click(at, true);
    // The menu is modal inside the right-button handler: messages must flow while the watcher works.
    kqtest::PumpUntil([&] { return done.load() && !VisiblePopupMenu(); }, 15000);
    // The watcher uses this function's locals by reference and must have ended before they go. The
    // 15 seconds above outlast its own 10 second wait for the menu.
    watcher.join();
    kqtest::PumpPending();
    return greyed;
}

TEST(CKQRichEditCtrl, MenuItemsFollowWhatIsPossibleAndSelectAllSelectsAll)
{
    CControlHost host;
    CKQRichEditCtrl edit;
    ASSERT_TRUE(
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(10, 10, 300, 120), &host, 6));
    edit.SetWindowText(L"梁柱板墙");
    // Paste is only possible with text on the clipboard, so it is put there before a menu opens.
    PutClipboardText(L"可粘贴");

    edit.SetReadOnly(TRUE);
    EXPECT_EQ(1, edit.GetReadOnly());
    edit.SetSel(0, 2);
    auto greyed = RightClickMenu(edit, VK_ESCAPE);
    // Proves that the menu was really read: looking up a missing key in the map yields false, and
    // the EXPECT_FALSE checks below would pass on an empty map.
    ASSERT_EQ(5u, greyed.size());
    EXPECT_TRUE(greyed[7004]) << "cut in a read-only control";
    EXPECT_FALSE(greyed[7005]) << "copy with a selection";
    EXPECT_FALSE(greyed[7008]);

    edit.SetReadOnly(FALSE);
    EXPECT_EQ(0, edit.GetReadOnly());
    // Equal start and end set a caret without a selection.
    edit.SetSel(1, 1);
    greyed = RightClickMenu(edit, VK_ESCAPE);
    EXPECT_TRUE(greyed[7005]) << "copy without a selection";
    EXPECT_FALSE(greyed[7004]);
    EXPECT_FALSE(greyed[7006]) << "text on the clipboard can be pasted";

    // The letter is the mnemonic of the select-all item.
    RightClickMenu(edit, 'A');
    // Polled, because the chosen command may be handled only after the menu has closed.
    EXPECT_TRUE(kqtest::PumpUntil([&] { return edit.GetSelText() == L"梁柱板墙"; }));
    long start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(0, start);
}

} // namespace
