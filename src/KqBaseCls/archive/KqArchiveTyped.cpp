// The typed writers and readers of CKqArchiveBase. Each reaches the bytes through the virtual raw
// operations, and lengths through the virtual u32 operations, so that derived archives see them all.
#include "KqBaseCls/archive/KqArchiveBase.h"

#include "KqBaseCls/archive/KqArchiveInternal.h"
#include "KqBaseCls/memory/KqRegisteredInternal.h"
#include "KqBaseCls/text/KqMfcFunText.h"

#include <KqKernelConvert.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

using KqArchive::kTag;

// The byte format fixes these widths; the Windows data model gives them.
static_assert(sizeof(int) == 4 && sizeof(long) == 4 && sizeof(unsigned long) == 4);
// Values are stored as their raw memory bytes, so these widths are the stored widths: a wide text
// takes two bytes for each counted unit and a double takes eight.
static_assert(sizeof(short) == 2 && sizeof(wchar_t) == 2 && sizeof(double) == 8);

namespace
{

// The tag under which the text conversions register the buffers they hand out.
constexpr const char* kMfcFunTag = ".\\KqBaseCls\\KqMfcFun";

// Texts are read in pieces of this size, so that a damaged length cannot make the reader allocate more
// than a piece beyond the data that is really there.
constexpr std::size_t kReadPiece = 64 * 1024;

// Deduces the type from the variable itself, so the size handed on matches the object whose
// address goes with it. Pass the variable, not a pointer to it, or the pointer's size is what gets
// stored.
template <class T> unsigned SizeOf(const T&)
{
    return static_cast<unsigned>(sizeof(T));
}

} // namespace

// ---- writers ----------------------------------------------------------------------------------------

void CKqArchiveBase::AddData(const CStringArray& texts)
{
    const INT_PTR count = texts.GetSize();
    // The count goes first because the reader loops by it. An empty array is just this field, four
    // zero bytes.
    AddData(static_cast<unsigned long>(count));
    for (INT_PTR i = 0; i < count; ++i)
        AddData(texts.GetAt(i));
}

// Stores the converted narrow bytes behind their u32 count, without a terminator. The reader must
// undo the same conversion, since nothing in the bytes names the encoding.
void CKqArchiveBase::AddData(const CString& text)
{
    // The guard holds the converted buffer until the function returns, so both writes below can
    // use it.
    KqRegistered::CArrayGuard<char> narrow(KqMfc::Fun::KQ_T2A(text), kMfcFunTag);
    // Counts bytes, not characters, and ends at the first zero byte.
    const unsigned long length = static_cast<unsigned long>(std::strlen(narrow.Get()));
    AddData(length);
    if (length > 0)
        AddData(static_cast<const void*>(narrow.Get()), static_cast<unsigned>(length));
}

// Same layout as the CString overload with UTF-8 bytes: a text of the single character U+00E9 is
// stored as length 2, then C3 A9. Read it back with ReadDataUTF8, as the stored form does not tell
// the two encodings apart.
void CKqArchiveBase::AddDataUTF8(const CString& text)
{
    KqRegistered::CArrayGuard<char> narrow(KqKernel::Fun::KQ_W2UTF8(text), kTag);
    const unsigned long length = static_cast<unsigned long>(std::strlen(narrow.Get()));
    AddData(length);
    if (length > 0)
        AddData(static_cast<const void*>(narrow.Get()), static_cast<unsigned>(length));
}

void CKqArchiveBase::AddData(const std::wstring& text)
{
    // The length counts wchar_t units while the raw write takes bytes: L"ab" stores 2 and then
    // four bytes. The wide reader multiplies by the unit size to match.
    const unsigned long length = static_cast<unsigned long>(text.size());
    AddData(length);
    if (length > 0)
        AddData(static_cast<const void*>(text.data()), static_cast<unsigned>(length * sizeof(wchar_t)));
}

