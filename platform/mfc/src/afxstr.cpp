// The string classes. Searching and trimming walk the text a character at a time (a double-byte
// character of the ANSI code page, or a surrogate pair, is one character) so that a trail byte is never
// taken for a character of its own.
#include "afx.h"
#include "afximpl.h"
#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>

namespace
{
// Strings of either character width share one implementation, with the width's system calls and
// character rules supplied by Traits. A string points at its characters, which follow a header
// with length and capacity in one heap block, or at a shared constant empty text that must never
// be written. Changes follow one order: Reserve provides an own block, the characters are written,
// then SetLength records the length and the terminator. Searching, trimming and replacing go
// through a few walkers that step by whole characters, though positions and counts are in units of
// T.
template <typename T> struct Traits;

template <> struct Traits<wchar_t>
{
    // The opposite character width, from which FromOther converts.
    typedef char Other;
    // A high surrogate without its partner before end counts as one unit, so a walk neither stalls
    // nor runs past end.
    static int Units(const wchar_t* p, const wchar_t* end)
    {
        return (IS_HIGH_SURROGATE(p[0]) && p + 1 < end && IS_LOW_SURROGATE(p[1])) ? 2 : 1;
    }
    static int FormatLength(const wchar_t* format, va_list args) { return _vscwprintf(format, args); }
    // count includes room for the terminator.
    static void FormatTo(wchar_t* dest, size_t count, const wchar_t* format, va_list args)
    {
        _vsnwprintf(dest, count, format, args);
    }
    // A capacity of 0 asks only for the number of units needed. Since the source length is
    // explicit, no terminator is counted or written.
    static int FromOther(const char* src, int length, wchar_t* dest, int capacity)
    {
        return MultiByteToWideChar(CP_ACP, 0, src, length, dest, capacity);
    }
    static void Upper(wchar_t* p, int length) { CharUpperBuffW(p, static_cast<DWORD>(length)); }
    static void Lower(wchar_t* p, int length) { CharLowerBuffW(p, static_cast<DWORD>(length)); }
    static bool IsSpace(wchar_t ch) { return iswspace(ch) != 0; }
    static size_t Length(const wchar_t* p) { return wcslen(p); }
    static bool IsLead(wchar_t) { return false; }
};

template <> struct Traits<char>
{
    typedef wchar_t Other;
    // A lead byte that is last in the range, or is followed by a zero, counts alone; otherwise the
    // walk would step over the end of the text.
    static int Units(const char* p, const char* end)
    {
        return (IsDBCSLeadByte(static_cast<BYTE>(p[0])) && p + 1 < end && p[1] != '\0') ? 2 : 1;
    }
    static int FormatLength(const char* format, va_list args) { return _vscprintf(format, args); }
    static void FormatTo(char* dest, size_t count, const char* format, va_list args)
    {
        _vsnprintf(dest, count, format, args);
    }
    static int FromOther(const wchar_t* src, int length, char* dest, int capacity)
    {
        return WideCharToMultiByte(CP_ACP, 0, src, length, dest, capacity, nullptr, nullptr);
    }
    static void Upper(char* p, int length) { CharUpperBuffA(p, static_cast<DWORD>(length)); }
    static void Lower(char* p, int length) { CharLowerBuffA(p, static_cast<DWORD>(length)); }
    // Matches the space and the codes 9 to 13 only. Bytes from 0x80 up fall outside whether char
    // is signed or not, so no part of a double-byte character is taken for a space.
    static bool IsSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
    static size_t Length(const char* p) { return strlen(p); }
    static bool IsLead(char ch) { return IsDBCSLeadByte(static_cast<BYTE>(ch)) != 0; }
};

// The largest number of characters one string can hold: its allocation size must fit an int.
template <typename T> constexpr int MaxChars()
{
    // For wchar_t this gives 2147483583 / 2 = 1073741791 characters.
    return static_cast<int>((INT_MAX - 64) / sizeof(T));
}

// Only A to Z are folded, independent of the locale; accented letters keep their case and so
// compare as different.
template <typename T> T FoldAscii(T ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<T>(ch - 'A' + 'a') : ch;
}

// Whether the character of `units` units at p occurs in the zero-terminated set as a whole character.
template <typename T> bool InSet(const T* p, int units, const T* set)
{
    // A null set contains nothing, so trimming with it cuts nothing and FindOneOf finds nothing.
    if (set == nullptr)
        return false;
    const T* end = set + Traits<T>::Length(set);
    for (const T* s = set; s < end;)
    {
        const int n = Traits<T>::Units(s, end);
        // Both the unit count and the units must agree, so a single byte never matches half of a
        // double-byte character in the set.
        if (n == units && std::equal(p, p + n, s))
            return true;
        s += n;
    }
    return false;
}

// The end of the leading run of characters for which keep(p, units) holds.
template <typename T, typename Keep> const T* SkipWhile(const T* p, const T* end, Keep keep)
{
    // keep is called once per character, from left to right. ReverseFind and Replace rely on this:
    // their callbacks return true for every character and do their work on the way.
    while (p < end)
    {
        const int n = Traits<T>::Units(p, end);
        if (!keep(p, n))
            break;
        p += n;
    }
    return p;
}

// The end of the text once the trailing run of characters for which trim(p, units) holds is cut off.
template <typename T, typename Trim> const T* TrimmedEnd(const T* p, const T* end, Trim trim)
{
    // The walk runs forward because, from the end, a trail byte cannot be told from a single-byte
    // character. For "a b  " kept moves to 1 after a and to 3 after b, and the final spaces leave
    // it there.
    const T* kept = p;
    while (p < end)
    {
        const int n = Traits<T>::Units(p, end);
        p += n;
        if (!trim(p - n, n))
            kept = p;
    }
    return kept;
}

// Requiring one unit keeps pairs and double-byte characters out of the test, which looks at the
// first unit alone.
template <typename T> auto SpacePredicate()
{
    return [](const T* p, int n) { return n == 1 && Traits<T>::IsSpace(*p); };
}
template <typename T> auto CharPredicate(T target)
{
    return [target](const T* p, int n) { return n == 1 && *p == target; };
}
template <typename T> auto SetPredicate(const T* set)
{
    return [set](const T* p, int n) { return InSet(p, n, set); };
}

// Puts a length and a capacity of 0 before a terminator, as a heap block has its header before the
// characters, so an empty string can be read like any other.
template <typename T> struct Nil
{
    int length;
    int capacity;
    T zero;
};
// Initialised at compile time, so strings that are static objects can use it before dynamic
// initialisation has run.
template <typename T> constinit const Nil<T> kNil = {0, 0, 0};

// The shared empty text. The compiler is kept from tracing the pointer back to the one-character
// object: writes go only to a string's own blocks, which the checks in SetLength guarantee.
template <typename T> T* NilChars() noexcept
{
    T* p = const_cast<T*>(&kNil<T>.zero);
    asm("" : "+r"(p));
    return p;
}
} // namespace

