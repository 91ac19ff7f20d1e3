/*
 * Turns an INI file into vectors, lets callers edit them in memory and writes them back as text.
 * ReadLines cuts the file into lines and, by the first mark character in each, hands them to
 * AddKeyName, SetValue, HeaderComment or KeyComment; WriteFile later replays what was stored.
 * Section k is m_vNames[k] together with m_vKeys[k], and inside a section lineOrder records how
 * entries and comments interleave, so code that adds or removes an item must update its partners
 * too. Methods that take names first look up an index with FindKey and FindValue; such an index
 * goes stale when an earlier item is deleted.
 */
#include "IniFile.h"

#include <KqBaseCls/memory/KqRegisteredInternal.h>

#include <windows.h>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <share.h>

namespace KqFile
{
namespace
{
const UINT kIniCodePage = 936;
const char kCommentMark = ';';
const char kLineEnd[] = "\r\n";
const char kKindMarks[] = ";#[=";
const int kEntryLine = 1;
const int kCommentLine = 0;
const size_t kFormattedLimit = 2048; // SetValueV: the text and its terminator

// The double-byte characters of code page 936: a lead byte 81-FE followed by a trail byte 40-FE other than
// 7F.
bool IsLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

bool IsTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

/// Length in bytes of the character that starts at i: 2 for a lead byte followed by a trail byte, else 1.
size_t CharLength(const std::string& s, size_t i)
{
    // The size test comes first so that s[i + 1] is not read beyond the text; a lead byte at the
    // very end counts as 1. Bytes 81 5B form one character, so that 5B is no '['. In 81 3D the
    // second byte is below 40, so the '=' stands alone.
    return i + 1 < s.size() && IsLeadByte(static_cast<unsigned char>(s[i])) &&
                   IsTrailByte(static_cast<unsigned char>(s[i + 1]))
               ? 2
               : 1;
}

// Works on A-Z alone and ignores the locale, so bytes above 7F come back unchanged.
char Lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Position of the first of `marks` that stands as a character of its own (not as a second byte).
size_t FindMark(const std::string& s, const char* marks)
{
    for (size_t i = 0; i < s.size(); i += CharLength(s, i))
    {
        // strchr also matches the terminator of marks, so without the '\0' test a zero byte in the
        // line would count as a mark.
        if (CharLength(s, i) == 1 && s[i] != '\0' && std::strchr(marks, s[i]))
            return i;
    }
    return std::string::npos;
}

/// Position of the last `mark` that stands as a character of its own.
size_t FindLastMark(const std::string& s, char mark)
{
    // The scan runs forward over the whole text because, going backwards, a ']' byte could not be
    // told from the second byte of a character.
    size_t found = std::string::npos;
    for (size_t i = 0; i < s.size(); i += CharLength(s, i))
    {
        if (CharLength(s, i) == 1 && s[i] == mark)
            found = i;
    }
    return found;
}

/// The path in the INI code page as a wide file name, whatever the locale of the run time.
std::wstring WidePath(const std::string& path)
{
    // The length is passed explicitly, so count leaves out a terminator; the wstring supplies its
    // own.
    const int count =
        MultiByteToWideChar(kIniCodePage, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(count), L'\0');
    MultiByteToWideChar(kIniCodePage, 0, path.data(), static_cast<int>(path.size()), wide.data(), count);
    return wide;
}

/// Closes a C file on every way out.
class CFileCloser
{
public:
    explicit CFileCloser(FILE* file) : m_file(file) {}
    ~CFileCloser()
    {
        if (m_file)
            std::fclose(m_file);
    }
    CFileCloser(const CFileCloser&) = delete;
    CFileCloser& operator=(const CFileCloser&) = delete;
    FILE* Get() const { return m_file; }
    /// Closes now and tells whether everything written reached the file.
    bool Close()
    {
        // The stream state has to be read before fclose, after which the FILE may not be touched.
        // Needs an open file.
        const bool ok = std::fflush(m_file) == 0 && !std::ferror(m_file);
        const bool closed = std::fclose(m_file) == 0;
        // Keeps the destructor from closing the file a second time.
        m_file = nullptr;
        return ok && closed;
    }

private:
    FILE* m_file;
};

/// The number printed with a one-number format, whatever its length ("%f" of 1e300 has over 300 digits).
template <class Number> std::string Printed(const char* format, Number value)
{
    // The first call only measures: 42 with "%d" gives length 2, and the second call then writes 2
    // digits plus the terminator, hence size() + 1. A formatting error yields an empty text.
    const int length = std::snprintf(nullptr, 0, format, value);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, value);
    return text;
}

/// Erases the n-th (from 0) element of `order` equal to `kind`.
void EraseNth(std::vector<int>& order, int kind, size_t n)
{
    for (auto it = order.begin(); it != order.end(); ++it)
    {
        // n counts down only on elements equal to kind, because && skips the decrement otherwise.
        // With order 1,0,1, kind 1 and n 1, the first 1 lowers n to 0, the 0 is passed over and
        // the last 1 is erased, leaving 1,0.
        if (*it == kind && n-- == 0)
        {
            order.erase(it);
            return;
        }
    }
}
} // namespace

