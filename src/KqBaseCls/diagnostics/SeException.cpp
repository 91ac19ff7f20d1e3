#include "SeException.h"

#include <afxwin.h>

IMPLEMENT_DYNAMIC(CSeException, CException)

namespace
{

struct SeCodeName
{
    UINT code;
    const wchar_t* name;
};

constexpr SeCodeName kSeCodeNames[] = {
    {EXCEPTION_ACCESS_VIOLATION, L"ACCESS_VIOLATION"},
    {EXCEPTION_DATATYPE_MISALIGNMENT, L"DATATYPE_MISALIGNMENT"},
    {EXCEPTION_BREAKPOINT, L"BREAKPOINT"},
    {EXCEPTION_SINGLE_STEP, L"SINGLE_STEP"},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, L"ARRAY_BOUNDS_EXCEEDED"},
    {EXCEPTION_FLT_DENORMAL_OPERAND, L"FLT_DENORMAL_OPERAND"},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, L"FLT_DIVIDE_BY_ZERO"},
    {EXCEPTION_FLT_INEXACT_RESULT, L"FLT_INEXACT_RESULT"},
    {EXCEPTION_FLT_INVALID_OPERATION, L"FLT_INVALID_OPERATION"},
    {EXCEPTION_FLT_OVERFLOW, L"FLT_OVERFLOW"},
    {EXCEPTION_FLT_STACK_CHECK, L"FLT_STACK_CHECK"},
    {EXCEPTION_FLT_UNDERFLOW, L"FLT_UNDERFLOW"},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, L"INT_DIVIDE_BY_ZERO"},
    {EXCEPTION_INT_OVERFLOW, L"INT_OVERFLOW"},
    {EXCEPTION_PRIV_INSTRUCTION, L"PRIV_INSTRUCTION"},
    {EXCEPTION_IN_PAGE_ERROR, L"IN_PAGE_ERROR"},
    {EXCEPTION_ILLEGAL_INSTRUCTION, L"ILLEGAL_INSTRUCTION"},
    {EXCEPTION_NONCONTINUABLE_EXCEPTION, L"NONCONTINUABLE_EXCEPTION"},
    {EXCEPTION_STACK_OVERFLOW, L"STACK_OVERFLOW"},
    {EXCEPTION_INVALID_DISPOSITION, L"INVALID_DISPOSITION"},
    {EXCEPTION_GUARD_PAGE, L"GUARD_PAGE"},
    {EXCEPTION_INVALID_HANDLE, L"INVALID_HANDLE"},
};

const wchar_t* NameOf(UINT code)
{
    for (const SeCodeName& entry : kSeCodeNames)
        if (entry.code == code)
            return entry.name;
    return nullptr;
}

} // namespace

CSeException::CSeException(UINT code, EXCEPTION_POINTERS* pointers)
    : m_nSeCode(code), m_pExcPointers(pointers)
{
}

CSeException::CSeException(CSeException& other)
    : CException(), m_nSeCode(other.m_nSeCode), m_pExcPointers(other.m_pExcPointers)
{
}

UINT CSeException::GetSeCode()
{
    return m_nSeCode;
}

EXCEPTION_POINTERS* CSeException::GetSePointers()
{
    return m_pExcPointers;
}

void* CSeException::GetExceptionAddress()
{
    if (!m_pExcPointers || !m_pExcPointers->ExceptionRecord)
        return nullptr;
    return m_pExcPointers->ExceptionRecord->ExceptionAddress;
}

void CSeException::Delete()
{
    delete this;
}

CString CSeException::Describe(BOOL* known) const
{
    const wchar_t* name = NameOf(m_nSeCode);
    *known = name != nullptr;
    if (!name)
        return L"Unknown exception.";
    const void* address = nullptr;
    if (m_pExcPointers && m_pExcPointers->ExceptionRecord)
        address = m_pExcPointers->ExceptionRecord->ExceptionAddress;
    CString message;
    message.Format(L"Exception %s (0x%.8x) at address 0x%.8llx.", name, m_nSeCode,
                   static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(address)));
    return message;
}

BOOL CSeException::GetErrorMessage(CString& message, PUINT helpContext)
{
    if (helpContext)
        *helpContext = 0;
    BOOL known = FALSE;
    message = Describe(&known);
    return known;
}

BOOL CSeException::GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext)
{
    if (helpContext)
        *helpContext = 0;
    BOOL known = FALSE;
    const CString message = Describe(&known);
    if (static_cast<UINT>(message.GetLength()) < maxChars)
    {
        lstrcpyn(buffer, message, static_cast<int>(maxChars));
        return TRUE;
    }
    if (buffer && maxChars > 0)
        buffer[0] = L'\0';
    return FALSE;
}

int CSeException::ReportError(UINT type, UINT helpId)
{
    CString message;
    GetErrorMessage(message);
    return AfxMessageBox(message, type, helpId);
}

void SeTranslator(UINT code, EXCEPTION_POINTERS* pointers)
{
    throw new CSeException(code, pointers);
}
