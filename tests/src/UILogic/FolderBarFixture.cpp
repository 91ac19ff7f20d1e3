/*
 * Runs a folder bar inside a popup owner window and records what the bar reports to it. The
 * owner's window procedure turns each notification into a note in the shared list s_notes and
 * answers with s_reply. Drag only queues real mouse input, so a test must run Pump afterwards
 * before the bar reacts. The results are then read from the notes or from the pixels of the
 * window. SetUp empties the shared state before each test, since it outlives the fixture object.
 */
#include "FolderBarFixture.h"

namespace kqtest
{

// Static because the window procedure is a plain callback that has no fixture object at hand.
std::vector<BarNote> FolderBarFixture::s_notes;
// Decides what the owner answers; while it is empty the answer is 0.
std::function<LRESULT(const BarNote&)> FolderBarFixture::s_reply;

namespace
{

constexpr wchar_t kOwnerClass[] = L"KqFolderBarTestOwner";
constexpr int kBarWidth = 180;
constexpr int kBarHeight = 300;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == BAR_NOTIFY_MESSAGE)
    {
        BarNote note{wParam, lParam, 0, 0, 0, L""};
        // For a folder change lParam is not read as a record: the note keeps its raw value, and
        // index, folder and item stay 0.
        if (wParam != BAR_NOTIFY_FOLDERCHANGE)
        {
            const auto* record = reinterpret_cast<const BarNotifyRecord*>(lParam);
            note.index = record->nIndex;
            note.folder = record->nFolder;
            note.item = record->nItem;
            note.text = record->pszText ? record->pszText : L"";
        }
        // The note is stored before the reply is asked for, so s_reply finds it already in the
        // list. It gets the local copy, which stays valid if the list grows meanwhile.
        FolderBarFixture::s_notes.push_back(note);
        return FolderBarFixture::s_reply ? FolderBarFixture::s_reply(note) : 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

/// An image list of squares in distinct colours.
void MakeSquares(CImageList& list, int side, int count)
{
    list.Create(side, side, ILC_COLOR32, count, 0);
    HDC screen = GetDC(nullptr);
    for (int i = 0; i < count; ++i)
    {
        HDC dc = CreateCompatibleDC(screen);
        // Made from the screen DC, because a new memory DC holds a monochrome bitmap and would
        // yield another one.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, side, side);
        HGDIOBJ old = SelectObject(dc, bitmap);
        RECT all{0, 0, side, side};
        // The red part wraps at 256 and still differs for the eight squares used here: square 6
        // has 240, square 7 has 280 - 256 = 24.
        HBRUSH brush = CreateSolidBrush(RGB(40 * i % 256, 0, 200));
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        // A bitmap must not be selected into a DC while it is added to an image list. The list
        // keeps a copy, so the bitmap can be deleted afterwards.
        SelectObject(dc, old);
        DeleteDC(dc);
        ImageList_Add(list.m_hImageList, bitmap, nullptr);
        DeleteObject(bitmap);
    }
    ReleaseDC(nullptr, screen);
}

INPUT Mouse(DWORD flags, POINT screen = {})
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE)
    {
        // Absolute moves use a scale of 0 to 65535 across the primary screen. On a screen 1920
        // wide, x = 1919 becomes 65535.
        input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    return input;
}

INPUT KeyUp(WORD vk)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    return input;
}

} // namespace

void FolderBarFixture::SetUp()
{
    s_notes.clear();
    s_reply = nullptr;
    WNDCLASSW cls{};
    cls.lpfnWndProc = OwnerProc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = kOwnerClass;
    cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // While the class is still registered from an earlier test this call fails and changes
    // nothing; a class that is really missing shows in the window check below.
    RegisterClassW(&cls);
    m_owner = CreateWindowExW(0, kOwnerClass, L"文件夹栏", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40,
                              kBarWidth + 20, kBarHeight + 20, nullptr, nullptr, cls.hInstance, nullptr);
    ASSERT_NE(m_owner, nullptr);
    m_bar = new CProbeBar;
    ASSERT_TRUE(m_bar->Create(WS_VISIBLE, CRect(10, 10, 10 + kBarWidth, 10 + kBarHeight),
                              CWnd::FromHandle(m_owner), 100));
    MakeSquares(m_large, 32, 8);
    MakeSquares(m_small, 16, 8);
    m_bar->SetImageList(&m_large, BAR_IMAGE_LARGE);
    m_bar->SetImageList(&m_small, BAR_IMAGE_SMALL);
    m_bar->SetAnimationTickCount(-1);
    Activate(m_owner);
}

