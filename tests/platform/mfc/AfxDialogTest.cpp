// Dialogs from a real template: modal and modeless, answered by keyboard and mouse, with data
// exchange, keyboard pre-translation inside the modal loop and the exception boundary of the
// dialog manager.
#include <afxext.h>
#include <gtest/gtest.h>
#include <UiTest.h>
#include <cwchar>
#include <functional>
#include <stdexcept>
#include "AfxDialogTestIds.h"
#include "extension/AfxTestExtension.h"

namespace
{
constexpr UINT WM_APP_SCRIPT = WM_APP + 10;

/// The dialog under test. Once it is initialised it runs the test's script from its own queue,
/// inside whatever message loop shows it.
class CProjectDialog : public CDialog
{
public:
    explicit CProjectDialog(CWnd* parent = nullptr, UINT id = IDD_PROJECT) : CDialog(id, parent) {}

    CString m_name = L"住宅楼";
    int m_count = 6;
    CEdit m_nameEdit;
    std::function<void(CProjectDialog&)> script;
    bool throwInInit = false;
    int keyDownsSeen = 0;
    int okCalls = 0;
    bool ownerWasDisabled = false;
    bool destroyOnOK = false;
    bool postNcDestroyed = false;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CWnd* owner = CWnd::FromHandle(::GetWindow(m_hWnd, GW_OWNER));
        ownerWasDisabled = owner != nullptr && !owner->IsWindowEnabled();
        PostMessage(WM_APP_SCRIPT);
        if (throwInInit)
            throw std::runtime_error("初始化失败");
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            ++keyDownsSeen;
        return CDialog::PreTranslateMessage(pMsg);
    }
    void OnOK() override
    {
        ++okCalls;
        if (!destroyOnOK)
        {
            CDialog::OnOK();
            return;
        }
        if (UpdateData(TRUE))
            DestroyWindow();
    }
    void PostNcDestroy() override { postNcDestroyed = true; }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_NAME, m_nameEdit);
        DDX_Text(pDX, IDC_NAME, m_name);
        // The count is checked here, as a dialog of the library checks its fields: a text that is no
        // number is told to the user and fails the exchange.
        CString count;
        if (!pDX->m_bSaveAndValidate)
            count.Format(L"%d", m_count);
        DDX_Text(pDX, IDC_COUNT, count);
        if (!pDX->m_bSaveAndValidate)
            return;
        wchar_t* end = nullptr;
        const long value = std::wcstol(count, &end, 10);
        if (count.IsEmpty() || *end != L'\0')
        {
            AfxMessageBox(L"请输入一个整数。", MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        m_count = static_cast<int>(value);
    }
    afx_msg LRESULT OnScript(WPARAM, LPARAM)
    {
        if (script)
            script(*this);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProjectDialog, CDialog)
    ON_MESSAGE(WM_APP_SCRIPT, OnScript)
END_MESSAGE_MAP()

/// A top-level owner window for the dialogs.
class COwner : public CWnd
{
public:
    BOOL Make()
    {
        return CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                        L"主窗口", WS_POPUP | WS_VISIBLE | WS_CAPTION, 50, 50, 500, 400, nullptr, nullptr);
    }
};

/// Gives the dialog the focus and presses a key, as a user would.
void Press(CProjectDialog& dialog, WORD vk)
{
    kqtest::Activate(dialog.m_hWnd);
    dialog.GetDlgItem(IDC_NAME)->SetFocus();
    kqtest::PressKey(vk);
}
} // namespace

TEST(AfxDialog, EnterInAModalDialogSavesTheDataAndEndsWithOK)
{
    COwner owner;
    ASSERT_TRUE(owner.Make());
    CProjectDialog dialog(&owner);
    dialog.script = [](CProjectDialog& d)
    {
        EXPECT_EQ(CString(L"住宅楼"),
                  [&]
                  {
                      CString text;
                      d.GetDlgItemText(IDC_NAME, text);
                      return text;
                  }());
        EXPECT_EQ(&d.m_nameEdit, CWnd::FromHandlePermanent(d.GetDlgItem(IDC_NAME)->m_hWnd))
            << "DDX_Control bound it";
        EXPECT_EQ(MAKELONG(IDOK, DC_HASDEFID), static_cast<LONG>(d.SendMessage(DM_GETDEFID)));
        d.SetDlgItemText(IDC_NAME, L"办公楼");
        d.SetDlgItemText(IDC_COUNT, L"12");
        d.ShowWindow(SW_SHOWNORMAL);
        kqtest::CaptureWindow(d.m_hWnd, kqtest::PictureFolder() + L"AfxDialog.png");
        Press(d, VK_RETURN);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.ownerWasDisabled);
    EXPECT_TRUE(owner.IsWindowEnabled()) << "the owner is enabled again";
    EXPECT_GE(dialog.keyDownsSeen, 1) << "keys pass PreTranslateMessage inside the modal loop";
    EXPECT_EQ(1, dialog.okCalls);
    EXPECT_EQ(CString(L"办公楼"), dialog.m_name);
    EXPECT_EQ(12, dialog.m_count);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
    owner.DestroyWindow();
}