// An empty string costs no allocation. The other constructors start from this state, so the
// destructor finds a valid pointer even when their bodies throw.
template <typename T> CStringT<T>::CStringT() noexcept : m_pszData(NilChars<T>()) {}

// The characters are copied; apart from the empty text, no two strings share storage.
template <typename T> CStringT<T>::CStringT(const CStringT& other) : CStringT()
{
    Assign(other.m_pszData, other.GetLength());
}

// The source is left with the shared empty text.
template <typename T> CStringT<T>::CStringT(CStringT&& other) noexcept : CStringT()
{
    std::swap(m_pszData, other.m_pszData);
}

// A pointer value below 65536 is a string resource id made with MAKEINTRESOURCE, not an address.
// If it cannot be loaded, the string stays empty.
template <typename T> CStringT<T>::CStringT(PCXSTR text) : CStringT()
{
    if (text != nullptr && IS_INTRESOURCE(text))
        LoadString(static_cast<UINT>(reinterpret_cast<UINT_PTR>(text)));
    else
        Assign(text, SafeLength(text));
}

template <typename T> CStringT<T>::CStringT(PCYSTR text) : CStringT()
{
    if (text != nullptr && IS_INTRESOURCE(text))
        LoadString(static_cast<UINT>(reinterpret_cast<UINT_PTR>(text)));
    else if (text != nullptr)
        AssignOther(text, static_cast<int>(Traits<YCHAR>::Length(text)));
}

