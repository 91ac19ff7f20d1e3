// Dialogs: templates from the resource chain, the modal loop and keyboard navigation.
#include "afxwinstate.h"
#include <cstring>
#include <exception>

// Runs dialogs built from resource templates or from templates in memory. DoModal and the Create
// functions meet in CreateDlgIndirect, during which WM_INITDIALOG arrives: HandleInitDialog passes
// it to the dialog manager, which calls AfxDlgProc and so OnInitDialog, where members are loaded
// into controls. DoModal then pumps messages in RunModalLoop until WF_CONTINUEMODAL is cleared,
// usually by EndDialog, and returns m_nModalResult once the window is destroyed.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

LPCDLGTEMPLATE AfxImpl::FindDialogTemplate(LPCTSTR name, HINSTANCE* phInst)
{
    HINSTANCE instance = AfxFindResourceHandle(name, RT_DIALOG);
    HRSRC resource = ::FindResource(instance, name, RT_DIALOG);
    if (resource == nullptr)
        return nullptr;
    HGLOBAL loaded = ::LoadResource(instance, resource);
    if (loaded == nullptr)
        return nullptr;
    // Written only on success: the dialog has to be created with the module in which its template
    // was found.
    if (phInst != nullptr)
        *phInst = instance;
    return static_cast<LPCDLGTEMPLATE>(::LockResource(loaded));
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_pParentWnd(pParentWnd)
{
}

LPCDLGTEMPLATE CDialog::LoadTemplate(HINSTANCE* phInst) const
{
    // A template in memory takes precedence over a name. It comes without a module, so the current
    // resource handle stands in, and phInst must not be null here.
    if (m_lpDialogTemplate != nullptr)
    {
        *phInst = AfxGetResourceHandle();
        return m_lpDialogTemplate;
    }
    return m_lpszTemplateName != nullptr ? AfxImpl::FindDialogTemplate(m_lpszTemplateName, phInst) : nullptr;
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    // FALSE leaves the message to the dialog manager's default handling.
    if (message != WM_INITDIALOG)
        return FALSE;
    CDialog* dialog = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hWnd));
    if (dialog == nullptr)
        return TRUE;
    // The system's dialog manager is below us here: nothing may unwind through it.
    const MSG msg{hWnd, message, 0, 0, 0, {0, 0}};
    return static_cast<INT_PTR>(
        AfxImpl::Guarded(msg, [&] { return static_cast<LRESULT>(dialog->OnInitDialog()); }));
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    if (lpDialogTemplate == nullptr || m_hWnd != nullptr)
        return FALSE;
    if (pParentWnd == nullptr)
        pParentWnd = m_pParentWnd;
    // Set up before the system call, because WM_INITDIALOG arrives while that call is still
    // running and AfxDlgProc then looks the dialog up by its handle.
    AfxImpl::WindowCreation creation(this);
    return creation.Finish(
        ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0));
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    HINSTANCE instance = nullptr;
    LPCDLGTEMPLATE dialogTemplate = LoadTemplate(&instance);
    return dialogTemplate != nullptr && CreateDlgIndirect(dialogTemplate, m_pParentWnd, instance);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(lpDialogTemplate, m_pParentWnd, AfxGetResourceHandle());
}

namespace
{
/// The window that a modal dialog disables: the top-level window of the given parent, else of
/// the main window; null when there is none.
HWND ModalOwner(CWnd* parent)
{
    HWND hWnd = parent->GetSafeHwnd();
    if (hWnd == nullptr)
    {
        CWnd* main = AfxGetMainWnd();
        hWnd = main->GetSafeHwnd();
    }
    // Climbs out of child windows, so a dialog opened from a view inside a frame disables the
    // whole frame and not just the view.
    while (hWnd != nullptr && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0)
        hWnd = ::GetParent(hWnd);
    return hWnd;
}
} // namespace

