// Whole text files and INI values of KqMfc::Fun.
#include "KqBaseCls/files/KqMfcFunFiles.h"

#include "KqBaseCls/memory/KqRegisteredInternal.h"
#include "KqBaseCls/text/KqMfcFunText.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

constexpr const char* kTag = ".\\KqBaseCls\\KqMfcFun";
constexpr unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
constexpr unsigned char kUtf16LeMark[] = {0xFF, 0xFE};
constexpr unsigned char kUtf16BeMark[] = {0xFE, 0xFF};
constexpr unsigned char kUtf32BeMark[] = {0x00, 0x00, 0xFE, 0xFF};
constexpr int kIniValueCapacity = 1000;
constexpr const wchar_t* kIniMissing = L"error";

enum class Encoding
{
    Ansi,
    Utf8,
    Utf16Le,
    Utf16Be,
    Utf32Be
};

// One byte-order mark: its bytes and what follows it.
struct Mark
{
    const unsigned char* bytes;
    std::size_t size;
    Encoding encoding;
};

// The marks that File2CStringMore knows, longest first where one begins another.
constexpr Mark kMarks[] = {
    {kUtf32BeMark, sizeof kUtf32BeMark, Encoding::Utf32Be},
    {kUtf8Mark, sizeof kUtf8Mark, Encoding::Utf8},
    {kUtf16LeMark, sizeof kUtf16LeMark, Encoding::Utf16Le},
    {kUtf16BeMark, sizeof kUtf16BeMark, Encoding::Utf16Be},
};

bool StartsWith(const std::vector<unsigned char>& bytes, const unsigned char* mark, std::size_t size)
{
    return bytes.size() >= size && std::memcmp(bytes.data(), mark, size) == 0;
}

// Reads the whole file, shared for reading and writing. false when it is no file or cannot be read.
bool ReadWholeFile(const CString& path, std::vector<unsigned char>& bytes)
{
    if (!KqMfc::Fun::CheckFile(path))
        return false;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return false;
    try
    {
        const ULONGLONG length = file.GetLength();
        bytes.resize(static_cast<std::size_t>(length));
        std::size_t done = 0;
        while (done < bytes.size())
        {
            const UINT read = file.Read(bytes.data() + done, static_cast<UINT>(bytes.size() - done));
            if (read == 0)
                break;
            done += read;
        }
        bytes.resize(done);
    }
    catch (CException* error)
    {
        error->Delete();
        return false;
    }
    return true;
}

// UTF-16LE text from the bytes after a mark; an odd last byte is not part of any character.
CString FromUtf16Le(const unsigned char* data, std::size_t size)
{
    const std::size_t units = size / sizeof(wchar_t);
    CString text;
    if (units > 0)
    {
        std::vector<wchar_t> chars(units);
        std::memcpy(chars.data(), data, units * sizeof(wchar_t));
        text = CString(chars.data(), static_cast<int>(units));
    }
    return text;
}

// UTF-16 in big-endian order; an odd last byte is dropped.
CString FromUtf16Be(const unsigned char* data, std::size_t size)
{
    constexpr int kByteBits = 8;
    std::vector<wchar_t> chars;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        chars.push_back(static_cast<wchar_t>((data[i] << kByteBits) | data[i + 1]));
    return chars.empty() ? CString() : CString(chars.data(), static_cast<int>(chars.size()));
}

// UTF-32 in big-endian order; a value that is no Unicode scalar becomes U+FFFD, a cut last unit is dropped.
CString FromUtf32Be(const unsigned char* data, std::size_t size)
{
    constexpr std::uint32_t kReplacement = 0xFFFD, kMaxScalar = 0x10FFFF, kSurrogateFirst = 0xD800,
                            kSurrogateLast = 0xDFFF, kPlaneSize = 0x10000, kHighBase = 0xD800,
                            kLowBase = 0xDC00;
    constexpr int kTenBits = 10;
    constexpr std::uint32_t kTenBitMask = 0x3FF;
    std::vector<wchar_t> chars;
    for (std::size_t i = 0; i + 3 < size; i += 4)
    {
        std::uint32_t value = (std::uint32_t{data[i]} << 24) | (std::uint32_t{data[i + 1]} << 16) |
                              (std::uint32_t{data[i + 2]} << 8) | data[i + 3];
        if (value > kMaxScalar || (value >= kSurrogateFirst && value <= kSurrogateLast))
            value = kReplacement;
        if (value < kPlaneSize)
            chars.push_back(static_cast<wchar_t>(value));
        else
        {
            value -= kPlaneSize;
            chars.push_back(static_cast<wchar_t>(kHighBase + (value >> kTenBits)));
            chars.push_back(static_cast<wchar_t>(kLowBase + (value & kTenBitMask)));
        }
    }
    return chars.empty() ? CString() : CString(chars.data(), static_cast<int>(chars.size()));
}