CIniFile::CIniFile(std::string path) : m_bCaseInsensitive(true), m_strPath(std::move(path)) {}

CIniFile::~CIniFile() = default;

void CIniFile::Path(std::string path)
{
    m_strPath = std::move(path);
}

void CIniFile::SetPath(std::string path)
{
    m_strPath = std::move(path);
}

std::string CIniFile::Path() const
{
    return m_strPath;
}

void CIniFile::CaseSensitive()
{
    m_bCaseInsensitive = false;
}

void CIniFile::CaseInsensitive()
{
    m_bCaseInsensitive = true;
}

// Lowering happens in place, as it never changes a length. Second bytes in the range 41-5A look
// like A-Z but belong to another character, so they are skipped.
std::string CIniFile::CheckCase(std::string s) const
{
    if (!m_bCaseInsensitive)
        return s;
    for (size_t i = 0; i < s.size(); i += CharLength(s, i))
    {
        if (CharLength(s, i) == 1)
            s[i] = Lowered(s[i]);
    }
    return s;
}

// Equal sizes are checked first, which also keeps every index into b in range while the walk
// follows the characters of a. Double-byte characters must match exactly: 81 41 and 81 61 differ,
// although 'A' and 'a' are the same name.
bool CIniFile::SameName(const std::string& a, const std::string& b) const
{
    if (a.size() != b.size())
        return false;
    if (!m_bCaseInsensitive)
        return a == b;
    for (size_t i = 0; i < a.size();)
    {
        const size_t length = CharLength(a, i);
        if (length == 2 ? a.compare(i, 2, b, i, 2) != 0 : Lowered(a[i]) != Lowered(b[i]))
            return false;
        i += length;
    }
    return true;
}

// The bounds check shared by the methods that take a keyID: null means no such section. The
// pointer is good only until sections are added or removed, since m_vKeys may move its elements.
const CIniFile::key* CIniFile::Section(unsigned keyID) const
{
    return keyID < m_vKeys.size() ? &m_vKeys[keyID] : nullptr;
}

CIniFile::key* CIniFile::Section(unsigned keyID)
{
    return keyID < m_vKeys.size() ? &m_vKeys[keyID] : nullptr;
}

bool CIniFile::ReadFile()
{
    return ReadLines(true);
}

