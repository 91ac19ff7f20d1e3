#include "KqCommonText.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace
{
const wchar_t kRootSign[] = L"\u221A";
const wchar_t kRootName[] = L"sqrt";
const wchar_t kLineSeparator[] = L"\n";
const wchar_t kBlank = L' ';
const wchar_t kOverbar = L'_';

struct BracketPair
{
    wchar_t open;
    wchar_t close;
};
const BracketPair kBrackets[] = {{L'(', L')'}, {L'[', L']'}, {L'{', L'}'}};

bool IsWordChar(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_' ||
           c == L'.';
}

/// Whether the occurrence at [f, f + length) of text stands as a whole word, its left neighbour being
/// `before` (0 at the start of the text).
bool IsWholeWord(wchar_t before, const CString& text, int end)
{
    return !(before && IsWordChar(before)) && !(end < text.GetLength() && IsWordChar(text[end]));
}

/// The pieces of Split in order (for an empty separator the whole text).
std::vector<CString> Pieces(const CString& text, const CString& sep)
{
    std::vector<CString> pieces;
    if (sep.IsEmpty())
    {
        pieces.push_back(text);
        return pieces;
    }
    int start = 0;
    for (int p = text.Find(sep, start); p >= 0; p = text.Find(sep, start))
    {
        pieces.push_back(text.Mid(start, p - start));
        start = p + sep.GetLength();
    }
    pieces.push_back(text.Mid(start));
    return pieces;
}
} // namespace

namespace kqcommon
{
int Split(const CString& text, const CString& sep, CStringArray& out)
{
    if (text.IsEmpty())
        return 0;
    for (const CString& piece : Pieces(text, sep))
        out.Add(piece);
    return 1;
}

int Split(const CString& text, const CString& sep1, const CString& sep2, CStringArray& keys,
          CStringArray& values)
{
    if (text.IsEmpty())
        return 1;
    std::vector<CString> items = Pieces(text, sep1);
    if (items.back().IsEmpty())
        items.pop_back();
    std::vector<std::pair<CString, CString>> pairs;
    for (const CString& item : items)
    {
        const std::vector<CString> parts = item.IsEmpty() ? std::vector<CString>() : Pieces(item, sep2);
        if (parts.size() != 2 || sep2.IsEmpty())
        {
            keys.RemoveAll();
            values.RemoveAll();
            return 0;
        }
        pairs.emplace_back(parts[0], parts[1]);
    }
    for (const auto& [key, value] : pairs)
    {
        keys.Add(key);
        values.Add(value);
    }
    return 1;
}

int SplitByBlank(const CString& text, CStringArray& out)
{
    CString rest = text;
    rest.TrimLeft();
    if (rest.IsEmpty())
        return 0;
    const int length = text.GetLength();
    for (int i = 0; i < length;)
    {
        while (i < length && text[i] == kBlank)
            ++i;
        const int start = i;
        while (i < length && text[i] != kBlank)
            ++i;
        if (i > start)
            out.Add(text.Mid(start, i - start));
    }
    return 1;
}

int SplitRegularFormat(const CString& text, const CString& sep, CStringArray& out)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
    {
        out.Add(CString());
        return 1;
    }
    std::vector<CString> pieces = Pieces(trimmed, sep);
    if (pieces.back().IsEmpty())
        pieces.pop_back();
    for (const CString& piece : pieces)
        out.Add(piece);
    return 1;
}

CString Combine(const CString& sep1, const CString& sep2, const CStringArray& keys,
                const CStringArray& values, int trailing)
{
    CString result;
    const INT_PTR count = keys.GetSize() < values.GetSize() ? keys.GetSize() : values.GetSize();
    for (INT_PTR i = 0; i < count; ++i)
    {
        if (i > 0)
            result += sep1;
        result += keys[i] + sep2 + values[i];
    }
    if (!result.IsEmpty() && trailing)
        result += sep1;
    return result;
}

int LookUpStringArray(const CStringArray& arr, const CString& s)
{
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    {
        if (arr[i] == s)
            return static_cast<int>(i);
    }
    return -1;
}

void Reverse(CStringArray& arr)
{
    const INT_PTR n = arr.GetSize();
    for (INT_PTR i = 0; i < n / 2; ++i)
    {
        const CString held = arr[i];
        arr[i] = arr[n - 1 - i];
        arr[n - 1 - i] = held;
    }
}

void Reverse(CUIntArray& arr)
{
    const INT_PTR n = arr.GetSize();
    for (INT_PTR i = 0; i < n / 2; ++i)
    {
        const UINT held = arr[i];
        arr[i] = arr[n - 1 - i];
        arr[n - 1 - i] = held;
    }
}

int Find(const CUIntArray& arr, int value)
{
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    {
        if (arr[i] == static_cast<UINT>(value))
            return static_cast<int>(i);
    }
    return -1;
}

void TraceStringArray(CStringArray&) {}

