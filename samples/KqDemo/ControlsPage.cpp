/*
 * Builds a child window full of library controls, fixes most of them in one particular look, and
 * runs a short scenario on top. CreatePage first creates the window and the font, then has
 * MakeImages write the button pictures to the temporary folder, because the image controls are
 * given file paths. Start puts the mouse over the first image button and sets off a chain of
 * one-shot timers in OnTimer: open the menu, report the page as done, close the menu. The later
 * steps run inside the menu's own message loop, with m_menuOpen telling them and Stop whether a
 * menu is there to be ended.
 */
#include "ControlsPage.h"

#include <KqBaseCls/module/KqGdiplusSession.h>

#include <gdiplus.h>

namespace
{
const UINT_PTR kOpenMenuTimer = 1;
const UINT_PTR kShotTimer = 2;
const UINT_PTR kCloseMenuTimer = 3;
const UINT kStepMs = 400;
const int kMargin = 10;
const int kRow = 34;
const int kLabelWidth = 80;
const int kFontSize = 90;
const wchar_t kFontName[] = L"Microsoft YaHei";

struct ImageLook
{
    const wchar_t* file;
    Gdiplus::ARGB fill;
    const wchar_t* text;
};
// One generated picture per button state. The file names are repeated in CreatePage, so a change
// here must be made there too. The fills are ARGB with a top byte of FF, which makes them opaque.
const ImageLook kImageLooks[] = {
    {L"normal.png", 0xFF3C78D8, L"正常"},
    {L"hover.png", 0xFF6FA8F0, L"悬停"},
    {L"pressed.png", 0xFF1E4E9C, L"按下"},
    {L"disabled.png", 0xFFB0B0B0, L"禁用"},
};

// GDI+ has no fixed handle for PNG, so the encoder is looked up by MIME type and its class id is
// passed to Save. Returns false when no such encoder is found or saving fails.
bool SavePng(Gdiplus::Bitmap& bitmap, const CString& path)
{
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    // The buffer is sized in bytes by GDI+ rather than as count times the structure size, because
    // the strings that the entries point to are stored behind them.
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (size == 0 || Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (wcscmp(codecs[i].MimeType, L"image/png") == 0)
            return bitmap.Save(path.GetString(), &codecs[i].Clsid, nullptr) == Gdiplus::Ok;
    return false;
}
} // namespace

BEGIN_MESSAGE_MAP(CControlsPage, CDemoPage)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CControlsPage::MakeImages()
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW returns a path that ends in a backslash, so the folder name can be appended
    // directly.
    m_imageFolder = CString(temp) + L"KqDemoControls";
    // On later runs the folder already exists and this call fails without harm; the pictures in it
    // are written again.
    CreateDirectoryW(m_imageFolder.GetString(), nullptr);
    // GDI+ has to be running before the first Bitmap is constructed.
    CKqGdiplusSession::Start();
    for (const ImageLook& look : kImageLooks)
    {
        // The size equals that of the image buttons in CreatePage, 96 by 28, so both places must
        // change together.
        Gdiplus::Bitmap bitmap(96, 28, PixelFormat32bppARGB);
        Gdiplus::Graphics graphics(&bitmap);
        graphics.Clear(Gdiplus::Color(look.fill));
        Gdiplus::Font font(L"WenQuanYi Micro Hei", 11);
        Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
        Gdiplus::StringFormat centred;
        centred.SetAlignment(Gdiplus::StringAlignmentCenter);
        centred.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        graphics.DrawString(look.text, -1, &font, Gdiplus::RectF(0, 0, 96, 28), &centred, &white);
        SavePng(bitmap, m_imageFolder + L"\\" + look.file);
    }
}

// Each label lives in its own heap object because MFC ties a window to the address of its CWnd.
// When m_labels grows, only the pointers move. m_font must exist before the first call.
void CControlsPage::Label(const wchar_t* text, const CRect& rect)
{
    auto label = std::make_unique<CStatic>();
    label->Create(text, WS_CHILD | WS_VISIBLE, rect, this);
    label->SetFont(&m_font);
    m_labels.push_back(std::move(label));
}