bool CIniFile::ReadLines(bool checkFirstByte)
{
    std::string text;
    {
        // Binary mode keeps CR bytes for the line splitting below, and the inner block closes the
        // file before parsing starts.
        CFileCloser file(_wfsopen(WidePath(m_strPath).c_str(), L"rb", _SH_DENYNO));
        if (!file.Get())
            return false;
        char buffer[16384];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file.Get())) > 0)
            text.append(buffer, got);
    }
    std::string section;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        const bool ended = end != std::string::npos;
        // A last line without LF runs to the end of the text; start then becomes size() + 1, which
        // ends the loop.
        if (!ended)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (ended && !line.empty() && line.back() == '\r')
            line.pop_back(); // CR LF is one line end
        // Takes a second CR before the LF, or the single CR that ends an unterminated last line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (checkFirstByte && !std::isprint(static_cast<unsigned char>(line[0])))
        {
            m_vInvalidLines.push_back(line);
            continue;
        }
        // The earliest mark decides the kind of line, wherever it stands. "a=b;c" is an entry with
        // the value "b;c", while "[a=b]" is a section named "a=b". A line without a mark is not
        // stored.
        const size_t mark = FindMark(line, kKindMarks);
        if (mark == std::string::npos)
            continue;
        switch (line[mark])
        {
        case '[':
        {
            // The last ']' closes the name, so "[a]b]" names the section "a]b". Without a ']'
            // after the '[' the line is ignored and the current section stays.
            const size_t close = FindLastMark(line, ']');
            if (close != std::string::npos && close > mark)
            {
                section = line.substr(mark + 1, close - mark - 1);
                AddKeyName(section);
            }
            break;
        }
        case '=':
            // Goes by name, not by index: a repeated entry overwrites the earlier value, and
            // entries under a repeated section name land in the first section of that name. An
            // entry ahead of any header creates a section with an empty name.
            SetValue(section, line.substr(0, mark), line.substr(mark + 1), true);
            break;
        default:
            // Only comments met while the document has no section at all belong to the header. The
            // mark itself is not stored, so "#note" is written back as ";note".
            if (m_vKeys.empty())
                HeaderComment(line.substr(mark + 1));
            else
                KeyComment(section, line.substr(mark + 1));
            break;
        }
    }
    return !m_vKeys.empty();
}

// Only what the vectors hold is written: blank lines, lines without a mark and refused lines do
// not come back.
bool CIniFile::WriteFile()
{
    std::string text;
    for (const std::string& comment : m_vComments)
        text += kCommentMark + comment + kLineEnd;
    // The blank line separates the header from the first section. The reader skips empty lines, so
    // repeated reading and writing does not pile them up.
    if (!m_vComments.empty())
        text += kLineEnd;
    for (size_t k = 0; k < m_vKeys.size(); ++k)
    {
        text += "[" + m_vNames[k] + "]" + kLineEnd;
        const key& body = m_vKeys[k];
        size_t entry = 0;
        size_t comment = 0;
        // Each element takes the next unused entry or comment. With entries a and b, comment c and
        // order 1,0,1, the output is a, c, b. The size checks keep both counters inside their
        // vectors.
        for (int kind : body.lineOrder)
        {
            if (kind == kEntryLine && entry < body.names.size())
            {
                text += body.names[entry] + "=" + body.values[entry] + kLineEnd;
                ++entry;
            }
            else if (kind == kCommentLine && comment < body.comments.size())
            {
                text += kCommentMark + body.comments[comment++] + kLineEnd;
            }
        }
    }
    // The whole text is built before this point because opening with "wb" empties the file at
    // once.
    CFileCloser file(_wfsopen(WidePath(m_strPath).c_str(), L"wb", _SH_DENYNO));
    if (!file.Get())
        return false;
    if (std::fwrite(text.data(), 1, text.size(), file.Get()) != text.size())
        return false;
    // Buffered data may fail to reach the file only at the flush, so the result of Close decides,
    // not that of fwrite.
    return file.Close();
}

// Names and bodies must be emptied together, since an index is used for both.
void CIniFile::Erase()
{
    m_vKeys.clear();
    m_vNames.clear();
    m_vComments.clear();
}

void CIniFile::Clear()
{
    Erase();
}

void CIniFile::Reset()
{
    Erase();
}

// A linear search, so the cost grows with the number of sections. The index found serves m_vNames
// and m_vKeys alike; callers test for a negative result before casting it to unsigned.
long CIniFile::FindKey(std::string name) const
{
    for (size_t k = 0; k < m_vNames.size(); ++k)
    {
        if (SameName(m_vNames[k], name))
            return static_cast<long>(k);
    }
    return -1;
}

// Both vectors grow by one here, which keeps name and body at the same index. Appending leaves
// existing indexes unchanged.
unsigned CIniFile::AddKeyName(std::string name)
{
    m_vNames.push_back(std::move(name));
    m_vKeys.emplace_back();
    return static_cast<unsigned>(m_vNames.size() - 1);
}