template <typename T> CStringT<T>::CStringT(PCXSTR text, int length) : CStringT()
{
    // Null is accepted only together with length 0.
    if (length < 0 || (text == nullptr && length > 0))
        AfxThrowInvalidArgException();
    Assign(text, length);
}

template <typename T> CStringT<T>::CStringT(PCYSTR text, int length) : CStringT()
{
    if (length < 0 || (text == nullptr && length > 0))
        AfxThrowInvalidArgException();
    AssignOther(text, length);
}

template <typename T> CStringT<T>::CStringT(const CStringT<YCHAR>& other) : CStringT()
{
    AssignOther(other.GetString(), other.GetLength());
}

template <typename T> CStringT<T>::CStringT(XCHAR ch, int repeat) : CStringT()
{
    if (repeat < 0)
        AfxThrowInvalidArgException();
    // An own block is needed even for a repeat of 0, and it must exist before the fill, as the
    // shared text cannot be written.
    Reserve(repeat, false);
    std::fill(m_pszData, m_pszData + repeat, ch);
    SetLength(repeat);
}

template <typename T> CStringT<T>::~CStringT()
{
    Empty();
}

template <typename T> CStringT<T>& CStringT<T>::operator=(const CStringT& other)
{
    if (this != &other)
        Assign(other.m_pszData, other.GetLength());
    return *this;
}

// The old text goes to the source, which frees it when it is destroyed or emptied.
template <typename T> CStringT<T>& CStringT<T>::operator=(CStringT&& other) noexcept
{
    std::swap(m_pszData, other.m_pszData);
    return *this;
}

template <typename T> CStringT<T>& CStringT<T>::operator=(PCXSTR text)
{
    // The text may point into this string: its length is taken first and Assign handles the
    // overlap.
    Assign(text, SafeLength(text));
    return *this;
}

template <typename T> CStringT<T>& CStringT<T>::operator=(PCYSTR text)
{
    AssignOther(text, text == nullptr ? 0 : static_cast<int>(Traits<YCHAR>::Length(text)));
    return *this;
}

template <typename T> CStringT<T>& CStringT<T>::operator=(const CStringT<YCHAR>& other)
{
    AssignOther(other.GetString(), other.GetLength());
    return *this;
}

template <typename T> CStringT<T>& CStringT<T>::operator=(XCHAR ch)
{
    Assign(&ch, 1);
    return *this;
}

template <typename T> CStringT<T>& CStringT<T>::operator+=(const CStringT& other)
{
    Append(other.m_pszData, other.GetLength());
    return *this;
}

template <typename T> CStringT<T>& CStringT<T>::operator+=(PCXSTR text)
{
    Append(text, SafeLength(text));
    return *this;
}

template <typename T> CStringT<T>& CStringT<T>::operator+=(PCYSTR text)
{
    // Converts through the constructor, so a resource id is loaded here as well.
    Append(CStringT(text));
    return *this;
}

template <typename T> CStringT<T>& CStringT<T>::operator+=(XCHAR ch)
{
    Append(&ch, 1);
    return *this;
}

// Gives the block back, unlike SetLength(0), which keeps it for reuse. Calling it twice does no
// harm.
template <typename T> void CStringT<T>::Empty() noexcept
{
    if (!IsShared())
        free(Header());
    m_pszData = NilChars<T>();
}