TEST(AfxDialog, EscapeEndsWithCancelAndKeepsTheMembers)
{
    CProjectDialog dialog;
    dialog.script = [](CProjectDialog& d)
    {
        d.SetDlgItemText(IDC_COUNT, L"99");
        Press(d, VK_ESCAPE);
    };
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(6, dialog.m_count);
    EXPECT_EQ(0, dialog.okCalls);
}

TEST(AfxDialog, AFieldThatFailsItsCheckIsToldAndFailsTheExchange)
{
    kqtest::MessageBoxWatcher boxes;
    CProjectDialog dialog;
    dialog.script = [&](CProjectDialog& d)
    {
        // Shown, so that the watcher sees the dialog too: it must answer the boxes only.
        d.ShowWindow(SW_SHOWNORMAL);
        struct Case
        {
            const wchar_t* text;
            bool ok;
            int value;
        };
        const Case cases[] = {{L"12层", false, 6}, {L"", false, 6}, {L"42", true, 42}, {L"-3", true, -3}};
        for (const Case& c : cases)
        {
            d.SetDlgItemText(IDC_COUNT, c.text);
            EXPECT_EQ(c.ok ? TRUE : FALSE, d.UpdateData(TRUE)) << c.text;
            EXPECT_EQ(c.value, d.m_count) << c.text;
            if (!c.ok)
                d.m_count = 6;
        }
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ(L"请输入一个整数。", boxes.Boxes()[0].text);
}

TEST(AfxDialog, AnExceptionInOnInitDialogStopsAtTheDialogManager)
{
    kqtest::MessageBoxWatcher boxes;
    CProjectDialog dialog;
    dialog.throwInInit = true;
    dialog.script = [](CProjectDialog& d) { d.EndDialog(IDCANCEL); };
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    ASSERT_TRUE(kqtest::PumpUntil([&] { return boxes.Count() == 1; }));
    EXPECT_EQ(L"初始化失败", boxes.Boxes()[0].text);
}

TEST(AfxDialog, ModelessDialogAnswersAClickOnItsDefaultButton)
{
    COwner owner;
    ASSERT_TRUE(owner.Make());
    CProjectDialog dialog;
    dialog.destroyOnOK = true;
    ASSERT_TRUE(dialog.Create(IDD_PROJECT, &owner));
    EXPECT_EQ(owner.m_hWnd, ::GetWindow(dialog.m_hWnd, GW_OWNER));
    dialog.ShowWindow(SW_SHOW);
    dialog.SetDlgItemText(IDC_COUNT, L"30");
    kqtest::Activate(dialog.m_hWnd);
    kqtest::Click(kqtest::CentreOf(dialog.GetDlgItem(IDOK)->m_hWnd));
    ASSERT_TRUE(kqtest::PumpUntil([&] { return dialog.postNcDestroyed; }));
    EXPECT_EQ(1, dialog.okCalls);
    EXPECT_EQ(30, dialog.m_count);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
    owner.DestroyWindow();
}

TEST(AfxDialog, AMissingTemplateFailsWithoutAWindow)
{
    CProjectDialog modal(nullptr, IDD_MISSING);
    EXPECT_EQ(-1, modal.DoModal());
    CProjectDialog modeless(nullptr, IDD_MISSING);
    EXPECT_FALSE(modeless.Create(IDD_MISSING));
    EXPECT_EQ(nullptr, modeless.m_hWnd);
}

TEST(AfxDialog, AModalDialogDestroyedFromOutsideEndsItsLoop)
{
    CProjectDialog dialog;
    dialog.script = [](CProjectDialog& d) { ::DestroyWindow(d.m_hWnd); };
    EXPECT_EQ(-1, dialog.DoModal());
}

TEST(AfxDialog, ATemplateOfAnExtensionModuleIsFoundThroughTheResourceChain)
{
    // The extension module joined the chain when it was loaded (the shape class lives there).
    ASSERT_TRUE(ExtIsShape(nullptr) == FALSE);
    HMODULE extension = ::GetModuleHandleW(L"AfxTestExtension.dll");
    ASSERT_NE(nullptr, extension);
    EXPECT_EQ(extension, AfxFindResourceHandle(MAKEINTRESOURCE(IDD_EXT_DIALOG), RT_DIALOG));
    CDialog dialog(IDD_EXT_DIALOG);
    ASSERT_TRUE(dialog.Create(IDD_EXT_DIALOG));
    CString text;
    dialog.GetDlgItemText(100, text);
    EXPECT_EQ(CString(L"对话框模板"), text);
    dialog.DestroyWindow();
}

namespace
{
/// A hook that refuses every window at its creation, after the framework's hook has bound it.
LRESULT CALLBACK RefuseCreation(int code, WPARAM wParam, LPARAM lParam)
{
    return code == HCBT_CREATEWND ? 1 : ::CallNextHookEx(nullptr, code, wParam, lParam);
}

/// A window object of any creation path that records the window it was bound to and its clean-ups.
template <class Base> class CCounted : public Base
{
public:
    using Base::Base;
    HWND bound = nullptr;
    int postNcDestroys = 0;

protected:
    void PreSubclassWindow() override
    {
        bound = this->m_hWnd;
        Base::PreSubclassWindow();
    }
    void PostNcDestroy() override { ++postNcDestroys; }
};

/// The project template as the dialog manager takes it.
LPCDLGTEMPLATE ProjectTemplate()
{
    HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(IDD_PROJECT), MAKEINTRESOURCEW(5));
    return static_cast<LPCDLGTEMPLATE>(::LockResource(::LoadResource(nullptr, found)));
}
} // namespace