// The bytes go out unconverted, in the same layout as a narrow CString, so what they mean is up to
// the caller.
void CKqArchiveBase::AddData(const std::string& text)
{
    const unsigned long length = static_cast<unsigned long>(text.size());
    AddData(length);
    if (length > 0)
        AddData(static_cast<const void*>(text.data()), static_cast<unsigned>(length));
}

// Writes the value as it lies in memory, low byte first on Windows: 1 becomes 01 00 00 00. The
// other single-value writers do the same at their own width.
void CKqArchiveBase::AddData(int value)
{
    AddData(static_cast<const void*>(&value), SizeOf(value));
}

// No count or marker joins the values, so the result is the same 24 bytes as three single calls in
// this order.
void CKqArchiveBase::AddData(double first, double second, double third)
{
    AddData(first);
    AddData(second);
    AddData(third);
}

void CKqArchiveBase::AddData(double first, double second)
{
    AddData(first);
    AddData(second);
}

void CKqArchiveBase::AddData(double value)
{
    AddData(static_cast<const void*>(&value), SizeOf(value));
}

void CKqArchiveBase::AddData(long value)
{
    AddData(static_cast<const void*>(&value), SizeOf(value));
}

void CKqArchiveBase::AddData(short value)
{
    AddData(static_cast<const void*>(&value), SizeOf(value));
}

void CKqArchiveBase::AddData(signed char value)
{
    AddData(static_cast<const void*>(&value), SizeOf(value));
}

void CKqArchiveBase::AddData(unsigned long value)
{
    AddData(static_cast<const void*>(&value), SizeOf(value));
}

void CKqArchiveBase::AddData(unsigned short value)
{
    AddData(static_cast<const void*>(&value), SizeOf(value));
}

void CKqArchiveBase::AddData(unsigned char value)
{
    AddData(static_cast<const void*>(&value), SizeOf(value));
}

// Stores one byte. Among the AddData overloads defined here a plain char would promote to int and
// take four.
void CKqArchiveBase::AddChar(char value)
{
    AddData(static_cast<const void*>(&value), SizeOf(value));
}

// ---- readers ----------------------------------------------------------------------------------------

CKqArchiveBase::SizedRead CKqArchiveBase::ReadSizedBytes(unsigned unitSize,
                                                         std::vector<unsigned char>& bytes) const
{
    // The result separates a missing length from missing content, because the text readers leave
    // their target untouched in the first case and empty it in the second.
    unsigned long count = 0;
    if (!ReadData(count))
        return SizedRead::NoLength;
    // Widened before multiplying: 0x80000000 units of two bytes would wrap to 0 in 32 bits and
    // pass for an empty text.
    const std::uint64_t total = static_cast<std::uint64_t>(count) * unitSize;
    std::uint64_t done = 0;
    // 150000 bytes arrive as pieces of 65536, 65536 and 18928. A zero total skips the loop and
    // counts as done.
    while (done < total)
    {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(kReadPiece, total - done));
        bytes.resize(static_cast<std::size_t>(done) + piece);
        // The address is taken after the resize, which may have moved the buffer.
        if (!ReadData(static_cast<void*>(bytes.data() + done), static_cast<unsigned>(piece)))
            return SizedRead::Cut;
        done += piece;
    }
    return SizedRead::Done;
}

bool CKqArchiveBase::ReadData(CStringArray& texts) const
{
    // Emptied before the count is read, so even a missing count leaves the array empty, unlike the
    // text readers.
    texts.RemoveAll();
    unsigned long count = 0;
    if (!ReadData(count))
        return false;
    // Nothing is reserved from the count, which may be damaged. If it says 1000 and the fourth
    // text fails, the array keeps three and the result is false.
    for (unsigned long i = 0; i < count; ++i)
    {
        CString text;
        if (!ReadData(text))
            return false;
        texts.Add(text);
    }
    return true;
}

