// The framework's string classes: CStringW (CString in this Unicode build) and CStringA.
#pragma once
#include "afxver_.h"
#include <type_traits>
#include <utility>

template <typename BaseType> class CStringT;
typedef CStringT<wchar_t> CStringW;
typedef CStringT<char> CStringA;
typedef CStringW CString;

namespace AfxStringDetail
{
template <typename T> struct IsStringObject : std::false_type
{
};
template <typename T> struct IsStringObject<CStringT<T>> : std::true_type
{
};

/// A formatting argument as the C formatter must see it: a string object becomes its text pointer,
/// anything else passes unchanged (arrays decay to pointers).
template <typename A>
requires(!IsStringObject<std::remove_cvref_t<A>>::value) inline std::decay_t<const A> FormatArg(
    const A& value)
{
    return value;
}
template <typename T> inline const T* FormatArg(const CStringT<T>& value)
{
    return value.GetString();
}

template <typename... A> constexpr bool FormattableArgs()
{
    return (std::is_trivially_copyable_v<decltype(FormatArg(std::declval<const A&>()))> && ...);
}
} // namespace AfxStringDetail

/// A counted, zero-terminated string of wide (CStringW) or narrow (CStringA) characters. The object is
/// exactly one pointer to its characters, so it converts to a C string for free and may be moved
/// bytewise. Format takes string objects as arguments; any other C variable argument list (swprintf and
/// the like) must be given GetString(), since an object passed there arrives as the address of a hidden
/// copy. Narrow text is in the ANSI code page:
/// construction from the other width converts through it, and searches step over double-byte
/// characters whole. Lengths and positions count characters of the base type (bytes for CStringA).
/// Allocation failure throws CMemoryException*; an impossible request (a negative length or an invalid
/// format) throws CInvalidArgException*.
template <typename BaseType> class CStringT
{
public:
    typedef BaseType XCHAR;
    typedef BaseType* PXSTR;
    typedef const BaseType* PCXSTR;
    typedef std::conditional_t<std::is_same_v<BaseType, wchar_t>, char, wchar_t> YCHAR;
    typedef YCHAR* PYSTR;
    typedef const YCHAR* PCYSTR;

    CStringT() noexcept;
    CStringT(const CStringT& other);
    CStringT(CStringT&& other) noexcept;
    /// A null pointer gives an empty string; a resource identifier made with MAKEINTRESOURCE loads that
    /// string from the resource chain.
    CStringT(PCXSTR text);
    /// Converts through the ANSI code page (or from it); MAKEINTRESOURCE identifiers load as above.
    CStringT(PCYSTR text);
    CStringT(PCXSTR text, int length);
    CStringT(PCYSTR text, int length);
    explicit CStringT(const CStringT<YCHAR>& other);
    explicit CStringT(XCHAR ch, int repeat = 1);
    ~CStringT();

    CStringT& operator=(const CStringT& other);
    CStringT& operator=(CStringT&& other) noexcept;
    CStringT& operator=(PCXSTR text);
    CStringT& operator=(PCYSTR text);
    CStringT& operator=(const CStringT<YCHAR>& other);
    CStringT& operator=(XCHAR ch);

    CStringT& operator+=(const CStringT& other);
    CStringT& operator+=(PCXSTR text);
    CStringT& operator+=(PCYSTR text);
    CStringT& operator+=(XCHAR ch);

    int GetLength() const noexcept { return Header()->length; }
    bool IsEmpty() const noexcept { return GetLength() == 0; }
    void Empty() noexcept;
    PCXSTR GetString() const noexcept { return m_pszData; }
    operator PCXSTR() const noexcept { return m_pszData; }

    /// Throws CInvalidArgException* for a position outside 0..GetLength()-1.
    XCHAR GetAt(int index) const;
    XCHAR operator[](int index) const { return GetAt(index); }
    void SetAt(int index, XCHAR ch);

    void Append(PCXSTR text);
    void Append(PCXSTR text, int length);
    void Append(const CStringT& other) { Append(other.GetString(), other.GetLength()); }

    /// Ordinal comparisons: below zero, zero or above zero. CompareNoCase folds only the letters A-Z.
    int Compare(PCXSTR text) const;
    int CompareNoCase(PCXSTR text) const;

    /// Positions are character indexes; -1 when absent or when start is outside 0..GetLength().
    int Find(XCHAR ch, int start = 0) const;
    int Find(PCXSTR sub, int start = 0) const;
    int ReverseFind(XCHAR ch) const;
    int FindOneOf(PCXSTR charSet) const;

    /// Out-of-range positions and counts are clamped to the string.
    CStringT Mid(int first) const;
    CStringT Mid(int first, int count) const;
    CStringT Left(int count) const;
    CStringT Right(int count) const;

    CStringT& MakeUpper();
    CStringT& MakeLower();
    /// The number of replacements; an empty or null old text replaces nothing.
    int Replace(XCHAR oldChar, XCHAR newChar);
    int Replace(PCXSTR oldText, PCXSTR newText);
    /// Returns the new length.
    int Insert(int index, XCHAR ch);
    int Insert(int index, PCXSTR text);
    int Delete(int index, int count = 1);

    /// Without an argument these remove white space.
    CStringT& Trim();
    CStringT& Trim(XCHAR target);
    CStringT& Trim(PCXSTR targets);
    CStringT& TrimLeft();
    CStringT& TrimLeft(XCHAR target);
    CStringT& TrimLeft(PCXSTR targets);
    CStringT& TrimRight();
    CStringT& TrimRight(XCHAR target);
    CStringT& TrimRight(PCXSTR targets);

    /// printf-style formatting by the C run time: in CStringW %s takes wide text and %S narrow text; in
    /// CStringA the other way round. String objects may be passed directly: they are handed on as their
    /// text pointers. Text of the other width is converted by the C run time's locale (setlocale), not the
    /// ANSI code page: in the default "C" locale only ASCII converts, and in CStringA text that does not
    /// convert throws CInvalidArgException*.
    template <typename... A> void Format(PCXSTR format, const A&... args)
    {
        static_assert(AfxStringDetail::FormattableArgs<A...>(), "a formatting argument is not a C value");
        FormatArgs(format, AfxStringDetail::FormatArg(args)...);
    }
    /// The format is the string resource formatId; an absent resource gives an empty string.
    template <typename... A> void Format(UINT formatId, const A&... args)
    {
        CStringT format;
        format.LoadString(formatId);
        Format(format.GetString(), args...);
    }
    void FormatV(PCXSTR format, va_list args);

    /// Loads a string resource, looked up along the resource chain (or in one module). FALSE, with the
    /// string unchanged, when it is absent.
    BOOL LoadString(UINT id);
    BOOL LoadString(HINSTANCE instance, UINT id);

    /// Room for at least minLength characters and a terminating zero; write, then ReleaseBuffer.
    PXSTR GetBuffer(int minLength);
    PXSTR GetBuffer() { return GetBuffer(0); }
    PXSTR GetBufferSetLength(int length);
    /// Ends direct writing: the length is newLength, or up to the first zero when -1.
    void ReleaseBuffer(int newLength = -1);
    int GetAllocLength() const noexcept { return Header()->capacity; }

    friend CStringT operator+(const CStringT& a, const CStringT& b)
    {
        return Concat(a.m_pszData, a.GetLength(), b.m_pszData, b.GetLength());
    }
    friend CStringT operator+(const CStringT& a, PCXSTR b)
    {
        return Concat(a.m_pszData, a.GetLength(), b, SafeLength(b));
    }
    friend CStringT operator+(PCXSTR a, const CStringT& b)
    {
        return Concat(a, SafeLength(a), b.m_pszData, b.GetLength());
    }
    friend CStringT operator+(const CStringT& a, XCHAR b)
    {
        return Concat(a.m_pszData, a.GetLength(), &b, 1);
    }
    friend CStringT operator+(XCHAR a, const CStringT& b)
    {
        return Concat(&a, 1, b.m_pszData, b.GetLength());
    }

    friend bool operator==(const CStringT& a, const CStringT& b) { return a.Compare(b) == 0; }
    friend bool operator==(const CStringT& a, PCXSTR b) { return a.Compare(b) == 0; }
    friend bool operator==(PCXSTR a, const CStringT& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CStringT& a, const CStringT& b) { return a.Compare(b) != 0; }
    friend bool operator!=(const CStringT& a, PCXSTR b) { return a.Compare(b) != 0; }
    friend bool operator!=(PCXSTR a, const CStringT& b) { return b.Compare(a) != 0; }
    friend bool operator<(const CStringT& a, const CStringT& b) { return a.Compare(b) < 0; }
    friend bool operator<(const CStringT& a, PCXSTR b) { return a.Compare(b) < 0; }
    friend bool operator<(PCXSTR a, const CStringT& b) { return b.Compare(a) > 0; }
    friend bool operator>(const CStringT& a, const CStringT& b) { return a.Compare(b) > 0; }
    friend bool operator>(const CStringT& a, PCXSTR b) { return a.Compare(b) > 0; }
    friend bool operator>(PCXSTR a, const CStringT& b) { return b.Compare(a) < 0; }
    friend bool operator<=(const CStringT& a, const CStringT& b) { return a.Compare(b) <= 0; }
    friend bool operator<=(const CStringT& a, PCXSTR b) { return a.Compare(b) <= 0; }
    friend bool operator<=(PCXSTR a, const CStringT& b) { return b.Compare(a) >= 0; }
    friend bool operator>=(const CStringT& a, const CStringT& b) { return a.Compare(b) >= 0; }
    friend bool operator>=(const CStringT& a, PCXSTR b) { return a.Compare(b) >= 0; }
    friend bool operator>=(PCXSTR a, const CStringT& b) { return b.Compare(a) <= 0; }

private:
    // The characters are preceded by this header in one allocation; the empty string shares one
    // read-only header with capacity 0, which is never written.
    struct Data
    {
        int length;
        int capacity;
    };

    Data* Header() const noexcept { return reinterpret_cast<Data*>(m_pszData) - 1; }
    bool IsShared() const noexcept;
    void Reserve(int capacity, bool keep);
    void SetLength(int length);
    void Assign(PCXSTR text, int length);
    void AssignOther(PCYSTR text, int length);
    // Formats into this string, which must be empty and new.
    void FormatFresh(PCXSTR format, va_list args);
    void FormatArgs(PCXSTR format, ...);
    static int SafeLength(PCXSTR text) noexcept;
    static CStringT Concat(PCXSTR a, int lengthA, PCXSTR b, int lengthB);

    PXSTR m_pszData;
};

// The framework DLL instantiates and exports both string classes. Clients declare no explicit
// instantiation: they make the inline members themselves (also unoptimised, where nothing is inlined)
// and reach the others through the import library.
#ifdef KQAFX_BUILD
extern template class AFX_CORE_API CStringT<wchar_t>;
extern template class AFX_CORE_API CStringT<char>;
#endif

static_assert(sizeof(CString) == sizeof(void*), "a string object is one pointer");
