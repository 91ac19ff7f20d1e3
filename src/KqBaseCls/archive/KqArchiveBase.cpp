// The node chain, cursor, growth, seeking and hand-over of CKqArchiveBase.
#include "KqBaseCls/archive/KqArchiveBase.h"

#include "KqBaseCls/archive/KqArchiveInternal.h"
#include "KqBaseCls/memory/KqRegisteredInternal.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <source_location>
#include <utility>

using KqArchive::kTag;

// ---- CArchiveNode -------------------------------------------------------------------------------------

CKqArchiveBase::CArchiveNode::CArchiveNode(CKqArchiveBase* archive, bool allocateBuffer)
    : m_pBuffer(nullptr), m_nUseSize(0), m_pNextNode(nullptr), m_pArchive(archive)
{
    if (allocateBuffer)
    {
        m_nCapacity = archive ? archive->GrowthNodeSize() : kDefaultNodeSize;
        m_pBuffer = KqRegistered::NewArray<unsigned char>(m_nCapacity, kTag);
    }
}

CKqArchiveBase::CArchiveNode::~CArchiveNode()
{
    KqRegistered::DeleteArray(m_pBuffer, kTag);
    // The rest of the chain goes one node at a time, so that a long chain does not recurse.
    KqRegistered::DeleteChain(std::exchange(m_pNextNode, nullptr), &CArchiveNode::m_pNextNode, kTag);
}

void CKqArchiveBase::CArchiveNode::ChainChanged(bool contentGone)
{
    if (m_pChain)
        m_pChain->ResyncChain(contentGone);
}

void CKqArchiveBase::CArchiveNode::SetUseSize(int size)
{
    m_nUseSize = std::clamp(size, 0, static_cast<int>(m_nCapacity));
    ChainChanged(false);
}

void CKqArchiveBase::CArchiveNode::ClearNextStringNode()
{
    CArchiveNode* cut = std::exchange(m_pNextNode, nullptr);
    if (!cut)
        return;
    // The nodes taken over forget the archive, so that nothing done through them reaches it, also
    // after it is gone.
    for (CArchiveNode* node = cut; node; node = node->m_pNextNode)
    {
        if (node->m_pArchive == m_pChain)
            node->m_pArchive = nullptr;
        node->m_pChain = nullptr;
    }
    ChainChanged(true);
}

int CKqArchiveBase::CArchiveNode::Attach(void* buffer, int size)
{
    if (m_pNextNode)
        return FALSE;
    KqRegistered::DeleteArray(m_pBuffer, kTag);
    m_pBuffer = static_cast<unsigned char*>(buffer);
    const int kept = (m_pBuffer && size > 0) ? size : 0;
    m_nUseSize = kept;
    m_nCapacity = static_cast<unsigned>(kept);
    m_bAdopted = true;
    ChainChanged(true);
    return TRUE;
}

int CKqArchiveBase::CArchiveNode::Detach()
{
    if (m_pNextNode || !m_bAdopted)
        return FALSE;
    m_nCapacity = m_pArchive ? m_pArchive->GrowthNodeSize() : kDefaultNodeSize;
    m_pBuffer = KqRegistered::NewArray<unsigned char>(m_nCapacity, kTag);
    m_nUseSize = 0;
    m_bAdopted = false;
    ChainChanged(true);
    return TRUE;
}

void CKqArchiveBase::CArchiveNode::AppendBuffer(const void* data, int size)
{
    if (m_pArchive && size >= 0)
        m_pArchive->AppendBytes(static_cast<const unsigned char*>(data), static_cast<std::size_t>(size));
}