// Compares addresses, not lengths: a string of length 0 may still own a block.
template <typename T> bool CStringT<T>::IsShared() const noexcept
{
    return m_pszData == &kNil<T>.zero;
}

// Afterwards the string owns a block with room for capacity units plus the terminator. With keep
// false the old text may be lost, so the caller must write new text and call SetLength. Failures
// throw before the string is changed.
template <typename T> void CStringT<T>::Reserve(int capacity, bool keep)
{
    if (capacity < 0)
        AfxThrowInvalidArgException();
    if (capacity > MaxChars<T>())
        AfxThrowMemoryException();
    const int have = GetAllocLength();
    // The shared text never qualifies, so even a request for 0 yields a block that can be written.
    if (!IsShared() && capacity <= have)
        return;
    // Grow by half again so that appending one piece at a time stays linear.
    const int grown = std::min(MaxChars<T>(), have + have / 2);
    // Appending to a full block of 100 units asks for 101 and gets 150; a request for 400 gets
    // exactly 400. Without keep the size is exact.
    const int target = std::max(capacity, keep ? grown : capacity);
    Data* block = static_cast<Data*>(malloc(sizeof(Data) + (static_cast<size_t>(target) + 1) * sizeof(T)));
    if (block == nullptr)
        AfxThrowMemoryException();
    T* chars = reinterpret_cast<T*>(block + 1);
    const int length = keep ? GetLength() : 0;
    std::copy(m_pszData, m_pszData + length, chars);
    chars[length] = 0;
    block->length = length;
    block->capacity = target;
    // Frees the old block, so it has to come after the copy out of it.
    Empty();
    m_pszData = chars;
}

template <typename T> void CStringT<T>::SetLength(int length)
{
    // The shared text already has length 0 and a terminator, and must not be written. For other
    // lengths the caller must have reserved a block that is large enough.
    if (IsShared() && length == 0)
        return;
    Header()->length = length;
    m_pszData[length] = 0;
}

template <typename T> void CStringT<T>::Assign(PCXSTR text, int length)
{
    // The text is not looked at, so it may be null. An own block is kept for the next assignment.
    if (length == 0)
    {
        if (!IsShared())
            SetLength(0);
        return;
    }
    // Reserve could free the block that the text lives in. With "abcdef" and the four units from
    // position 2, the string becomes "cdef".
    if (text >= m_pszData && text <= m_pszData + GetAllocLength())
    {
        // The text lies inside this string: move it down in place, no reallocation needed.
        std::memmove(m_pszData, text, static_cast<size_t>(length) * sizeof(T));
        SetLength(length);
        return;
    }
    Reserve(length, false);
    std::copy(text, text + length, m_pszData);
    SetLength(length);
}

template <typename T> void CStringT<T>::AssignOther(PCYSTR text, int length)
{
    if (length == 0)
    {
        Assign(nullptr, 0);
        return;
    }
    // The converted length can differ from the source length, so the first call only measures and
    // the second one converts.
    const int needed = Traits<T>::FromOther(text, length, nullptr, 0);
    // Text that cannot be converted leaves the string empty and raises no exception.
    if (needed <= 0)
    {
        Assign(nullptr, 0);
        return;
    }
    Reserve(needed, false);
    SetLength(Traits<T>::FromOther(text, length, m_pszData, needed));
}

template <typename T> int CStringT<T>::SafeLength(PCXSTR text) noexcept
{
    return text == nullptr ? 0 : static_cast<int>(Traits<T>::Length(text));
}