TEST(AfxDialog, EveryCreationPathLeavesAFailedObjectUnboundCleanedUpOnceAndCreatableAgain)
{
    // A hook may refuse a window after the framework bound it; no WM_NCDESTROY comes then. Every path
    // must still let the dead handle go and run PostNcDestroy, or a dialog that deletes itself there
    // leaks and the object can never be created again.
    COwner owner;
    ASSERT_TRUE(owner.Make());
    CCounted<CDialog> byName(IDD_PROJECT), byTemplate, modal(IDD_PROJECT);
    CCounted<CFormView> form(IDD_CHILD);
    CCounted<CDialogBar> bar;
    const struct
    {
        const char* how;
        CWnd& object;
        const HWND& bound;
        const int& postNcDestroys;
        std::function<BOOL()> create;
    } paths[] = {
        {"CDialog::Create", byName, byName.bound, byName.postNcDestroys,
         [&] { return byName.Create(IDD_PROJECT, &owner); }},
        {"CDialog::CreateIndirect", byTemplate, byTemplate.bound, byTemplate.postNcDestroys,
         [&] { return byTemplate.CreateIndirect(ProjectTemplate(), &owner); }},
        {"CDialog::DoModal", modal, modal.bound, modal.postNcDestroys,
         [&] { return modal.DoModal() != -1 ? TRUE : FALSE; }},
        {"CFormView::Create", form, form.bound, form.postNcDestroys,
         [&]
         { return form.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &owner, 7); }},
        {"CDialogBar::Create", bar, bar.bound, bar.postNcDestroys,
         [&] { return bar.Create(&owner, IDD_CHILD, CBRS_TOP, 8); }},
    };
    for (const auto& path : paths)
    {
        SCOPED_TRACE(path.how);
        HHOOK hook = ::SetWindowsHookExW(WH_CBT, &RefuseCreation, nullptr, ::GetCurrentThreadId());
        ASSERT_NE(nullptr, hook);
        const BOOL made = path.create();
        ::UnhookWindowsHookEx(hook);
        EXPECT_FALSE(made);
        ASSERT_NE(nullptr, path.bound) << "the object was bound before the refusal";
        EXPECT_FALSE(::IsWindow(path.bound));
        EXPECT_EQ(nullptr, path.object.m_hWnd);
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(path.bound)) << "the dead handle is let go";
        EXPECT_EQ(1, path.postNcDestroys);
        if (&path.object == &modal)
            continue; // a modal dialog's second run needs a script; the modeless paths show the rest
        ASSERT_TRUE(path.create()) << "the same object is created again";
        EXPECT_EQ(&path.object, CWnd::FromHandlePermanent(path.object.m_hWnd));
        path.object.DestroyWindow();
        EXPECT_EQ(2, path.postNcDestroys);
    }
    owner.DestroyWindow();
}

TEST(AfxDialog, ADialogWhoseWindowTheSystemCannotMakeIsCleanedUpOnce)
{
    // The template names a class that nobody registered: the window never exists, so it never binds.
    CCounted<CDialog> dialog(IDD_NO_CLASS);
    EXPECT_FALSE(dialog.Create(IDD_NO_CLASS));
    EXPECT_EQ(nullptr, dialog.bound);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
    EXPECT_EQ(1, dialog.postNcDestroys);
}
