/*
 * Collects wide text in one malloc buffer that grows by realloc. All appends end in AppendBytes,
 * which keeps the space behind the text zeroed, so the raw pointer from GetString reads as a
 * terminated text. Length and capacity are kept in bytes, while GetLength reports characters. An
 * append that grows the buffer, or Empty(1), invalidates that pointer.
 */
#include "StringBuilder.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace
{
const int kSpareBytes = 4; // the buffer holds more than this many zero bytes behind the text
const int kCharBytes = static_cast<int>(sizeof(wchar_t));
const wchar_t kLineEnd[] = L"\r\n";
} // namespace

CStringBuilder::CStringBuilder() : m_pData(nullptr), m_nCapacity(0), m_nLength(0), m_nAutoIncrease(0) {}

CStringBuilder::~CStringBuilder()
{
    std::free(m_pData);
}

void CStringBuilder::SetAutoIncrease(int bytes)
{
    m_nAutoIncrease = bytes;
}

void CStringBuilder::AppendBytes(const wchar_t* text, int bytes, int growth)
{
    if (static_cast<long long>(m_nLength) + bytes + kSpareBytes >= m_nCapacity)
    {
        const long long needed = static_cast<long long>(m_nLength) + bytes + kSpareBytes + 1;
        long long capacity = m_nCapacity;
        // The capacity grows by whole multiples of growth: from 0, 10 bytes need 15, and a growth
        // of 100 gives 100. Without growth it becomes 16.
        if (growth > 0)
            capacity += (needed - capacity + growth - 1) / growth * growth;
        else
            capacity = needed + 1; // keep the capacity even, a whole number of characters
        if (capacity > INT_MAX)
            AfxThrowMemoryException();
        // The text may be part of this buffer, which the reallocation moves.
        const bool inside = m_pData && text >= m_pData && text < m_pData + m_nCapacity / kCharBytes;
        const std::ptrdiff_t offset = inside ? text - m_pData : 0;
        void* grown = std::realloc(m_pData, static_cast<size_t>(capacity));
        if (!grown)
            AfxThrowMemoryException();
        m_pData = static_cast<wchar_t*>(grown);
        // realloc leaves the added bytes undefined; clearing them restores the zeros behind the
        // text.
        std::memset(reinterpret_cast<char*>(m_pData) + m_nLength, 0,
                    static_cast<size_t>(capacity - m_nLength));
        m_nCapacity = static_cast<int>(capacity);
        if (inside)
            text = m_pData + offset;
    }
    std::memmove(reinterpret_cast<char*>(m_pData) + m_nLength, text, static_cast<size_t>(bytes));
    m_nLength += bytes;
}

void CStringBuilder::Append(const wchar_t* text, int step)
{
    if (!text || !*text)
        return;
    const size_t length = std::wcslen(text);
    // Keeps the byte count passed on below within an int.
    if (length > static_cast<size_t>(INT_MAX / kCharBytes))
        AfxThrowMemoryException();
    // A non-zero automatic increase takes precedence over the caller's step.
    AppendBytes(text, static_cast<int>(length) * kCharBytes, m_nAutoIncrease ? m_nAutoIncrease : step);
}

void CStringBuilder::Append(wchar_t c)
{
    AppendBytes(&c, kCharBytes, m_nAutoIncrease ? m_nAutoIncrease : kCharBytes);
}

void CStringBuilder::AppendLine(const wchar_t* text, int step)
{
    Append(text, step);
    Append(kLineEnd, step);
}

void CStringBuilder::GetString(CString& out)
{
    out = m_pData ? CString(m_pData, m_nLength / kCharBytes) : CString();
}

// Null before the first append and after the buffer is freed.
wchar_t* CStringBuilder::GetString()
{
    return m_pData;
}

int CStringBuilder::GetLength()
{
    return m_nLength / kCharBytes;
}

void CStringBuilder::Empty(int freeBuffer)
{
    if (freeBuffer == 1)
    {
        std::free(m_pData);
        m_pData = nullptr;
        m_nCapacity = 0;
    }
    else if (m_pData)
    {
        // The kept buffer is cleared whole; otherwise a shorter text written next would be
        // followed by remains of the old one.
        std::memset(m_pData, 0, static_cast<size_t>(m_nCapacity));
    }
    m_nLength = 0;
}