template <typename T> CStringT<T> CStringT<T>::Concat(PCXSTR a, int lengthA, PCXSTR b, int lengthB)
{
    // Written as a subtraction because the sum of the two lengths could overflow an int.
    if (lengthA > MaxChars<T>() - lengthB)
        AfxThrowMemoryException();
    CStringT result;
    result.Reserve(lengthA + lengthB, false);
    std::copy(a, a + lengthA, result.m_pszData);
    std::copy(b, b + lengthB, result.m_pszData + lengthA);
    result.SetLength(lengthA + lengthB);
    return result;
}

template <typename T> typename CStringT<T>::XCHAR CStringT<T>::GetAt(int index) const
{
    // The terminator's position is out of range too.
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    return m_pszData[index];
}

template <typename T> void CStringT<T>::SetAt(int index, XCHAR ch)
{
    // This also protects the shared empty text, since its length of 0 rejects any index.
    if (index < 0 || index >= GetLength())
        AfxThrowInvalidArgException();
    m_pszData[index] = ch;
}

template <typename T> void CStringT<T>::Append(PCXSTR text)
{
    Append(text, SafeLength(text));
}

template <typename T> void CStringT<T>::Append(PCXSTR text, int length)
{
    if (length < 0 || (text == nullptr && length > 0))
        AfxThrowInvalidArgException();
    if (length == 0)
        return;
    const int old = GetLength();
    if (old > MaxChars<T>() - length)
        AfxThrowMemoryException();
    if (text >= m_pszData && text <= m_pszData + GetAllocLength())
    {
        // Appending a piece of this string: copy it out first, since growing moves the buffer.
        const CStringT piece(text, length);
        // piece has a block of its own, so this call does not come back here.
        Append(piece.m_pszData, length);
        return;
    }
    // keep preserves the old text and lets the capacity grow in steps.
    Reserve(old + length, true);
    std::copy(text, text + length, m_pszData + old);
    SetLength(old + length);
}

template <typename T> int CStringT<T>::Compare(PCXSTR text) const
{
    const T* a = m_pszData;
    // Null compares like the empty string.
    const T* b = text == nullptr ? &kNil<T>.zero : text;
    // Unsigned, so that bytes from 0x80 up sort after ASCII: 0xE9 counts as 233, not as -23.
    typedef std::make_unsigned_t<T> U;
    for (;; ++a, ++b)
    {
        // If one text ends first, its zero is the smaller unit, so "ab" comes before "abc".
        if (*a != *b)
            return static_cast<U>(*a) < static_cast<U>(*b) ? -1 : 1;
        if (*a == 0)
            return 0;
    }
}

template <typename T> int CStringT<T>::CompareNoCase(PCXSTR text) const
{
    const T* a = m_pszData;
    const T* b = text == nullptr ? &kNil<T>.zero : text;
    typedef std::make_unsigned_t<T> U;
    // A trail byte is compared as it is: in the ANSI code page it may have the value of a letter.
    bool trail = false;
    for (;; ++a, ++b)
    {
        const T ca = trail ? *a : FoldAscii(*a);
        const T cb = trail ? *b : FoldAscii(*b);
        if (ca != cb)
            return static_cast<U>(ca) < static_cast<U>(cb) ? -1 : 1;
        if (ca == 0)
            return 0;
        // Looking at a alone is enough: the units so far were equal, and folding does not touch
        // lead bytes. A trail byte never starts another pair, even if its value is that of a lead
        // byte.
        trail = !trail && Traits<T>::IsLead(*a);
    }
}

template <typename T> int CStringT<T>::Find(XCHAR ch, int start) const
{
    // start may equal the length, which finds nothing. It should lie on the start of a character,
    // as the walk takes its bearings from there.
    if (start < 0 || start > GetLength())
        return -1;
    const T* end = m_pszData + GetLength();
    const T* p = SkipWhile(m_pszData + start, end, [ch](const T* q, int n) { return !(n == 1 && *q == ch); });
    return p < end ? static_cast<int>(p - m_pszData) : -1;
}