void FolderBarFixture::TearDown()
{
    // The bar goes before its owner, so anything it still sends while closing finds a window to
    // receive it.
    delete m_bar;
    DestroyWindow(m_owner);
    PumpPending();
    s_reply = nullptr;
}

POINT FolderBarFixture::Screen(CPoint client) const
{
    POINT point = client;
    ::ClientToScreen(m_bar->m_hWnd, &point);
    return point;
}

// The item is looked up in the folder that is currently selected.
CPoint FolderBarFixture::IconCentre(int item)
{
    CRect icon;
    m_bar->GetIconRect(m_bar->GetSelFolder(), item, icon);
    return icon.CenterPoint();
}

// The loop counter serves as the folder's index, so the bar must have no folders yet. Each item
// carries its own index as data, and the images repeat after eight: item 9 shows image 1.
void FolderBarFixture::Fill(int folders, int items)
{
    for (int f = 0; f < folders; ++f)
    {
        m_bar->AddFolder((L"F" + std::to_wstring(f)).c_str(), static_cast<DWORD_PTR>(f));
        for (int i = 0; i < items; ++i)
            m_bar->InsertItem(f, -1, (L"I" + std::to_wstring(i)).c_str(), i % 8, static_cast<DWORD_PTR>(i));
    }
    m_bar->Invalidate();
    m_bar->UpdateWindow();
}

bool FolderBarFixture::Pump(const std::function<bool()>& pred, DWORD timeoutMs)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;)
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
            {
                // The quit message has been taken off the queue, so it is posted again for the
                // outer loop.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return pred();
            }
            if (!CWnd::WalkPreTranslateTree(m_owner, &msg))
            {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        // The condition is tested once the queue is empty, so even a timeout of 0 handles the
        // waiting messages first.
        if (pred())
            return true;
        if (GetTickCount64() >= deadline)
            return pred();
        // Wakes for new input or after 20 ms, so a condition that depends on time alone is tested
        // again too.
        MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

// Presses the button at the first point and moves through the others. Three points with release
// make eight events: three moves, three key events, one press and one release. Without release the
// button stays down, and the test must let it go later.
void FolderBarFixture::Drag(const std::vector<CPoint>& clientPoints, bool release)
{
    std::vector<INPUT> inputs;
    for (size_t i = 0; i < clientPoints.size(); ++i)
    {
        inputs.push_back(Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Screen(clientPoints[i])));
        // A key event between two moves keeps the system from merging them into one.
        inputs.push_back(KeyUp(VK_SHIFT));
        if (i == 0)
            inputs.push_back(Mouse(MOUSEEVENTF_LEFTDOWN));
    }
    if (release)
        inputs.push_back(Mouse(MOUSEEVENTF_LEFTUP));
    // Sent in one call, so no other input can come between the events.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::vector<BarNote> FolderBarFixture::NotesOf(WPARAM code) const
{
    std::vector<BarNote> found;
    for (const BarNote& note : s_notes)
        if (note.code == code)
            found.push_back(note);
    return found;
}

COLORREF FolderBarFixture::ScreenPixel(CPoint client) const
{
    // Read through the window's own device context: the system's copy of what the window shows.
    HDC dc = GetDC(m_bar->m_hWnd);
    const COLORREF color = GetPixel(dc, client.x, client.y);
    ReleaseDC(m_bar->m_hWnd, dc);
    return color;
}

} // namespace kqtest