CString FromAnsi(const unsigned char* data, std::size_t size)
{
    std::vector<char> narrow(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size);
    narrow.push_back(0);
    KqRegistered::CArrayGuard<wchar_t> wide(KqMfc::Fun::KQ_A2T(narrow.data()), kTag);
    return CString(wide.Get());
}

CString FromUtf8(const unsigned char* data, std::size_t size)
{
    const std::size_t length = strnlen(reinterpret_cast<const char*>(data), size);
    if (length == 0)
        return CString();
    const int units = MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(data),
                                          static_cast<int>(length), nullptr, 0);
    if (units <= 0)
        return CString();
    std::vector<wchar_t> chars(static_cast<std::size_t>(units));
    MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(data), static_cast<int>(length),
                        chars.data(), units);
    return CString(chars.data(), units);
}

// Whether the bytes up to the first zero are UTF-8 of one to three bytes a character.
bool LooksLikeUtf8(const unsigned char* data, std::size_t size)
{
    constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
    constexpr unsigned char kTwoByteMask = 0xE0, kTwoByte = 0xC0;
    constexpr unsigned char kThreeByteMask = 0xF0, kThreeByte = 0xE0;
    const std::size_t end = strnlen(reinterpret_cast<const char*>(data), size);
    std::size_t i = 0;
    while (i < end)
    {
        const unsigned char lead = data[i];
        std::size_t following = 0;
        if (lead < kContinuation)
            following = 0;
        else if ((lead & kTwoByteMask) == kTwoByte)
            following = 1;
        else if ((lead & kThreeByteMask) == kThreeByte)
            following = 2;
        else
            return false;
        if (i + following >= end && following > 0)
            return false;
        for (std::size_t k = 1; k <= following; ++k)
            if ((data[i + k] & kContinuationMask) != kContinuation)
                return false;
        i += following + 1;
    }
    return true;
}

// Writes the text in the ANSI code page to an open file.
void WriteAnsi(CFile& file, const CString& text)
{
    KqRegistered::CArrayGuard<char> narrow(KqMfc::Fun::KQ_T2A(text), kTag);
    const std::size_t length = std::strlen(narrow.Get());
    if (length > 0)
        file.Write(narrow.Get(), static_cast<UINT>(length));
}

} // namespace

namespace KqMfc::Fun
{

int SaveFileContent(const CString& path, const CString& content)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return FALSE;
    WriteAnsi(file, content);
    file.Close();
    return TRUE;
}

int AppendCString2File(const CString& path, const CString& text)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeBinary))
        return FALSE;
    file.SeekToEnd();
    WriteAnsi(file, text);
    file.Close();
    return TRUE;
}

int File2CString(const CString& path, CString& text)
{
    text.Empty();
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, bytes))
        return FALSE;
    if (StartsWith(bytes, kUtf16LeMark, sizeof kUtf16LeMark))
        text = FromUtf16Le(bytes.data() + sizeof kUtf16LeMark, bytes.size() - sizeof kUtf16LeMark);
    else if (!bytes.empty())
        text = FromAnsi(bytes.data(), bytes.size());
    return TRUE;
}

int File2CStringMore(const CString& path, CString& text)
{
    text.Empty();
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, bytes))
        return FALSE;
    if (bytes.empty())
        return TRUE;
    std::size_t skip = 0;
    bool marked = false;
    Encoding encoding = Encoding::Ansi;
    for (const Mark& mark : kMarks)
    {
        if (StartsWith(bytes, mark.bytes, mark.size))
        {
            skip = mark.size;
            encoding = mark.encoding;
            marked = true;
            break;
        }
    }
    const unsigned char* data = bytes.data() + skip;
    const std::size_t size = bytes.size() - skip;
    if (!marked)
        encoding = LooksLikeUtf8(data, size) ? Encoding::Utf8 : Encoding::Ansi;
    switch (encoding)
    {
    case Encoding::Utf8:
        text = FromUtf8(data, size);
        break;
    case Encoding::Utf16Le:
        text = FromUtf16Le(data, size);
        break;
    case Encoding::Utf16Be:
        text = FromUtf16Be(data, size);
        break;
    case Encoding::Utf32Be:
        text = FromUtf32Be(data, size);
        break;
    case Encoding::Ansi:
        text = FromAnsi(data, size);
        break;
    }
    return TRUE;
}

int ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file)
{
    if (!CheckFile(file))
        return FALSE;
    wchar_t buffer[kIniValueCapacity] = {};
    GetPrivateProfileStringW(section, key, kIniMissing, buffer, kIniValueCapacity, file);
    value = buffer;
    return value == kIniMissing ? FALSE : TRUE;
}

int WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& file)
{
    if (!CheckFile(file))
        return FALSE;
    return WritePrivateProfileStringW(section, key, value, file) ? TRUE : FALSE;
}

} // namespace KqMfc::Fun