BOOL CControlsPage::CreatePage(CWnd* shell, const CRect& area, UINT id)
{
    if (!CreatePageWindow(shell, area, id))
        return FALSE;
    m_font.CreatePointFont(kFontSize, kFontName);
    MakeImages();
    // The controls start at x = 10 + 80 = 90, so the image buttons, 106 apart, stand at 90, 196
    // and 302.
    const int left = kMargin + kLabelWidth;
    int y = kMargin;

    Label(L"图片按钮", CRect(kMargin, y + 6, left, y + kRow));
    for (int i = 0; i < 3; ++i)
    {
        CImageButton& button = m_imageButtons[i];
        button.Create(L"", WS_CHILD | WS_VISIBLE, CRect(left + i * 106, y, left + i * 106 + 96, y + 28), this,
                      100 + i);
        button.SetNormalImg(m_imageFolder + L"\\normal.png");
        button.SetHoverImg(m_imageFolder + L"\\hover.png");
        button.SetActiveImg(m_imageFolder + L"\\pressed.png");
        button.SetDisabledImg(m_imageFolder + L"\\disabled.png");
        button.SetToolTip(L"图片按钮的提示");
    }
    // Button 1 is held pressed and button 2 disabled; button 0 stays normal until Start moves the
    // mouse over it.
    m_imageButtons[1].SetState(TRUE);
    m_imageButtons[2].EnableWindow(FALSE);

    y += kRow + 4;
    Label(L"颜色按钮", CRect(kMargin, y + 6, left, y + kRow));
    const COLORREF swatches[] = {RGB(220, 60, 40), RGB(40, 140, 90)};
    for (int i = 0; i < 2; ++i)
    {
        m_colorButtons[i].Create(L"", WS_CHILD | WS_VISIBLE,
                                 CRect(left + i * 70, y, left + i * 70 + 60, y + 28), this, 110 + i);
        m_colorButtons[i].SetColor(swatches[i]);
    }
    m_colorButtons[1].EnableWindow(FALSE);
    m_simColor.Create(L"", WS_CHILD | WS_VISIBLE, CRect(left + 150, y + 4, left + 190, y + 24), this, 112);
    m_simColor.SetColor(RGB(250, 190, 30));

    y += kRow + 4;
    Label(L"文字按钮", CRect(kMargin, y + 6, left, y + kRow));
    struct TextLook
    {
        const wchar_t* text;
        DWORD style;
        int width;
    };
    // The calls after the loop address these entries by index, so their order matters. Each x
    // follows from the widths before it plus a gap of 8: 90, 168, 246, 324, 422, 510.
    const TextLook looks[] = {{L"确定", BS_PUSHBUTTON, 70},        {L"按下", BS_PUSHBUTTON, 70},
                              {L"禁用", BS_PUSHBUTTON, 70},        {L"显示网格", BS_AUTOCHECKBOX, 90},
                              {L"单选一", BS_AUTORADIOBUTTON, 80}, {L"单选二", BS_AUTORADIOBUTTON, 80}};
    int x = left;
    for (int i = 0; i < 6; ++i)
    {
        CTextButton& button = m_textButtons[i];
        button.Create(looks[i].text, WS_CHILD | WS_VISIBLE | looks[i].style,
                      CRect(x, y, x + looks[i].width, y + 26), this, 120 + i);
        button.SetFont(&m_font);
        if (looks[i].style != BS_PUSHBUTTON)
            button.SetTextNormalClr(RGB(40, 40, 40));
        x += looks[i].width + 8;
    }
    m_textButtons[1].SetState(TRUE);
    m_textButtons[2].EnableWindow(FALSE);
    m_textButtons[3].SetCheck(1);
    m_textButtons[4].SetCheck(1);

    y += kRow + 4;
    Label(L"表头工具条", CRect(kMargin, y + 6, left, y + kRow));
    for (int i = 0; i < 2; ++i)
    {
        CHeadToolBar& bar = m_toolBars[i];
        bar.Create(i == 0 ? L"构件列表" : L"禁用的工具条", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE,
                   CRect(left + i * 250, y, left + i * 250 + 240, y + 24), this, 130 + i);
        bar.SetFont(&m_font);
        bar.m_bShowNewDelete = true;
        bar.m_bShowUpDown = true;
        bar.Initialize();
    }
    m_toolBars[1].EnableWindow(FALSE);

    y += kRow + 4;
    // Four rows of 38 put this at 10 + 4 * 38 = 162. The remaining boxes are all placed relative
    // to it, and y does not move again.
    const int boxTop = y;
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                  CRect(kMargin, y, kMargin + 180, y + 170), this, 140);
    HTREEITEM floor = m_tree.InsertOwnItem(TVI_ROOT, L"一层", 0);
    HTREEITEM walls = m_tree.InsertOwnItem(floor, L"墙", 0);
    HTREEITEM first = m_tree.InsertOwnItem(walls, L"外墙", 0);
    m_tree.InsertOwnItem(walls, L"内墙", 0);
    m_tree.InsertOwnItem(floor, L"梁", 0);
    m_tree.InsertOwnItem(floor, L"模板支架", 0);
    // A tree item can only be expanded once it has children, so this follows the insertions.
    for (HTREEITEM item : {floor, walls})
        m_tree.Expand(item, TVE_EXPAND);
    m_tree.SetItemSelect(first, 1);
    m_tree.SetItemSelect(m_tree.GetNextSiblingItem(walls), 1);

    m_image.Create(L"", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(kMargin + 190, y, kMargin + 330, y + 80),
                   this, 141);
    m_image.SetImagePath(m_imageFolder + L"\\normal.png", RGB(250, 245, 225));
    m_colour.Create(L"  255,128,0", WS_CHILD | WS_VISIBLE,
                    CRect(kMargin + 190, y + 90, kMargin + 330, y + 116), this, 142);
    m_colour.SetFont(&m_font);
    m_colour.SetColorInfo(L"255,128,0");
    m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                  CRect(kMargin + 190, y + 126, kMargin + 330, y + 150), this, 143);
    m_edit.SetFont(&m_font);
    m_edit.SetWindowTextW(L"框架梁 KL-1");
    m_rich.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE,
                  CRect(kMargin + 340, boxTop, kMargin + 560, boxTop + 150), this, 144);
    m_rich.SetFont(&m_font);
    m_rich.SetWindowTextW(L"富文本框：右键打开中文菜单（撤销、剪切、复制、粘贴、全选）。");

    m_menu.CreatePopupMenu();
    m_menu.AppendItem(CMenuEx::eNormal, CMenuEx::eText, 201, L"新建构件", L"");
    // Combining two enumerators with | gives an int, which C++ does not turn back into the enum
    // without the cast.
    m_menu.AppendItem(CMenuEx::eNormal, static_cast<CMenuEx::eParmType>(CMenuEx::eText | CMenuEx::eIcon), 202,
                      L"复制构件", m_imageFolder + L"\\normal.png");
    m_menu.AppendItem(CMenuEx::eSeparator, CMenuEx::eText, 0, L"", L"");
    m_menu.AppendItem(CMenuEx::eNormal, CMenuEx::eText, 203, L"不可用", L"");
    m_menu.AppendItem(CMenuEx::eNormal, CMenuEx::eText, 204, L"属性", L"");
    m_menu.EnableMenuItem(203, MF_BYCOMMAND | MF_GRAYED);
    m_menu.SetIconWidth(16);
    m_menu.SetIconHeight(16);
    return TRUE;
}

