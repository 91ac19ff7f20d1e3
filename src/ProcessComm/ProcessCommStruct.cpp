#include "ProcessCommStruct.h"

#include <KqBaseCls/archive/KqArchiveBase.h>
#include <KqBaseCls/memory/KqRegisteredInternal.h>

#include <array>

namespace
{
const char kTag[] = ".\\ProcessComm\\ProcessCommStruct";

/// Reads an integer into `field` only when all four bytes could be read, so that a cut block
/// leaves the field as it was rather than half overwritten.
void ReadKeeping(const CKqArchiveBase& archive, int& field)
{
    int value = 0;
    if (archive.ReadData(value))
        field = value;
}

/// Reads an integer, giving `fallback` when the block ends before it.
int ReadOr(const CKqArchiveBase& archive, int fallback)
{
    int value = 0;
    return archive.ReadData(value) ? value : fallback;
}

const int kUnreadHandshakeValue = -1;

/// One factory per message type, indexed by the type's number.
using BodyFactory = CMessageBobyBase* (*)();
template <class Body> CMessageBobyBase* MakeBody()
{
    return new Body;
}
const std::array<BodyFactory, 6> kFactories = {
    nullptr,
    MakeBody<CMessageBoby_ShakeHand>,
    MakeBody<CMessageBoby_Process>,
    MakeBody<CMessageBoby_WorkResult>,
    MakeBody<CMessageBoby_WorkIdChange>,
    MakeBody<CMessageBoby_DoWork>,
};

BodyFactory FactoryOf(int type)
{
    return type >= 0 && type < static_cast<int>(kFactories.size()) ? kFactories[type] : nullptr;
}
} // namespace

bool CMessageBobyBase::SerializeFrom(const CKqArchiveBase& archive)
{
    ReadKeeping(archive, m_nSimWorkId);
    return true;
}

bool CMessageBobyBase::SerializeTo(CKqArchiveBase& archive)
{
    archive.AddData(m_nSimWorkId);
    return true;
}

bool CMessageBoby_ShakeHand::SerializeFrom(const CKqArchiveBase& archive)
{
    CMessageBobyBase::SerializeFrom(archive);
    m_nProcessId = ReadOr(archive, kUnreadHandshakeValue);
    // A window handle is significant in its low 32 bits; widening sign-extends as the system does.
    m_hWnd = static_cast<HWND>(LongToHandle(ReadOr(archive, kUnreadHandshakeValue)));
    return true;
}

bool CMessageBoby_ShakeHand::SerializeTo(CKqArchiveBase& archive)
{
    CMessageBobyBase::SerializeTo(archive);
    archive.AddData(m_nProcessId);
    archive.AddData(static_cast<int>(HandleToLong(m_hWnd)));
    return true;
}

bool CMessageBoby_Process::SerializeFrom(const CKqArchiveBase& archive)
{
    CMessageBobyBase::SerializeFrom(archive);
    ReadKeeping(archive, m_nPos);
    archive.ReadData(m_sPosInfo);
    return true;
}

bool CMessageBoby_Process::SerializeTo(CKqArchiveBase& archive)
{
    CMessageBobyBase::SerializeTo(archive);
    archive.AddData(m_nPos);
    archive.AddData(m_sPosInfo);
    return true;
}

bool CMessageBoby_WorkResult::SerializeFrom(const CKqArchiveBase& archive)
{
    CMessageBobyBase::SerializeFrom(archive);
    ReadKeeping(archive, m_nResult);
    archive.ReadData(m_sResult);
    return true;
}

bool CMessageBoby_WorkResult::SerializeTo(CKqArchiveBase& archive)
{
    CMessageBobyBase::SerializeTo(archive);
    archive.AddData(m_nResult);
    archive.AddData(m_sResult);
    return true;
}

bool CMessageBoby_WorkIdChange::SerializeFrom(const CKqArchiveBase& archive)
{
    CMessageBobyBase::SerializeFrom(archive);
    archive.ReadData(m_sIniPath);
    return true;
}

bool CMessageBoby_WorkIdChange::SerializeTo(CKqArchiveBase& archive)
{
    CMessageBobyBase::SerializeTo(archive);
    archive.AddData(m_sIniPath);
    return true;
}

bool CMessageBoby_DoWork::SerializeFrom(const CKqArchiveBase& archive)
{
    CMessageBobyBase::SerializeFrom(archive);
    archive.ReadData(m_sWorkCommand);
    return true;
}

bool CMessageBoby_DoWork::SerializeTo(CKqArchiveBase& archive)
{
    CMessageBobyBase::SerializeTo(archive);
    archive.AddData(m_sWorkCommand);
    return true;
}

CMessageBobyInfo::~CMessageBobyInfo()
{
    ReleaseBody();
}

void CMessageBobyInfo::ReleaseBody()
{
    if (m_pMessageBody == nullptr)
        return;
    KqRegistered::Forget(m_pMessageBody, kTag, __LINE__);
    delete m_pMessageBody;
    m_pMessageBody = nullptr;
}

bool CMessageBobyInfo::SetMessageType(CMessageBobyBase::MessageType type)
{
    const BodyFactory make = FactoryOf(type);
    if (make == nullptr)
        return false;
    ReleaseBody();
    m_pMessageBody = KqRegistered::Record(make(), kTag, __LINE__);
    return true;
}

CMessageBobyBase* CMessageBobyInfo::BuildMessage(int type)
{
    SetMessageType(static_cast<CMessageBobyBase::MessageType>(type));
    return FactoryOf(type) != nullptr ? m_pMessageBody : nullptr;
}

void CMessageBobyInfo::SetWorkId(int id) const
{
    if (m_pMessageBody != nullptr)
        m_pMessageBody->SetSimWordId(id);
}

bool CMessageBobyInfo::SerializeFrom(const CKqArchiveBase& archive)
{
    int type = CMessageBobyBase::MessageType_None;
    if (!archive.ReadData(type))
        type = CMessageBobyBase::MessageType_None;
    if (!SetMessageType(static_cast<CMessageBobyBase::MessageType>(type)))
        return false;
    return m_pMessageBody->SerializeFrom(archive);
}

bool CMessageBobyInfo::SerializeTo(CKqArchiveBase& archive) const
{
    if (m_pMessageBody == nullptr)
        return false;
    archive.AddData(static_cast<int>(m_pMessageBody->GetMessageType()));
    return m_pMessageBody->SerializeTo(archive);
}