void CKqArchiveBase::CArchiveNode::SetDataInfo(int offset, const void* data, int size)
{
    if (offset < 0 || size <= 0 || !data)
        return;
    const unsigned char* source = static_cast<const unsigned char*>(data);
    std::size_t remaining = static_cast<std::size_t>(size);
    std::size_t at = static_cast<std::size_t>(offset);
    for (CArchiveNode* node = this; node && remaining > 0; node = node->m_pNextNode)
    {
        if (at >= node->m_nCapacity)
        {
            at -= node->m_nCapacity;
            continue;
        }
        const std::size_t count = std::min<std::size_t>(node->m_nCapacity - at, remaining);
        if (node->m_pBuffer)
            std::memcpy(node->m_pBuffer + at, source, count);
        source += count;
        remaining -= count;
        at = 0;
    }
}

bool CKqArchiveBase::CArchiveNode::ReadData(void* data, unsigned size)
{
    return m_pArchive && m_pArchive->ReadBytes(static_cast<unsigned char*>(data), size);
}

void CKqArchiveBase::CArchiveNode::NodeSeekStep(unsigned step)
{
    if (m_pArchive)
        m_pArchive->Forward(step);
}

// ---- CKqArchiveBase: chain --------------------------------------------------------------------------

CKqArchiveBase::CKqArchiveBase() : CKqArchiveBase(kDefaultNodeSize) {}

CKqArchiveBase::CKqArchiveBase(unsigned nodeSize)
    : m_pRootNode(nullptr), m_nNodeSize(nodeSize), m_pCurNode(nullptr), m_nCurOffset(0)
{
}

CKqArchiveBase::~CKqArchiveBase()
{
    ReleaseChain();
}

unsigned CKqArchiveBase::GrowthNodeSize() const
{
    // A node size of 0 (made so, or from adopting an empty buffer) would never make room.
    return m_nNodeSize ? m_nNodeSize : kDefaultNodeSize;
}

CKqArchiveBase::CArchiveNode* CKqArchiveBase::AppendNode()
{
    CArchiveNode* node = KqRegistered::New<CArchiveNode>(kTag, std::source_location::current(), this, true);
    node->m_pChain = this;
    if (m_pLastNode)
    {
        node->m_nStart = m_pLastNode->m_nStart + m_pLastNode->m_nUseSize;
        m_pLastNode->m_pNextNode = node;
    }
    else
        m_pRootNode = node;
    m_pLastNode = node;
    return node;
}

void CKqArchiveBase::ReleaseChain()
{
    CArchiveNode* node = m_pRootNode;
    while (node)
    {
        CArchiveNode* next = node->m_pNextNode;
        node->m_pNextNode = nullptr;
        KqRegistered::Delete(node, kTag);
        node = next;
    }
    m_pRootNode = m_pLastNode = m_pCurNode = nullptr;
    m_nCurOffset = 0;
    m_nNodeSize = kDefaultNodeSize;
    ++m_nChainGeneration;
}

void CKqArchiveBase::ResyncChain(bool contentGone)
{
    std::int64_t start = 0;
    CArchiveNode* last = nullptr;
    for (CArchiveNode* node = m_pRootNode; node; node = node->m_pNextNode)
    {
        node->m_nStart = start;
        start += node->m_nUseSize;
        last = node;
    }
    m_pLastNode = last;
    if (m_pCurNode && m_pCurNode->m_pChain != this)
    {
        // The cursor stood in nodes that the chain no longer holds: the nearest place left is the end.
        m_pCurNode = last;
        m_nCurOffset = last ? static_cast<unsigned>(last->m_nUseSize) : 0;
    }
    if (m_pCurNode)
        m_nCurOffset = std::min(m_nCurOffset, m_pCurNode->m_nCapacity);
    if (contentGone)
        ++m_nChainGeneration;
}

void CKqArchiveBase::Release()
{
    ReleaseChain();
}

int CKqArchiveBase::GetDataLen() const
{
    return m_pLastNode ? static_cast<int>(m_pLastNode->m_nStart + m_pLastNode->m_nUseSize) : 0;
}