std::string CIniFile::KeyName(unsigned id) const
{
    return id < m_vNames.size() ? m_vNames[id] : "";
}

std::string CIniFile::GetKeyName(unsigned id) const
{
    return KeyName(id);
}

unsigned CIniFile::NumKeys() const
{
    return static_cast<unsigned>(m_vNames.size());
}

unsigned CIniFile::GetNumKeys() const
{
    return NumKeys();
}

// Removes the first match only, so a later section of the same name becomes the one found next.
// Indexes behind the erased section drop by one.
bool CIniFile::DeleteKey(std::string name)
{
    const long k = FindKey(name);
    if (k < 0)
        return false;
    m_vKeys.erase(m_vKeys.begin() + k);
    m_vNames.erase(m_vNames.begin() + k);
    return true;
}

long CIniFile::FindValue(unsigned keyID, std::string name) const
{
    const key* body = Section(keyID);
    if (!body)
        return -1;
    for (size_t j = 0; j < body->names.size(); ++j)
    {
        if (SameName(body->names[j], name))
            return static_cast<long>(j);
    }
    return -1;
}

unsigned CIniFile::NumValues(unsigned keyID)
{
    const key* body = Section(keyID);
    return body ? static_cast<unsigned>(body->names.size()) : 0;
}

unsigned CIniFile::GetNumValues(unsigned keyID)
{
    return NumValues(keyID);
}

// The cast waits for the sign test: -1 as unsigned would be a huge index.
unsigned CIniFile::NumValues(std::string key)
{
    const long k = FindKey(key);
    return k < 0 ? 0 : NumValues(static_cast<unsigned>(k));
}

unsigned CIniFile::GetNumValues(std::string key)
{
    return NumValues(key);
}

std::string CIniFile::ValueName(unsigned keyID, unsigned valueID) const
{
    const key* body = Section(keyID);
    return body && valueID < body->names.size() ? body->names[valueID] : "";
}

std::string CIniFile::GetValueName(unsigned keyID, unsigned valueID) const
{
    return ValueName(keyID, valueID);
}

std::string CIniFile::ValueName(std::string key, unsigned valueID) const
{
    const long k = FindKey(key);
    return k < 0 ? "" : ValueName(static_cast<unsigned>(k), valueID);
}

std::string CIniFile::GetValueName(std::string key, unsigned valueID) const
{
    return ValueName(key, valueID);
}

// Name, value and order mark go together. Entry j is the j-th 1 in lineOrder, not element j,
// because comments lie in between.
bool CIniFile::DeleteValue(std::string key, std::string name)
{
    const long k = FindKey(key);
    if (k < 0)
        return false;
    const long j = FindValue(static_cast<unsigned>(k), name);
    if (j < 0)
        return false;
    CIniFile::key& body = m_vKeys[k];
    body.names.erase(body.names.begin() + j);
    body.values.erase(body.values.begin() + j);
    EraseNth(body.lineOrder, kEntryLine, static_cast<size_t>(j));
    return true;
}

// def stands in only for an index out of range; a stored empty value is returned as empty.
std::string CIniFile::GetValue(unsigned keyID, unsigned valueID, std::string def) const
{
    const key* body = Section(keyID);
    return body && valueID < body->values.size() ? body->values[valueID] : def;
}

// def is used when the section or the entry is missing. An entry written as "name=" exists and
// yields an empty text.
std::string CIniFile::GetValueFun(std::string key, std::string name, std::string def) const
{
    const long k = FindKey(key);
    if (k < 0)
        return def;
    const long j = FindValue(static_cast<unsigned>(k), name);
    return j < 0 ? def : m_vKeys[k].values[j];
}

// def takes the same path through text as a stored value. It covers a missing entry only: "12px"
// gives 12, and an empty or non-numeric value gives 0, not def.
int CIniFile::GetValueI(std::string key, std::string name, int def) const
{
    return std::atoi(GetValueFun(key, name, Printed("%d", def)).c_str());
}

// The default is rounded on its way through the text: 0.1234567 becomes "0.123457" and returns as
// 0.123457.
double CIniFile::GetValueF(std::string key, std::string name, double def) const
{
    return std::atof(GetValueFun(key, name, Printed("%f", def)).c_str());
}