void Replace(CString& text, const CString& from, const CString& to)
{
    if (from.IsEmpty())
        return;
    CString result;
    int pos = 0;
    for (int f = text.Find(from, pos); f >= 0; f = text.Find(from, pos))
    {
        result += text.Mid(pos, f - pos);
        // The left neighbour is what the result holds so far: an earlier replacement counts.
        const wchar_t before = result.IsEmpty() ? 0 : result[result.GetLength() - 1];
        if (IsWholeWord(before, text, f + from.GetLength()))
        {
            result += to;
            pos = f + from.GetLength();
        }
        else
        {
            result += text[f];
            pos = f + 1;
        }
    }
    text = result + text.Mid(pos);
}

int Find(const CString& text, const CString& word)
{
    if (word.IsEmpty())
        return 0;
    for (int f = text.Find(word, 0); f >= 0; f = text.Find(word, f + 1))
    {
        if (IsWholeWord(f > 0 ? text[f - 1] : 0, text, f + word.GetLength()))
            return 1;
    }
    return 0;
}

CString AllocStr(int n, CString unit)
{
    CString result;
    for (int i = 0; i < n; ++i)
        result += unit;
    return result;
}

CString ReplaceStrTo(CString s, int from, int to, wchar_t ch)
{
    for (int i = from < 0 ? 0 : from; i <= to && i < s.GetLength(); ++i)
        s.SetAt(i, ch);
    return s;
}

int GetMatchBlankPos(CString s, int pos)
{
    if (pos < 0 || pos >= s.GetLength())
        return -1;
    const wchar_t open = s[pos];
    wchar_t close = open;
    for (const BracketPair& pair : kBrackets)
    {
        if (pair.open == open)
            close = pair.close;
    }
    int depth = 1;
    for (int i = pos + 1; i < s.GetLength(); ++i)
    {
        if (s[i] == close)
        {
            if (--depth == 0)
                return i;
        }
        else if (s[i] == open)
        {
            ++depth;
        }
    }
    return -1;
}

CString ChangeSqrtSym(CString text)
{
    text.Replace(kRootName, kRootSign);
    std::vector<CString> lines = Pieces(text, kLineSeparator);
    CString result;
    for (size_t n = 0; n < lines.size(); ++n)
    {
        const CString& line = lines[n];
        CString overbar;
        for (int pos = line.Find(kRootSign); pos >= 0;)
        {
            const int open = line.Find(L'(', pos);
            if (open < 0)
                break;
            const int close = GetMatchBlankPos(line, open);
            if (close < 0)
                return text; // a root whose bracket is never closed
            if (overbar.IsEmpty())
                overbar = AllocStr(line.GetLength(), CString(kBlank));
            overbar = ReplaceStrTo(overbar, open, close, kOverbar);
            pos = line.Find(kRootSign, close);
        }
        if (n > 0)
            result += kLineSeparator;
        if (!overbar.IsEmpty())
            result += overbar + kLineSeparator;
        result += line;
    }
    return result;
}

int find(const std::wstring& s, const std::wstring& sub, int start)
{
    if (start < 0)
        start = 0;
    const size_t found = s.find(sub, static_cast<size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int find(const std::wstring& s, const CString& sub, int start)
{
    return find(s, std::wstring(static_cast<const wchar_t*>(sub), static_cast<size_t>(sub.GetLength())),
                start);
}

void replace(std::wstring& s, const std::wstring& from, const std::wstring& to)
{
    if (from.empty())
        return;
    std::wstring result;
    size_t pos = 0;
    for (size_t f = s.find(from); f != std::wstring::npos; f = s.find(from, pos))
    {
        result.append(s, pos, f - pos);
        result += to;
        pos = f + from.size();
    }
    if (pos == 0)
        return;
    result.append(s, pos, std::wstring::npos);
    s.swap(result);
}

void replace(std::wstring& s, const CString& from, const CString& to)
{
    replace(s, std::wstring(static_cast<const wchar_t*>(from), static_cast<size_t>(from.GetLength())),
            std::wstring(static_cast<const wchar_t*>(to), static_cast<size_t>(to.GetLength())));
}

// The run time's own formatters: in its wide formats %s is wide text, as callers of this library expect.
void format(std::wstring& out, const wchar_t* fmt, ...)
{
    out.clear();
    if (!fmt)
        return;
    va_list args;
    va_start(args, fmt);
    va_list measure;
    va_copy(measure, args);
    const int length = _vscwprintf(fmt, measure);
    va_end(measure);
    if (length > 0)
    {
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        if (_vsnwprintf(text.data(), text.size(), fmt, args) == length)
            out.assign(text.data(), static_cast<size_t>(length));
    }
    va_end(args);
}

void format_A(std::string& out, const char* fmt, ...)
{
    out.clear();
    if (!fmt)
        return;
    va_list args;
    va_start(args, fmt);
    va_list measure;
    va_copy(measure, args);
    const int length = _vscprintf(fmt, measure);
    va_end(measure);
    if (length > 0)
    {
        std::string text(static_cast<size_t>(length) + 1, '\0');
        if (_vsnprintf(text.data(), text.size(), fmt, args) == length)
            out.assign(text.data(), static_cast<size_t>(length));
    }
    va_end(args);
}
} // namespace kqcommon