template <typename T> int CStringT<T>::Find(PCXSTR sub, int start) const
{
    const int length = GetLength();
    const int subLength = SafeLength(sub);
    // An empty text is found at start itself, so Find of "" from 3 returns 3; a null text is not
    // found.
    if (start < 0 || start > length || subLength == 0)
        return (start >= 0 && start <= length && sub != nullptr) ? start : -1;
    const T* end = m_pszData + length;
    // Matches are tried only where a character starts, so one cannot begin on a trail byte.
    const T* p = SkipWhile(m_pszData + start, end,
                           [&](const T* q, int)
                           { return end - q < subLength || !std::equal(sub, sub + subLength, q); });
    return p < end ? static_cast<int>(p - m_pszData) : -1;
}

// Walks forward and keeps the last match, since characters cannot be told apart reliably from the
// end.
template <typename T> int CStringT<T>::ReverseFind(XCHAR ch) const
{
    int found = -1;
    const T* end = m_pszData + GetLength();
    SkipWhile(m_pszData, end,
              [&](const T* q, int n)
              {
                  if (n == 1 && *q == ch)
                      found = static_cast<int>(q - m_pszData);
                  return true;
              });
    return found;
}

template <typename T> int CStringT<T>::FindOneOf(PCXSTR charSet) const
{
    const T* end = m_pszData + GetLength();
    const T* p = SkipWhile(m_pszData, end, [charSet](const T* q, int n) { return !InSet(q, n, charSet); });
    return p < end ? static_cast<int>(p - m_pszData) : -1;
}

template <typename T> CStringT<T> CStringT<T>::Mid(int first) const
{
    // The length is more than remains after first, and the other overload cuts it down.
    return Mid(first, GetLength());
}

template <typename T> CStringT<T> CStringT<T>::Mid(int first, int count) const
{
    const int length = GetLength();
    // first is limited before count, so that length - first cannot be negative. On "hello", Mid(3,
    // 10) becomes position 3 and count 2, giving "lo".
    first = std::clamp(first, 0, length);
    count = std::clamp(count, 0, length - first);
    return CStringT(m_pszData + first, count);
}

template <typename T> CStringT<T> CStringT<T>::Left(int count) const
{
    return CStringT(m_pszData, std::clamp(count, 0, GetLength()));
}

template <typename T> CStringT<T> CStringT<T>::Right(int count) const
{
    // Limited first, so that the start below cannot fall before the text.
    count = std::clamp(count, 0, GetLength());
    return CStringT(m_pszData + GetLength() - count, count);
}

template <typename T> CStringT<T>& CStringT<T>::MakeUpper()
{
    if (!IsEmpty())
        Traits<T>::Upper(m_pszData, GetLength());
    return *this;
}

template <typename T> CStringT<T>& CStringT<T>::MakeLower()
{
    if (!IsEmpty())
        Traits<T>::Lower(m_pszData, GetLength());
    return *this;
}

template <typename T> int CStringT<T>::Replace(XCHAR oldChar, XCHAR newChar)
{
    int count = 0;
    const T* end = m_pszData + GetLength();
    // Replaces in place. The shared empty text has no characters, so the callback never writes to
    // it.
    SkipWhile(static_cast<const T*>(m_pszData), end,
              [&](const T* q, int n)
              {
                  if (n == 1 && *q == oldChar)
                  {
                      *const_cast<T*>(q) = newChar;
                      ++count;
                  }
                  return true;
              });
    return count;
}

