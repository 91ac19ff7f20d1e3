/*
 * Gathers long text piece by piece in two independent ways and hands it out as a CString or writes
 * it to a file. The first builder keeps one wide string and leaves saving to kqcommon. The second
 * fills fixed-size chunks: its text appends end in AppendChars, which walks from the first chunk
 * to the last, fills it and links new ones. Reading, measuring and saving walk the same chain and
 * trust each chunk's character count, as chunks carry no terminator. Neither the length nor the
 * last chunk is remembered, so each of these calls costs time in proportion to the chain.
 */
#include "LargeStringBuilder.h"
#include <KqBaseCls/files/KqCommonFile.h>

#include <KqBaseCls/memory/KqRegisteredInternal.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <source_location>
#include <utility>

namespace
{
const char kTag[] = ".\\KqBaseCls\\CLarge_StringBuilder";
const int kDefaultNodeSize = 4096;
const wchar_t kLineEnd[] = L"\r\n";
const unsigned char kByteOrderMark[] = {0xFF, 0xFE};
} // namespace

CLarge_StringBuilder::CLarge_StringBuilder() = default;

CLarge_StringBuilder::~CLarge_StringBuilder() = default;

void CLarge_StringBuilder::Append(const wchar_t* text)
{
    if (text)
        m_sText += text;
}

void CLarge_StringBuilder::AppendLine(const wchar_t* text)
{
    Append(text);
    m_sText += kLineEnd;
}

// Append adds text only up to its terminator, so no zero character gets into m_sText and this
// assignment loses nothing.
void CLarge_StringBuilder::GetString(CString& out)
{
    out = m_sText.c_str();
}

void CLarge_StringBuilder::Empty()
{
    m_sText.clear();
}

int CLarge_StringBuilder::GetLength()
{
    return static_cast<int>(m_sText.size());
}

int CLarge_StringBuilder::Print2File(const CString& path)
{
    CString text;
    GetString(text);
    return kqcommon::SaveFileContent(path, text);
}

CLarge_StringBuilder_Bak::CStringNode::CStringNode(CLarge_StringBuilder_Bak* builder)
    : m_pChars(nullptr), m_nCharCount(0), m_pNext(nullptr), m_pBuilder(builder)
{
    // The array holds exactly one node size of characters, with no room for a terminator. The node
    // size is set only in the builder's constructors, so all chunks of a builder are equally
    // large, which AppendChars relies on.
    m_pChars = KqRegistered::NewArray<wchar_t>(static_cast<size_t>(builder->GetNodeSize()), kTag);
}

CLarge_StringBuilder_Bak::CStringNode::~CStringNode()
{
    // The chain is unlinked and deleted in a loop, so that a long chain does not nest destructor calls.
    KqRegistered::DeleteChain(std::exchange(m_pNext, nullptr), &CStringNode::m_pNext, kTag);
    // The array is released under the same tag it was allocated with.
    KqRegistered::DeleteArray(m_pChars, kTag);
}

CLarge_StringBuilder_Bak::CLarge_StringBuilder_Bak() : m_pStringNode(nullptr), m_nNodeSize(kDefaultNodeSize)
{
}

CLarge_StringBuilder_Bak::CLarge_StringBuilder_Bak(int nodeSize)
    : m_pStringNode(nullptr), m_nNodeSize(nodeSize > 0 ? nodeSize : kDefaultNodeSize)
{
}

CLarge_StringBuilder_Bak::~CLarge_StringBuilder_Bak()
{
    Empty();
}

int CLarge_StringBuilder_Bak::GetNodeSize()
{
    return m_nNodeSize;
}

CLarge_StringBuilder_Bak::CStringNode* CLarge_StringBuilder_Bak::GetStringNode()
{
    return m_pStringNode;
}

CLarge_StringBuilder_Bak::CStringNode* CLarge_StringBuilder_Bak::NewNode()
{
    return KqRegistered::New<CStringNode>(kTag, std::source_location::current(), this);
}