unsigned char* CKqArchiveBase::GetData() const
{
    // The length comes from the very nodes that are copied, so that every byte handed out was written.
    std::int64_t length = 0;
    for (const CArchiveNode* node = m_pRootNode; node; node = node->m_pNextNode)
        if (node->m_pBuffer)
            length += node->m_nUseSize;
    if (length <= 0)
        return nullptr;
    unsigned char* data =
        KqRegistered::NewArrayForFill<unsigned char>(static_cast<std::size_t>(length), kTag);
    unsigned char* at = data;
    for (const CArchiveNode* node = m_pRootNode; node; node = node->m_pNextNode)
    {
        if (node->m_nUseSize > 0 && node->m_pBuffer)
        {
            std::memcpy(at, node->m_pBuffer, static_cast<std::size_t>(node->m_nUseSize));
            at += node->m_nUseSize;
        }
    }
    return data;
}

void* CKqArchiveBase::GetVoidData() const
{
    return GetData();
}

// ---- CKqArchiveBase: raw bytes ----------------------------------------------------------------------

void CKqArchiveBase::AppendBytes(const unsigned char* data, std::size_t size)
{
    if (!m_pRootNode)
        AppendNode();
    if (!m_pCurNode)
    {
        m_pCurNode = m_pRootNode;
        m_nCurOffset = 0;
    }
    if (size == 0 || !data)
    {
        m_nCurOffset = static_cast<unsigned>(m_pCurNode->m_nUseSize);
        return;
    }
    // Every node but the last is full, so the bytes go into the last node and new ones after it.
    CArchiveNode* node = m_pLastNode;
    for (;;)
    {
        const std::size_t room = node->m_nCapacity - static_cast<unsigned>(node->m_nUseSize);
        const std::size_t count = std::min(room, size);
        if (count > 0)
        {
            std::memcpy(node->m_pBuffer + node->m_nUseSize, data, count);
            node->m_nUseSize += static_cast<int>(count);
            data += count;
            size -= count;
        }
        if (size == 0)
            break;
        node = AppendNode();
    }
    m_pCurNode = node;
    m_nCurOffset = static_cast<unsigned>(node->m_nUseSize);
}

bool CKqArchiveBase::ReadBytes(unsigned char* data, std::size_t size) const
{
    if (!m_pRootNode)
        return false;
    if (!m_pCurNode)
    {
        m_pCurNode = m_pRootNode;
        m_nCurOffset = 0;
    }
    for (;;)
    {
        const CArchiveNode* node = m_pCurNode;
        if (!node->m_pBuffer)
            return false;
        const std::size_t available = node->m_nCapacity - m_nCurOffset;
        if (size <= available)
        {
            if (size > 0)
                std::memcpy(data, node->m_pBuffer + m_nCurOffset, size);
            m_nCurOffset += static_cast<unsigned>(size);
            return true;
        }
        if (!node->m_pNextNode)
            return false;
        std::memcpy(data, node->m_pBuffer + m_nCurOffset, available);
        data += available;
        size -= available;
        m_pCurNode = node->m_pNextNode;
        m_nCurOffset = 0;
    }
}

void CKqArchiveBase::AddData(const void* data, unsigned size)
{
    AppendBytes(static_cast<const unsigned char*>(data), size);
}

bool CKqArchiveBase::ReadData(void* data, unsigned size) const
{
    if (!data && size > 0)
        return false;
    return ReadBytes(static_cast<unsigned char*>(data), size);
}

// ---- CKqArchiveBase: cursor -------------------------------------------------------------------------

void CKqArchiveBase::SeekToStart()
{
    m_pCurNode = m_pRootNode;
    m_nCurOffset = 0;
}

void CKqArchiveBase::GetSeekPos(CArchiveNode*& node, unsigned& offset) const
{
    node = m_pCurNode;
    offset = m_nCurOffset;
}

void CKqArchiveBase::SeekTo(CArchiveNode* node, unsigned offset)
{
    if (!node)
    {
        m_pCurNode = nullptr;
        m_nCurOffset = 0;
        return;
    }
    if (node->m_pChain != this)
        return;
    m_pCurNode = node;
    m_nCurOffset = std::min(offset, node->m_nCapacity);
}