// The tag has to be the one under which widen registers its result, hence the two travel together
// as arguments.
bool CKqArchiveBase::ReadNarrowText(CString& text, wchar_t* (*widen)(const char*), const char* tag) const
{
    std::vector<unsigned char> bytes;
    const SizedRead result = ReadSizedBytes(1, bytes);
    if (result == SizedRead::NoLength)
        return false;
    text.Empty();
    if (result == SizedRead::Cut)
        return false;
    if (bytes.empty())
        return true;
    // The stored bytes carry no terminator, and widen gets only a pointer.
    bytes.push_back(0);
    KqRegistered::CArrayGuard<wchar_t> wide(widen(reinterpret_cast<const char*>(bytes.data())), tag);
    // CString copies the characters, so the guard may release the wide buffer on return.
    text = wide.Get();
    return true;
}

bool CKqArchiveBase::ReadData(CString& text) const
{
    return ReadNarrowText(text, KqMfc::Fun::KQ_A2T, kMfcFunTag);
}

bool CKqArchiveBase::ReadDataUTF8(CString& text) const
{
    return ReadNarrowText(text, KqKernel::Fun::KQ_UTF82W, kTag);
}

bool CKqArchiveBase::ReadData(std::wstring& text) const
{
    std::vector<unsigned char> bytes;
    const SizedRead result = ReadSizedBytes(static_cast<unsigned>(sizeof(wchar_t)), bytes);
    if (result == SizedRead::NoLength)
        return false;
    text.clear();
    if (result == SizedRead::Cut)
        return false;
    // Divides exactly, since the byte total was the unit count times this size.
    const std::size_t units = bytes.size() / sizeof(wchar_t);
    text.resize(units);
    if (units > 0)
        std::memcpy(text.data(), bytes.data(), units * sizeof(wchar_t));
    // Cuts at the first zero unit: five stored units "ab", zero, "cd" come back as "ab".
    text.resize(std::wcslen(text.c_str()));
    return true;
}

bool CKqArchiveBase::ReadData(std::string& text) const
{
    std::vector<unsigned char> bytes;
    const SizedRead result = ReadSizedBytes(1, bytes);
    if (result == SizedRead::NoLength)
        return false;
    text.clear();
    if (result == SizedRead::Cut)
        return false;
    // Without a zero byte this is the end, and the whole text is taken.
    const auto zero = std::find(bytes.begin(), bytes.end(), 0);
    text.assign(bytes.begin(), zero);
    return true;
}

bool CKqArchiveBase::ReadData(int& value) const
{
    return ReadData(static_cast<void*>(&value), SizeOf(value));
}

// Stops at the first failure, so the values before it are already overwritten when the result is
// false.
bool CKqArchiveBase::ReadData(double& first, double& second, double& third) const
{
    return ReadData(first) && ReadData(second) && ReadData(third);
}

bool CKqArchiveBase::ReadData(double& first, double& second) const
{
    return ReadData(first) && ReadData(second);
}

bool CKqArchiveBase::ReadData(double& value) const
{
    return ReadData(static_cast<void*>(&value), SizeOf(value));
}

bool CKqArchiveBase::ReadData(long& value) const
{
    return ReadData(static_cast<void*>(&value), SizeOf(value));
}

bool CKqArchiveBase::ReadData(short& value) const
{
    return ReadData(static_cast<void*>(&value), SizeOf(value));
}

bool CKqArchiveBase::ReadData(signed char& value) const
{
    return ReadData(static_cast<void*>(&value), SizeOf(value));
}

bool CKqArchiveBase::ReadData(unsigned long& value) const
{
    return ReadData(static_cast<void*>(&value), SizeOf(value));
}

bool CKqArchiveBase::ReadData(unsigned short& value) const
{
    return ReadData(static_cast<void*>(&value), SizeOf(value));
}

bool CKqArchiveBase::ReadData(unsigned char& value) const
{
    return ReadData(static_cast<void*>(&value), SizeOf(value));
}

bool CKqArchiveBase::ReadChar(char& value) const
{
    return ReadData(static_cast<void*>(&value), SizeOf(value));
}