// True means a number other than 0, so "1" and "-1" are true while the word "true" converts to 0
// and gives false.
bool CIniFile::GetValueB(std::string key, std::string name, bool def) const
{
    return GetValueI(key, name, def ? 1 : 0) != 0;
}

// Each conversion in format that stores a result needs a non-null target of the matching type;
// sscanf ignores surplus pointers. "10,20" with "%d,%d" fills v1 and v2 and returns 2.
unsigned CIniFile::GetValueV(std::string key, std::string name, char* format, void* v1, void* v2, void* v3,
                             void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10, void* v11,
                             void* v12, void* v13, void* v14, void* v15, void* v16)
{
    const std::string value = GetValueFun(key, name, "");
    if (value.empty() || !format)
        return 0;
    const int scanned = std::sscanf(value.c_str(), format, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12,
                                    v13, v14, v15, v16);
    // sscanf reports input that ends before the first conversion as a negative EOF, which would
    // turn into a huge unsigned count.
    return scanned < 0 ? 0 : static_cast<unsigned>(scanned);
}

CString CIniFile::GetValue(const CString& key, const CString& name, const CString& def) const
{
    return ToCString(GetValueFun(ToStdString(key), ToStdString(name), ToStdString(def)));
}

CString CIniFile::GetValueStr(const CString& key, const CString& name, const CString& def) const
{
    return GetValue(key, name, def);
}

// The std::string arguments select the narrow overload, so this does not call itself.
int CIniFile::GetValueI(const CString& key, const CString& name, int def) const
{
    return GetValueI(ToStdString(key), ToStdString(name), def);
}

bool CIniFile::GetValueB(const CString& key, const CString& name, bool def) const
{
    return GetValueB(ToStdString(key), ToStdString(name), def);
}

double CIniFile::GetValueF(const CString& key, const CString& name, double def) const
{
    return GetValueF(ToStdString(key), ToStdString(name), def);
}

// Replaces only; it never creates, and lineOrder stays valid because no line is added.
bool CIniFile::SetValue(unsigned keyID, unsigned valueID, std::string value)
{
    key* body = Section(keyID);
    if (!body || valueID >= body->values.size())
        return false;
    body->values[valueID] = std::move(value);
    return true;
}

// In a section just created FindValue finds nothing, so the entry is appended below. With create
// false both misses return before anything is changed.
bool CIniFile::SetValue(std::string key, std::string name, std::string value, bool create)
{
    long k = FindKey(key);
    if (k < 0)
    {
        if (!create)
            return false;
        k = static_cast<long>(AddKeyName(key));
    }
    // Taken only after AddKeyName, which may move the elements of m_vKeys and leave an earlier
    // reference dangling. The qualified type name is needed because the parameter key hides it.
    CIniFile::key& body = m_vKeys[k];
    const long j = FindValue(static_cast<unsigned>(k), name);
    if (j >= 0)
    {
        body.values[j] = std::move(value);
        return true;
    }
    if (!create)
        return false;
    // The three appends belong together: names and values share an index, and WriteFile writes an
    // entry only if lineOrder has a mark for it.
    body.names.push_back(std::move(name));
    body.values.push_back(std::move(value));
    body.lineOrder.push_back(kEntryLine);
    return true;
}

bool CIniFile::SetValueI(std::string key, std::string name, int value, bool create)
{
    return SetValue(key, name, Printed("%d", value), create);
}

bool CIniFile::SetValueF(std::string key, std::string name, double value, bool create)
{
    return SetValue(key, name, Printed("%f", value), create);
}

// Stored as "1" or "0", the form that GetValueB reads back through atoi.
bool CIniFile::SetValueB(std::string key, std::string name, bool value, bool create)
{
    return SetValueI(key, name, value ? 1 : 0, create);
}

bool CIniFile::SetValueV(std::string key, std::string name, char* format, ...)
{
    if (!format)
        return false;
    char text[kFormattedLimit] = {};
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // vsnprintf returns the length the full text needs, so 2048 or more means it was cut. Such a
    // text is refused, not stored shortened; 2047 bytes still fit with the terminator.
    if (length < 0 || static_cast<size_t>(length) >= sizeof text)
        return false;
    return SetValue(key, name, std::string(text, static_cast<size_t>(length)), true);
}