void CKqArchiveBase::SeekTo(unsigned pos) const
{
    CArchiveNode* node = m_pRootNode;
    if (!node)
        return;
    std::uint64_t remaining = pos;
    // The last node is where most seeks of a growing archive go.
    if (remaining >= static_cast<std::uint64_t>(m_pLastNode->m_nStart))
    {
        node = m_pLastNode;
        remaining -= static_cast<std::uint64_t>(m_pLastNode->m_nStart);
    }
    while (static_cast<std::uint64_t>(node->m_nUseSize) <= remaining && node->m_pNextNode)
    {
        remaining -= static_cast<std::uint64_t>(node->m_nUseSize);
        node = node->m_pNextNode;
    }
    m_pCurNode = node;
    m_nCurOffset = static_cast<unsigned>(std::min<std::uint64_t>(remaining, node->m_nUseSize));
}

void CKqArchiveBase::Forward(std::uint64_t step) const
{
    if (!m_pCurNode)
        return;
    for (;;)
    {
        const std::uint64_t available = m_pCurNode->m_nCapacity - m_nCurOffset;
        if (step <= available)
        {
            m_nCurOffset += static_cast<unsigned>(step);
            return;
        }
        if (!m_pCurNode->m_pNextNode)
        {
            m_nCurOffset = static_cast<unsigned>(m_pCurNode->m_nUseSize);
            return;
        }
        step -= available;
        m_pCurNode = m_pCurNode->m_pNextNode;
        m_nCurOffset = 0;
    }
}

void CKqArchiveBase::SeekStep(unsigned step) const
{
    Forward(step);
}

int CKqArchiveBase::GetCurPos() const
{
    if (!m_pRootNode || !m_pCurNode || m_pCurNode->m_pChain != this)
        return 0;
    return static_cast<int>(m_pCurNode->m_nStart + m_nCurOffset);
}

int CKqArchiveBase::IsEnd() const
{
    const bool atEnd = m_pCurNode && m_pCurNode->m_pChain == this && !m_pCurNode->m_pNextNode &&
                       m_nCurOffset == static_cast<unsigned>(m_pCurNode->m_nUseSize);
    return atEnd ? TRUE : FALSE;
}

// ---- CKqArchiveBase: hand-over ----------------------------------------------------------------------

void CKqArchiveBase::Attach(unsigned char*& buffer, unsigned size)
{
    ReleaseChain();
    const unsigned kept = buffer ? size : 0;
    m_nNodeSize = kept;
    CArchiveNode* node = KqRegistered::New<CArchiveNode>(kTag, std::source_location::current(), this, false);
    node->Attach(buffer, static_cast<int>(std::min<unsigned>(kept, std::numeric_limits<int>::max())));
    node->m_pChain = this;
    m_pRootNode = m_pLastNode = node;
    buffer = nullptr;
}

void CKqArchiveBase::Attach(const CKqArchiveBase& other)
{
    if (&other == this)
        return;
    ReleaseChain();
    CKqArchiveBase& source = const_cast<CKqArchiveBase&>(other);
    m_pRootNode = source.m_pRootNode;
    m_pLastNode = source.m_pLastNode;
    m_nNodeSize = source.m_nNodeSize;
    for (CArchiveNode* node = m_pRootNode; node; node = node->m_pNextNode)
    {
        node->m_pArchive = this;
        node->m_pChain = this;
    }
    m_pCurNode = m_pRootNode;
    m_nCurOffset = 0;
    source.m_pRootNode = source.m_pLastNode = source.m_pCurNode = nullptr;
    source.m_nCurOffset = 0;
    ++source.m_nChainGeneration;
}

void CKqArchiveBase::Detach()
{
    // The adopted buffer goes back to its owner even when the archive grew past it.
    if (m_pRootNode && m_pRootNode->m_bAdopted)
    {
        m_pRootNode->m_pBuffer = nullptr;
        m_pRootNode->m_bAdopted = false;
    }
    ReleaseChain();
}
