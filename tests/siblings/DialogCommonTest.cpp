// The base dialog as a page inside a real parent dialog: run-time class, the virtual hooks, data taken
// over on the parent's OK, and Enter and Escape inside the page acting on the parent.
#include "fixtures/DialogPages.h"

#include <Dialog_Common.h>

#include <UiTest.h>

#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>

namespace
{
constexpr DWORD kPumpLimitMs = 5000;

// A page with one required text: an empty name fails validation. Its own run-time class and message
// map build on the base's, from another module; WM_SIZE lays it out.
class CNamePage : public CDialog_Common
{
    DECLARE_DYNAMIC(CNamePage)

public:
    explicit CNamePage(UINT idTemplate = IDD_TEST_PAGE) : CDialog_Common(idTemplate), m_idTemplate(idTemplate)
    {
    }
    void SetSize() override { ++m_laidOut; }

    CString m_name;
    int m_laidOut = 0;
    UINT m_idTemplate;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_TEST_NAME, m_name);
        if (pDX->m_bSaveAndValidate && m_name.IsEmpty())
            pDX->Fail();
    }
    afx_msg void OnSize(UINT, int, int) { SetSize(); }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CNamePage, CDialog_Common)

BEGIN_MESSAGE_MAP(CNamePage, CDialog_Common)
    ON_WM_SIZE()
END_MESSAGE_MAP()

// A parent that records its OK and Cancel instead of closing, so that the test can look at them.
class CParent : public CDialog_Common
{
public:
    CParent() : CDialog_Common(IDD_TEST_PARENT) {}
    int m_ok = 0;
    int m_cancel = 0;

protected:
    void OnOK() override { ++m_ok; }
    void OnCancel() override { ++m_cancel; }
};

// Runs the thread's messages through the framework's PreTranslateMessage chain, as an application's
// loop does, until done() holds or the time limit passes.
template <class Done> bool PumpUntil(Done done)
{
    const DWORD start = GetTickCount();
    while (!done())
    {
        if (GetTickCount() - start > kPumpLimitMs)
            return false;
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        if (!AfxPreTranslateMessage(&msg))
        {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return true;
}

void PostKey(HWND target, WPARAM key)
{
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 0xC0000001);
}

// A parent shown with a page placed inside it.
class DialogCommonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create(IDD_TEST_PARENT));
        ASSERT_TRUE(m_page.Create(m_page.m_idTemplate, &m_parent));
        m_page.SetWindowPos(nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    }
    // Whether a window would be seen if its parent were shown: the tests keep the parent hidden
    // unless they look at it, since showing and hiding top-level windows is slow on this display.
    static bool Shown(const CWnd& wnd) { return (wnd.GetStyle() & WS_VISIBLE) != 0; }
    void TearDown() override
    {
        m_page.DestroyWindow();
        m_parent.DestroyWindow();
    }
    HWND Control(int id) { return ::GetDlgItem(m_page.GetSafeHwnd(), id); }

    CParent m_parent;
    CNamePage m_page;
};
} // namespace

TEST_F(DialogCommonTest, RunTimeClassMessageMapAndLayoutHook)
{
    EXPECT_TRUE(m_page.IsKindOf(RUNTIME_CLASS(CNamePage)));
    EXPECT_TRUE(m_page.IsKindOf(RUNTIME_CLASS(CDialog_Common)));
    EXPECT_TRUE(m_page.IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_FALSE(m_parent.IsKindOf(RUNTIME_CLASS(CNamePage)));
    EXPECT_STREQ("CDialog_Common", RUNTIME_CLASS(CDialog_Common)->m_lpszClassName);

    const int before = m_page.m_laidOut;
    CDialog_Common& page = m_page;
    page.SetSize();
    EXPECT_EQ(before + 1, m_page.m_laidOut) << "SetSize is virtual";
    m_page.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(before + 2, m_page.m_laidOut) << "the page's own message map reached WM_SIZE";
    m_parent.CDialog_Common::SetSize();
}

TEST_F(DialogCommonTest, ParentOkTakesOverTheControls)
{
    ::SetWindowTextW(Control(IDC_TEST_NAME), L"综合楼工程");
    CDialog_Common& page = m_page;
    EXPECT_TRUE(page.OnParentOK());
    EXPECT_STREQ(L"综合楼工程", m_page.m_name.GetString());

    ::SetWindowTextW(Control(IDC_TEST_NAME), L"");
    EXPECT_FALSE(page.OnParentOK()) << "a failed validation keeps the parent open";
}

TEST_F(DialogCommonTest, EnterAndEscapeInAPageActOnTheParent)
{
    // A page made as a control of its parent, and one made as a plain child window, which the dialog
    // manager would otherwise treat as a dialog of its own.
    for (UINT idTemplate : {IDD_TEST_PAGE, IDD_TEST_PLAIN_PAGE})
    {
        CNamePage page(idTemplate);
        ASSERT_TRUE(page.Create(idTemplate, &m_parent));
        page.ShowWindow(SW_SHOW);
        m_parent.m_ok = m_parent.m_cancel = 0;
        const HWND name = ::GetDlgItem(page.GetSafeHwnd(), IDC_TEST_NAME);
        PostKey(name, VK_RETURN);
        EXPECT_TRUE(PumpUntil([&] { return m_parent.m_ok == 1; }))
            << idTemplate << ": Enter presses the parent's default button";
        PostKey(name, VK_ESCAPE);
        EXPECT_TRUE(PumpUntil([&] { return m_parent.m_cancel == 1; }))
            << idTemplate << ": Escape cancels the parent";
        EXPECT_TRUE(Shown(page)) << idTemplate << ": the page itself did not end";
        page.DestroyWindow();
    }
}

TEST_F(DialogCommonTest, MultiLineEditKeepsItsEnter)
{
    const HWND notes = Control(IDC_TEST_NOTES);
    ::SetWindowTextW(notes, L"第一行");
    ::SendMessageW(notes, EM_SETSEL, 3, 3);
    PostMessageW(notes, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(notes, WM_CHAR, L'\r', 1);
    PostMessageW(notes, WM_KEYUP, VK_RETURN, 0xC0000001);
    ASSERT_TRUE(PumpUntil([&] { return ::GetWindowTextLengthW(notes) > 3; }));
    EXPECT_EQ(0, m_parent.m_ok) << "the edit took the key, the parent did not";
}

TEST(DialogCommon, TopLevelDialogEndsAsADialog)
{
    // Presses its own OK as soon as it is up.
    class CSelfClosing : public CDialog_Common
    {
    public:
        CSelfClosing() : CDialog_Common(IDD_TEST_PARENT) {}
        BOOL OnInitDialog() override
        {
            CDialog_Common::OnInitDialog();
            PostMessage(WM_COMMAND, IDOK);
            return TRUE;
        }
    } dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
}

TEST_F(DialogCommonTest, Screenshot)
{
    ::SetWindowTextW(Control(IDC_TEST_NAME), L"综合楼工程");
    ::SetWindowTextW(Control(IDC_TEST_NOTES), L"建筑面积：12000平方米\r\n结构：框架");
    ::SetWindowPos(m_parent.GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    m_parent.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_TRUE(kqtest::CaptureWindow(m_parent.GetSafeHwnd(), kqtest::PictureFolder() + L"DialogCommon.png"));
}
