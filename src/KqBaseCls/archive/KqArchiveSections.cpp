// Length-prefixed sections of an archive: the writer back-patches the length, the reader skips what it
// did not read.
#include "KqBaseCls/archive/KqArchiveBase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{
// The length field counts itself, so no section is shorter.
constexpr std::uint32_t kLengthFieldSize = sizeof(std::uint32_t);
} // namespace

CArchiveWriteProtector::CArchiveWriteProtector(CKqArchiveBase* archive) : m_pArchive(archive) {}

CArchiveWriteProtector::~CArchiveWriteProtector()
{
    m_pArchive = nullptr;
}

bool CArchiveWriteProtector::StartArchive()
{
    if (!m_pArchive)
        return false;
    // Writes land at the end of the data, so the section starts there, whatever the cursor says.
    m_nStart = m_pArchive->GetDataLen();
    m_nGeneration = m_pArchive->m_nChainGeneration;
    CKqArchiveBase::CArchiveNode* tail = m_pArchive->m_pLastNode;
    const bool tailHasRoom = tail && static_cast<unsigned>(tail->m_nUseSize) < tail->m_nCapacity;
    if (tailHasRoom)
    {
        m_pNode = tail;
        m_nOffset = static_cast<unsigned>(tail->m_nUseSize);
    }
    m_pArchive->AddData(static_cast<unsigned long>(0));
    if (!tailHasRoom)
    {
        m_pNode = tail ? tail->m_pNextNode : m_pArchive->m_pRootNode;
        m_nOffset = 0;
    }
    return true;
}

bool CArchiveWriteProtector::FitStatus(bool)
{
    if (!m_pArchive)
        return false;
    // The node seen at the start is trusted only while the archive still holds the chain it belongs to:
    // a release or hand-over changes the chain's generation and may have freed the node. Within one
    // generation nodes are only added, so the node still stands at the section's start.
    const bool held = m_pNode && m_pArchive->m_nChainGeneration == m_nGeneration &&
                      m_pArchive->GetDataLen() >= static_cast<std::int64_t>(m_nStart) + kLengthFieldSize &&
                      m_pNode->m_nStart + m_nOffset == m_nStart &&
                      m_nOffset < static_cast<unsigned>(m_pNode->m_nUseSize);
    if (!held)
        return false;
    const std::uint32_t length = static_cast<std::uint32_t>(m_pArchive->GetDataLen() - m_nStart);
    m_pNode->SetDataInfo(static_cast<int>(m_nOffset), &length, sizeof length);
    return true;
}

CArchiveReadProtector::CArchiveReadProtector(const CKqArchiveBase* archive) : m_pArchive(archive) {}

CArchiveReadProtector::~CArchiveReadProtector()
{
    m_pArchive = nullptr;
}

bool CArchiveReadProtector::StartArchive()
{
    if (!m_pArchive)
        return false;
    m_nStart = m_pArchive->GetCurPos();
    unsigned long length = 0;
    m_nLength = m_pArchive->ReadData(length) ? static_cast<std::uint32_t>(length) : 0;
    return true;
}

bool CArchiveReadProtector::FitStatus(bool)
{
    if (!m_pArchive)
        return false;
    const std::int64_t consumed = static_cast<std::int64_t>(m_pArchive->GetCurPos()) - m_nStart;
    // No section is shorter than its length field, so a smaller length is damage (or was not readable).
    if (m_nLength >= kLengthFieldSize && consumed == static_cast<std::int64_t>(m_nLength))
        return true;
    const std::uint64_t end = static_cast<std::uint64_t>(m_nStart) + std::max(m_nLength, kLengthFieldSize);
    m_pArchive->SeekTo(
        static_cast<unsigned>(std::min<std::uint64_t>(end, std::numeric_limits<unsigned>::max())));
    return false;
}