INT_PTR CDialog::DoModal()
{
    HINSTANCE instance = nullptr;
    LPCDLGTEMPLATE dialogTemplate = LoadTemplate(&instance);
    if (dialogTemplate == nullptr)
        return -1;
    HWND owner = ModalOwner(m_pParentWnd);
    // Remembered so that an owner that was already disabled, for example by an outer modal dialog,
    // is not enabled when this one ends.
    const bool disableOwner = owner != nullptr && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);
    // Both are set before creation because OnInitDialog may already call EndDialog. The flag is
    // then clear when creation returns, the loop is skipped and the result is kept. If creation
    // fails, -1 remains.
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    if (CreateDlgIndirect(dialogTemplate, CWnd::FromHandle(owner), instance))
    {
        if ((m_nFlags & WF_CONTINUEMODAL) != 0)
            RunModalLoop(0);
        if (m_hWnd != nullptr)
            ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    m_nFlags &= ~WF_CONTINUEMODAL;
    // The owner is enabled before the dialog is destroyed; with the owner still disabled, Windows
    // could activate a window of another application.
    if (disableOwner)
        ::EnableWindow(owner, TRUE);
    if (owner != nullptr && m_hWnd != nullptr && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(owner);
    DestroyWindow();
    return m_nModalResult;
}

int CDialog::RunModalLoop(DWORD)
{
    m_nFlags |= WF_MODALLOOP;
    bool shown = (GetStyle() & WS_VISIBLE) != 0;
    MSG msg{};
    while (ContinueModal())
    {
        // Show the dialog once its first messages are processed, as a template without
        // WS_VISIBLE expects.
        if (!shown && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
        {
            ShowWindow(SW_SHOWNORMAL);
            UpdateWindow();
            shown = true;
        }
        if (!::GetMessage(&msg, nullptr, 0, 0))
        {
            // WM_QUIT ends the loop and stays for the outer loop.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // Pre-translation comes first so that dialog keys such as Tab and Escape are taken before
        // normal dispatch.
        if (!AfxPreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    // Cleared here as well, since WM_QUIT or a destroyed window leaves the loop without
    // EndModalLoop.
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

BOOL CDialog::ContinueModal()
{
    // A dialog destroyed from outside ends its loop too.
    return (m_nFlags & WF_CONTINUEMODAL) != 0 && m_hWnd != nullptr && ::IsWindow(m_hWnd);
}

void CDialog::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if ((m_nFlags & WF_CONTINUEMODAL) != 0)
    {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // GetMessage may be waiting on an empty queue; this empty message wakes it so that
        // ContinueModal is tested again.
        PostMessage(WM_NULL);
    }
}

void CDialog::EndDialog(int nResult)
{
    // WF_CONTINUEMODAL is set before the loop starts, so testing both flags also catches a call
    // from OnInitDialog. A modeless dialog has neither and skips this step.
    if ((m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) != 0)
        EndModalLoop(nResult);
    ::EndDialog(m_hWnd, nResult);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    PreInitDialog();
    // The dialog manager calls AfxDlgProc, which calls OnInitDialog.
    const LRESULT result = Default();
    // Default has returned by now, so OnSetFont runs after OnInitDialog.
    if (CFont* font = GetFont())
        OnSetFont(font);
    return result;
}

BOOL CDialog::OnInitDialog()
{
    // Members reach the controls (and DDX_Control binds them) before the dialog is shown.
    UpdateData(FALSE);
    // TRUE lets the dialog manager set the initial focus; an override that sets the focus itself
    // returns FALSE.
    return TRUE;
}

void CDialog::OnSetFont(CFont*) {}

void CDialog::OnOK()
{
    // When validation fails the dialog stays open, so the user can correct the entry.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    // No UpdateData here: the members keep the values they had before the user's edits.
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Keyboard navigation (Tab, arrows, Enter, Escape, mnemonics) for the dialog's own controls.
    const bool input = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                       (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    if (!input || m_hWnd == nullptr)
        return FALSE;
    // Input for windows outside this dialog must not be taken as its navigation keys.
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    // TRUE means that the message has already been processed, so the message loop must not
    // dispatch it again.
    return ::IsDialogMessage(m_hWnd, pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Unhandled commands of a dialog go on to its owner window and to its thread.
    if ((nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI) || nID == 0 || nID >= 0xF000)
        return FALSE;
    // An owner without a permanent wrapper gives null, and the command goes straight to the
    // thread.
    if (CWnd* owner = CWnd::FromHandlePermanent(::GetWindow(m_hWnd, GW_OWNER)))
    {
        if (owner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    CWinThread* thread = AfxGetThread();
    return thread != nullptr && thread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    // CUserException, which CDataExchange::Fail raises, is the sign of rejected input and becomes
    // FALSE. Other exceptions, such as the one PrepareCtrl throws for a missing control, pass
    // through to the caller.
    try
    {
        DoDataExchange(&exchange);
        return TRUE;
    }
    catch (CUserException* e)
    {
        e->Delete();
        return FALSE;
    }
}

DWORD AfxImpl::TemplateStyle(LPCDLGTEMPLATE dialog)
{
    // An extended template starts with the words 1 and 0xFFFF and keeps its style at byte 12.
    constexpr size_t kExtendedStyleOffset = 12;
    // In a plain template the style comes first, so these words are its low and high halves; the
    // extended mark would read as the style 0xFFFF0001.
    const auto* words = reinterpret_cast<const WORD*>(dialog);
    if (words[0] != 1 || words[1] != 0xFFFF)
        return dialog->style;
    DWORD style = 0;
    // Copied bytewise, so the read needs no alignment and no matching struct type.
    std::memcpy(&style, reinterpret_cast<const BYTE*>(dialog) + kExtendedStyleOffset, sizeof style);
    return style;
}