bool CIniFile::SetValue(const CString& key, const CString& name, const CString& value, bool create)
{
    return SetValue(ToStdString(key), ToStdString(name), ToStdString(value), create);
}

bool CIniFile::SetValueI(const CString& key, const CString& name, int value, bool create)
{
    return SetValueI(ToStdString(key), ToStdString(name), value, create);
}

bool CIniFile::SetValueF(const CString& key, const CString& name, double value, bool create)
{
    return SetValueF(ToStdString(key), ToStdString(name), value, create);
}

bool CIniFile::SetValueB(const CString& key, const CString& name, bool value, bool create)
{
    return SetValueI(key, name, value ? 1 : 0, create);
}

void CIniFile::HeaderComment(std::string text)
{
    m_vComments.push_back(std::move(text));
}

std::string CIniFile::HeaderComment(unsigned index) const
{
    return index < m_vComments.size() ? m_vComments[index] : "";
}

unsigned CIniFile::NumHeaderComments()
{
    return static_cast<unsigned>(m_vComments.size());
}

// Header comments have no order marks, so erasing from the one vector is enough.
bool CIniFile::DeleteHeaderComment(unsigned index)
{
    if (index >= m_vComments.size())
        return false;
    m_vComments.erase(m_vComments.begin() + index);
    return true;
}

void CIniFile::DeleteHeaderComments()
{
    m_vComments.clear();
}

// The new order mark goes to the end, which places the comment after every line the section has so
// far.
bool CIniFile::KeyComment(unsigned keyID, std::string text)
{
    key* body = Section(keyID);
    if (!body)
        return false;
    body->comments.push_back(std::move(text));
    body->lineOrder.push_back(kCommentLine);
    return true;
}

bool CIniFile::KeyComment(std::string key, std::string text)
{
    const long k = FindKey(key);
    return k >= 0 && KeyComment(static_cast<unsigned>(k), std::move(text));
}

std::string CIniFile::KeyComment(unsigned keyID, unsigned index) const
{
    const key* body = Section(keyID);
    return body && index < body->comments.size() ? body->comments[index] : "";
}

std::string CIniFile::KeyComment(std::string key, unsigned index) const
{
    const long k = FindKey(key);
    return k < 0 ? "" : KeyComment(static_cast<unsigned>(k), index);
}

unsigned CIniFile::NumKeyComments(unsigned keyID) const
{
    const key* body = Section(keyID);
    return body ? static_cast<unsigned>(body->comments.size()) : 0;
}

unsigned CIniFile::NumKeyComments(std::string key) const
{
    const long k = FindKey(key);
    return k < 0 ? 0 : NumKeyComments(static_cast<unsigned>(k));
}

// index counts comments only, and EraseNth finds the matching 0 in lineOrder. Without that step
// the marks would outnumber the comments and later ones would be written in the wrong place.
bool CIniFile::DeleteKeyComment(unsigned keyID, unsigned index)
{
    key* body = Section(keyID);
    if (!body || index >= body->comments.size())
        return false;
    body->comments.erase(body->comments.begin() + index);
    EraseNth(body->lineOrder, kCommentLine, index);
    return true;
}

bool CIniFile::DeleteKeyComment(std::string key, unsigned index)
{
    const long k = FindKey(key);
    return k >= 0 && DeleteKeyComment(static_cast<unsigned>(k), index);
}

bool CIniFile::DeleteKeyComments(unsigned keyID)
{
    key* body = Section(keyID);
    if (!body)
        return false;
    body->comments.clear();
    // Removes every comment mark and keeps the entry marks in order: 1,0,1,0 becomes 1,1.
    std::erase(body->lineOrder, kCommentLine);
    return true;
}

bool CIniFile::DeleteKeyComments(std::string key)
{
    const long k = FindKey(key);
    return k >= 0 && DeleteKeyComments(static_cast<unsigned>(k));
}
} // namespace KqFile
