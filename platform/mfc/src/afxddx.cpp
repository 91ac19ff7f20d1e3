// Data exchange between dialog members and controls.
#include "afxwinstate.h"
#include <cwchar>
#include <cerrno>

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (hWndCtrl == nullptr)
        AfxThrowNotSupportedException();
    m_hWndLastControl = hWndCtrl;
    return hWndCtrl;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl != nullptr)
    {
        // Back to the control that failed, with its text selected for correction.
        ::SetFocus(m_hWndLastControl);
        ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != nullptr)
        return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
        AfxThrowNotSupportedException();
}

namespace
{
CString ControlText(HWND hWnd)
{
    CString text;
    CWnd::FromHandle(hWnd)->GetWindowText(text);
    return text;
}

/// Parses the whole text (blanks around it allowed) with the C parser; FALSE when anything else remains.
template <class T, class Parse> bool ParseAll(const CString& text, T& value, Parse parse)
{
    const wchar_t* begin = text;
    wchar_t* end = nullptr;
    errno = 0;
    const auto parsed = parse(begin, &end);
    if (end == begin || errno == ERANGE)
        return false;
    while (*end == L' ' || *end == L'\t')
        ++end;
    if (*end != 0)
        return false;
    // A number that the member cannot hold fails and leaves the member as it was.
    const T converted = static_cast<T>(parsed);
    if (static_cast<decltype(parsed)>(converted) != parsed)
        return false;
    value = converted;
    return true;
}

constexpr LPCTSTR kEnterInteger = L"请输入一个整数。";
constexpr LPCTSTR kEnterNumber = L"请输入一个数字。";

template <class T, class Parse>
void ExchangeNumber(CDataExchange* pDX, int nIDC, T& value, LPCTSTR format, LPCTSTR prompt, Parse parse)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        if (!ParseAll(ControlText(hWndCtrl), value, parse))
        {
            AfxMessageBox(prompt, MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        return;
    }
    CString text;
    text.Format(format, value);
    ::SetWindowText(hWndCtrl, text);
}
} // namespace

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(hWndCtrl);
    else
        ::SetWindowText(hWndCtrl, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeNumber(pDX, nIDC, value, L"%d", kEnterInteger,
                   [](const wchar_t* s, wchar_t** e) { return std::wcstoll(s, e, 10); });
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeNumber(pDX, nIDC, value, L"%u", kEnterInteger,
                   [](const wchar_t* s, wchar_t** e)
                   {
                       // A minus sign is no unsigned number.
                       for (const wchar_t* p = s; *p != 0; ++p)
                       {
                           if (*p == L'-')
                           {
                               *e = const_cast<wchar_t*>(s);
                               return 0ull;
                           }
                       }
                       return std::wcstoull(s, e, 10);
                   });
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeNumber(pDX, nIDC, value, L"%ld", kEnterInteger,
                   [](const wchar_t* s, wchar_t** e) { return std::wcstoll(s, e, 10); });
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeNumber(pDX, nIDC, value, L"%.15g", kEnterNumber,
                   [](const wchar_t* s, wchar_t** e) { return std::wcstod(s, e); });
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(hWndCtrl, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}