// The menu is opened from a timer and not here, because tracking it blocks until it closes and
// Start has to return to the shell. The delay also leaves time for the hover look to be painted.
void CControlsPage::Start()
{
    // Hover the first image button, then open the menu beside the gallery.
    CRect button;
    m_imageButtons[0].GetWindowRect(&button);
    ::SetCursorPos(button.CenterPoint().x, button.CenterPoint().y);
    SetTimer(kOpenMenuTimer, kStepMs, nullptr);
}

// Also runs for pages that were never started, when the shell is destroyed; killing a timer that
// does not exist does nothing. A kCloseMenuTimer still pending is harmless, since OnTimer ends a
// menu only while m_menuOpen is set.
void CControlsPage::Stop()
{
    KillTimer(kOpenMenuTimer);
    KillTimer(kShotTimer);
    if (m_menuOpen)
        ::EndMenu();
}

void CControlsPage::OnTimer(UINT_PTR id)
{
    // Windows timers repeat, so each one is killed on arrival and acts as a single step.
    KillTimer(id);
    if (id == kOpenMenuTimer)
    {
        CRect rich;
        m_rich.GetWindowRect(&rich);
        m_menu.InstallHook(nullptr);
        // Both the timer and the flag must be set before TrackPopupMenu, which does not return
        // until the menu is closed. Its inner loop still dispatches messages, so the next timer
        // arrives in a nested call of this method.
        SetTimer(kShotTimer, kStepMs, nullptr);
        m_menuOpen = true;
        m_menu.TrackPopupMenu(TPM_LEFTALIGN, rich.left + 20, rich.bottom - 130, this);
        m_menuOpen = false;
        m_menu.UnInstallHook();
    }
    else if (id == kShotTimer)
    {
        // The shell takes its picture now, with the menu open; the menu closes afterwards.
        NotifyDone();
        SetTimer(kCloseMenuTimer, kStepMs, nullptr);
    }
    else if (id == kCloseMenuTimer && m_menuOpen)
        ::EndMenu();
}