template <typename T> int CStringT<T>::Replace(PCXSTR oldText, PCXSTR newText)
{
    const int oldLength = SafeLength(oldText);
    // An empty search text would match everywhere without moving on.
    if (oldLength == 0 || IsEmpty())
        return 0;
    const int newLength = SafeLength(newText);
    // Built apart from the original, so the inserted text is not searched again and newText may
    // point into this string. Replacing "aa" by "b" in "aaa" matches once, then copies the last a:
    // "ba", count 1.
    CStringT result;
    int count = 0;
    const T* p = m_pszData;
    const T* end = m_pszData + GetLength();
    while (p < end)
    {
        if (end - p >= oldLength && std::equal(oldText, oldText + oldLength, p))
        {
            // A null newText has length 0, so the matches are simply removed.
            result.Append(newText, newLength);
            p += oldLength;
            ++count;
        }
        else
        {
            const int n = Traits<T>::Units(p, end);
            result.Append(p, n);
            p += n;
        }
    }
    // Without a match the string keeps its block, and pointers into it remain valid.
    if (count > 0)
        *this = std::move(result);
    return count;
}

template <typename T> int CStringT<T>::Insert(int index, XCHAR ch)
{
    return Insert(index, CStringT(ch, 1));
}

template <typename T> int CStringT<T>::Insert(int index, PCXSTR text)
{
    const int length = GetLength();
    // A position past the end appends; a negative one inserts at the front.
    index = std::clamp(index, 0, length);
    // Text that points into this string is copied before the string is replaced.
    const CStringT piece(text);
    if (piece.IsEmpty())
        return length;
    *this = Concat(m_pszData, index, piece.m_pszData, piece.GetLength()) + (m_pszData + index);
    return GetLength();
}

template <typename T> int CStringT<T>::Delete(int index, int count)
{
    const int length = GetLength();
    index = std::max(index, 0);
    if (count <= 0 || index >= length)
        return length;
    // Too large a count means up to the end, which TrimRightOf relies on.
    count = std::min(count, length - index);
    // A left-to-right copy suits this overlap, as the target lies before the source. Deleting 2 at
    // position 1 of "abcdef" moves "def" down to give "adef".
    std::copy(m_pszData + index + count, m_pszData + length, m_pszData + index);
    SetLength(length - count);
    return GetLength();
}

template <typename T> CStringT<T>& CStringT<T>::Trim()
{
    // The right end goes first, so that the left trim has less text to move down.
    return TrimRight().TrimLeft();
}
template <typename T> CStringT<T>& CStringT<T>::Trim(XCHAR target)
{
    return TrimRight(target).TrimLeft(target);
}
template <typename T> CStringT<T>& CStringT<T>::Trim(PCXSTR targets)
{
    return TrimRight(targets).TrimLeft(targets);
}

namespace
{
template <typename T, typename P> void TrimLeftOf(CStringT<T>& s, P pred)
{
    const T* begin = s.GetString();
    const T* p = SkipWhile(begin, begin + s.GetLength(), pred);
    // With nothing to cut, the string is not touched.
    if (p != begin)
        s.Delete(0, static_cast<int>(p - begin));
}
template <typename T, typename P> void TrimRightOf(CStringT<T>& s, P pred)
{
    const T* begin = s.GetString();
    const T* p = TrimmedEnd(begin, begin + s.GetLength(), pred);
    if (p != begin + s.GetLength())
        s.Delete(static_cast<int>(p - begin), s.GetLength());
}
} // namespace

template <typename T> CStringT<T>& CStringT<T>::TrimLeft()
{
    TrimLeftOf(*this, SpacePredicate<T>());
    return *this;
}
template <typename T> CStringT<T>& CStringT<T>::TrimLeft(XCHAR target)
{
    TrimLeftOf(*this, CharPredicate(target));
    return *this;
}
template <typename T> CStringT<T>& CStringT<T>::TrimLeft(PCXSTR targets)
{
    TrimLeftOf(*this, SetPredicate(targets));
    return *this;
}
template <typename T> CStringT<T>& CStringT<T>::TrimRight()
{
    TrimRightOf(*this, SpacePredicate<T>());
    return *this;
}
template <typename T> CStringT<T>& CStringT<T>::TrimRight(XCHAR target)
{
    TrimRightOf(*this, CharPredicate(target));
    return *this;
}
template <typename T> CStringT<T>& CStringT<T>::TrimRight(PCXSTR targets)
{
    TrimRightOf(*this, SetPredicate(targets));
    return *this;
}

