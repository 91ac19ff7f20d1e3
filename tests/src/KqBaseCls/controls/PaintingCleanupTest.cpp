// Repeated painting and destruction of the owner-drawn controls leave nothing behind: every object a
// painting selects is put back, and every block registered for a control is gone with it.
#include <ScratchFolder.h>
#include "ControlImages.h"
#include "ControlTestHost.h"

#include <KqBaseCls/controls/ImageButton.h>
#include <KqBaseCls/controls/MenuEx.h>
#include <KqBaseCls/controls/TextButton.h>
#include <LiveGdiObjects.h>
#include <NoNewBlocks.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>

namespace
{

constexpr int kRepeats = 50;
constexpr std::array<UINT, 4> kKinds = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP};

/// A memory device context with a bitmap of its own, whose selected objects are checked after each draw.
class CProbeDC
{
public:
    CProbeDC()
        : m_dc(::CreateCompatibleDC(nullptr)), m_bitmap(::CreateBitmap(200, 60, 1, 32, nullptr)),
          m_previous(::SelectObject(m_dc, m_bitmap))
    {
    }
    ~CProbeDC()
    {
        ::SelectObject(m_dc, m_previous);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    HDC Get() const { return m_dc; }
    std::array<HGDIOBJ, 4> Selected() const
    {
        std::array<HGDIOBJ, 4> objects{};
        for (size_t i = 0; i < kKinds.size(); ++i)
            objects[i] = ::GetCurrentObject(m_dc, kKinds[i]);
        return objects;
    }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
};

/// Draws an item over and over in every state; after each draw the same pen, brush, font and bitmap
/// are selected as before.
void DrawRepeatedly(const std::function<void(DRAWITEMSTRUCT&)>& draw, HWND window, UINT type,
                    ULONG_PTR data = 0)
{
    CProbeDC probe;
    const auto before = probe.Selected();
    for (int i = 0; i < kRepeats; ++i)
        for (UINT state : {0u, UINT(ODS_SELECTED), UINT(ODS_DISABLED), UINT(ODS_GRAYED | ODS_SELECTED)})
        {
            DRAWITEMSTRUCT item{};
            item.CtlType = type;
            item.itemState = state;
            item.hwndItem = window;
            item.hDC = probe.Get();
            item.rcItem = {0, 0, 120, 26};
            item.itemData = data;
            draw(item);
            ASSERT_EQ(before, probe.Selected()) << "state " << state;
        }
}

TEST(PaintingCleanup, ButtonsAndMenusPutBackWhatTheySelectAndFreeWhatTheyRegister)
{
    ScratchFolder folder;
    ASSERT_TRUE(kqtest::SaveSolidImage(folder.Path(L"a.png"), 8, 8, RGB(10, 20, 30)));
    const CString image = folder.Path(L"a.png").c_str();
    CExpectNoNewBlocks noLeak;
    // The first round may make objects that live as long as the process (cached fonts, stock objects);
    // every later round must give back all that it made.
    int liveAfterFirstRound = -1;
    for (int round = 0; round < 3; ++round)
    {
        if (round == 1)
            liveAfterFirstRound = kqtest::LiveGdiObjects();
        kqtest::CControlHost host;
        CImageButton picture;
        CColorButton colour;
        CSimColorButton swatch;
        CTextButton push, check, radio;
        ASSERT_TRUE(picture.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 26), &host, 1));
        ASSERT_TRUE(colour.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 30, 120, 56), &host, 2));
        ASSERT_TRUE(swatch.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 60, 120, 86), &host, 3));
        ASSERT_TRUE(
            push.Create(L"确定", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 90, 120, 116), &host, 4));
        ASSERT_TRUE(
            check.Create(L"勾选", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, CRect(0, 120, 120, 146), &host, 5));
        ASSERT_TRUE(
            radio.Create(L"单选", WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON, CRect(0, 150, 120, 176), &host, 6));
        for (void (CImageButton::*setter)(const CString&) :
             {&CImageButton::SetNormalImg, &CImageButton::SetHoverImg, &CImageButton::SetActiveImg,
              &CImageButton::SetDisabledImg})
            (picture.*setter)(image);
        picture.SetToolTip(L"提示");
        check.SetCheck(1);
        radio.SetCheck(1);
        for (CButton* button :
             std::initializer_list<CButton*>{&picture, &colour, &swatch, &push, &check, &radio})
            DrawRepeatedly([button](DRAWITEMSTRUCT& item) { button->DrawItem(&item); }, button->m_hWnd,
                           ODT_BUTTON);

        CMenuEx menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        menu.AppendItem(CMenuEx::eNormal, static_cast<CMenuEx::eParmType>(3), 10, L"图标与文字", image);
        menu.AppendItem(CMenuEx::eSeparator, CMenuEx::eText, 0, L"", L"");
        for (UINT pos = 0; pos < 2; ++pos)
        {
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_DATA;
            ::GetMenuItemInfoW(menu.m_hMenu, pos, TRUE, &info);
            DrawRepeatedly([&menu](DRAWITEMSTRUCT& item) { menu.DrawItem(&item); }, nullptr, ODT_MENU,
                           info.dwItemData);
        }
    }
    ASSERT_GE(liveAfterFirstRound, 0) << "the process has a GDI handle table";
    EXPECT_EQ(liveAfterFirstRound, kqtest::LiveGdiObjects()) << "GDI objects still alive";
}

} // namespace