// With chunks of 4 characters, 3 of them used, appending 6 copies 1, then 4, then 1, leaving
// chunks of 4, 4 and 1.
void CLarge_StringBuilder_Bak::AppendChars(const wchar_t* chars, int count)
{
    if (!chars || count <= 0)
        return;
    // The first chunk is created only once there is something to store, so a chain never starts
    // with an empty chunk.
    if (!m_pStringNode)
        m_pStringNode = NewNode();
    CStringNode* last = m_pStringNode;
    while (last->m_pNext)
        last = last->m_pNext;
    while (count > 0)
    {
        // A full chunk gets a successor only while characters remain, so no empty chunk is left at
        // the end.
        if (last->m_nCharCount == m_nNodeSize)
        {
            last->m_pNext = NewNode();
            last = last->m_pNext;
        }
        const int room = m_nNodeSize - last->m_nCharCount;
        const int part = std::min(room, count);
        // Source and target can lie in the same chunk when a builder is appended to itself;
        // memmove also copes with overlap.
        std::memmove(last->m_pChars + last->m_nCharCount, chars, static_cast<size_t>(part) * sizeof(wchar_t));
        last->m_nCharCount += part;
        chars += part;
        count -= part;
    }
}

void CLarge_StringBuilder_Bak::Append(const wchar_t* text)
{
    if (text)
        AppendChars(text, static_cast<int>(std::wcslen(text)));
}

// count is in characters, so data must hold twice as many bytes. Zero characters are copied as
// well, unlike in the text form.
void CLarge_StringBuilder_Bak::Append(unsigned char* data, int count)
{
    AppendChars(reinterpret_cast<const wchar_t*>(data), count);
}

void CLarge_StringBuilder_Bak::Append(CLarge_StringBuilder_Bak* other)
{
    if (!other)
        return;
    // Counted first: when other is this builder, the chunks it reads from grow while it appends.
    int left = other->GetLength();
    for (CStringNode* node = other->m_pStringNode; node && left > 0; node = node->m_pNext)
    {
        // With chunks of 4, "abcde" appended to itself starts with left = 5. The first chunk gives
        // 4 characters, which fills the second chunk with "eabc"; from that one only left = 1
        // character, the old "e", is taken.
        const int part = std::min(node->m_nCharCount, left);
        AppendChars(node->m_pChars, part);
        left -= part;
    }
}

void CLarge_StringBuilder_Bak::AppendLine(const wchar_t* text)
{
    Append(text);
    Append(kLineEnd);
}

void CLarge_StringBuilder_Bak::GetString(CString& out)
{
    const int length = GetLength();
    wchar_t* chars = out.GetBufferSetLength(length);
    for (const CStringNode* node = m_pStringNode; node; node = node->m_pNext)
    {
        std::memcpy(chars, node->m_pChars, static_cast<size_t>(node->m_nCharCount) * sizeof(wchar_t));
        chars += node->m_nCharCount;
    }
    // The explicit length keeps zero characters that the counted Append may have stored; without
    // it the text would end at the first of them.
    out.ReleaseBuffer(length);
}

int CLarge_StringBuilder_Bak::GetLength()
{
    int length = 0;
    for (const CStringNode* node = m_pStringNode; node; node = node->m_pNext)
        length += node->m_nCharCount;
    return length;
}

void CLarge_StringBuilder_Bak::Empty()
{
    // Deleting the first chunk removes the whole chain through its destructor. The pointer is
    // cleared so that the next append starts a new chain and the builder's destructor does not
    // delete this one again.
    KqRegistered::Delete(m_pStringNode, kTag);
    m_pStringNode = nullptr;
}

int CLarge_StringBuilder_Bak::Print2File(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeReadWrite))
        return FALSE;
    // The chunks go out as raw memory without conversion, so the mark has to match the
    // little-endian wide characters of Windows. An empty builder still produces a file of these
    // two bytes.
    file.Write(kByteOrderMark, sizeof kByteOrderMark);
    for (const CStringNode* node = m_pStringNode; node; node = node->m_pNext)
        file.Write(node->m_pChars, static_cast<UINT>(node->m_nCharCount * sizeof(wchar_t)));
    file.Close();
    return TRUE;
}