// Formats into a separate string because the arguments, or the format itself, may point into this
// one, as when a string is formatted into itself. If formatting throws, the old text remains.
template <typename T> void CStringT<T>::FormatV(PCXSTR format, va_list args)
{
    CStringT result;
    result.FormatFresh(format, args);
    *this = std::move(result);
}

// Expects an empty string: a result of length 0 returns without clearing anything.
template <typename T> void CStringT<T>::FormatFresh(PCXSTR format, va_list args)
{
    if (format == nullptr)
        AfxThrowInvalidArgException();
    va_list measure;
    // Measuring uses up an argument list, so it works on a copy and leaves args for the real pass.
    va_copy(measure, args);
    const int length = Traits<T>::FormatLength(format, measure);
    va_end(measure);
    if (length < 0)
        AfxThrowInvalidArgException();
    if (length == 0)
        return;
    Reserve(length, false);
    // The measured length excludes the terminator, hence one more.
    Traits<T>::FormatTo(m_pszData, static_cast<size_t>(length) + 1, format, args);
    SetLength(length);
}

template <typename T> void CStringT<T>::FormatArgs(PCXSTR format, ...)
{
    va_list args;
    va_start(args, format);
    try
    {
        FormatV(format, args);
    }
    catch (...)
    {
        va_end(args);
        throw;
    }
    va_end(args);
}

// Searches the current resource module and then the extension chain. If nothing is found, the
// string keeps its text.
template <typename T> BOOL CStringT<T>::LoadString(UINT id)
{
    std::wstring text;
    if (!AfxImpl::LoadChainString(id, text))
        return FALSE;
    if constexpr (std::is_same_v<T, wchar_t>)
        Assign(text.data(), static_cast<int>(text.size()));
    else
        AssignOther(text.data(), static_cast<int>(text.size()));
    return TRUE;
}

// Looks in the given module only. text points into that module's resource data and is copied at
// once, so the string does not depend on the module staying loaded.
template <typename T> BOOL CStringT<T>::LoadString(HINSTANCE instance, UINT id)
{
    const wchar_t* text = nullptr;
    int length = 0;
    if (instance == nullptr || !AfxImpl::FindStringResource(instance, id, text, length))
        return FALSE;
    if constexpr (std::is_same_v<T, wchar_t>)
        Assign(text, length);
    else
        AssignOther(text, length);
    return TRUE;
}

// The existing text is kept and minLength does not count the terminator. The pointer holds until
// the string next reallocates; after writing, the caller sets the new length with ReleaseBuffer.
template <typename T> typename CStringT<T>::PXSTR CStringT<T>::GetBuffer(int minLength)
{
    if (minLength < 0)
        AfxThrowInvalidArgException();
    // An empty request still gets a buffer of its own, so that writing its terminator is safe.
    Reserve(std::max({minLength, GetLength(), 1}), true);
    return m_pszData;
}

template <typename T> typename CStringT<T>::PXSTR CStringT<T>::GetBufferSetLength(int length)
{
    GetBuffer(length);
    // Units beyond the old text have no defined content until the caller fills them.
    SetLength(length);
    return m_pszData;
}

template <typename T> void CStringT<T>::ReleaseBuffer(int newLength)
{
    const int capacity = GetAllocLength();
    // -1 means up to the first zero. The search stops at the capacity, so a buffer filled without
    // a terminator gets its full capacity as length.
    if (newLength == -1)
        newLength = static_cast<int>(std::find(m_pszData, m_pszData + capacity, T(0)) - m_pszData);
    if (newLength < 0 || newLength > capacity)
        AfxThrowInvalidArgException();
    SetLength(newLength);
}

// The members are defined here and not in a header, so both widths are instantiated for the other
// files to link against.
template class CStringT<wchar_t>;
template class CStringT<char>;
