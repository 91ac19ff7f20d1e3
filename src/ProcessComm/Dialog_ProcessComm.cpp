#include "Dialog_ProcessComm.h"

#include "ProcessCommOpr.h"

#include <KqBaseCls/archive/KqArchiveBase.h>
#include <KqBaseCls/memory/KqRegisteredInternal.h>

#include <array>
#include <memory>
#include <new>

namespace
{
const char kTag[] = ".\\ProcessComm\\ProcessCommStruct";

/// Lends a received block to an archive for reading and takes it back on every way out: the block
/// belongs to the system, which frees it after the send returns.
class CBorrowedBlock
{
public:
    explicit CBorrowedBlock(const COPYDATASTRUCT& data)
    {
        unsigned char* block = static_cast<unsigned char*>(data.lpData);
        try
        {
            m_archive.Attach(block, data.cbData);
        }
        catch (...)
        {
            m_archive.Detach();
            throw;
        }
    }
    CBorrowedBlock(const CBorrowedBlock&) = delete;
    CBorrowedBlock& operator=(const CBorrowedBlock&) = delete;
    ~CBorrowedBlock() { m_archive.Detach(); }

    const CKqArchiveBase& Archive() const { return m_archive; }

private:
    CKqArchiveBase m_archive;
};

/// A message holder registered with the memory register for its lifetime.
struct HolderRelease
{
    void operator()(CMessageBobyInfo* holder) const
    {
        KqRegistered::Forget(holder, kTag, __LINE__);
        delete holder;
    }
};
using HolderPtr = std::unique_ptr<CMessageBobyInfo, HolderRelease>;

/// Rebuilds the message from the block; null when the block is not a message of a known type, or
/// could not be decoded at all.
HolderPtr Decode(const COPYDATASTRUCT& data)
{
    try
    {
        HolderPtr holder(KqRegistered::Record(new CMessageBobyInfo, kTag, __LINE__));
        CBorrowedBlock block(data);
        if (!holder->SerializeFrom(block.Archive()))
            return nullptr;
        return holder;
    }
    catch (CException* e)
    {
        e->Delete();
    }
    catch (const std::bad_alloc&)
    {
    }
    return nullptr;
}

void DispatchWorkIdChange(CMessageBobyBase& body)
{
    auto& change = static_cast<CMessageBoby_WorkIdChange&>(body);
    CProcessCommOpr::OnWorkIdChange(change.GetSimWorkId(), change.GetIniPath());
}

void DispatchDoWork(CMessageBobyBase& body)
{
    auto& work = static_cast<CMessageBoby_DoWork&>(body);
    CProcessCommOpr::OnDoWorkInfo(work.GetSimWorkId(), work.GetWorkCommand());
}

/// The message types that the library acts on; handshakes, progress and results are the
/// application's business.
struct Dispatch
{
    CMessageBobyBase::MessageType type;
    void (*handle)(CMessageBobyBase&);
};
const std::array<Dispatch, 2> kDispatch = {{
    {CMessageBobyBase::MessageType_WorkIdChange, DispatchWorkIdChange},
    {CMessageBobyBase::MessageType_DoWork, DispatchDoWork},
}};
} // namespace

IMPLEMENT_DYNAMIC(CDialog_ProcessComm, CDialog)

BEGIN_MESSAGE_MAP(CDialog_ProcessComm, CDialog)
    ON_WM_COPYDATA()
END_MESSAGE_MAP()

CDialog_ProcessComm::CDialog_ProcessComm(CWnd* parent) : CDialog(IDD, parent) {}

BOOL CDialog_ProcessComm::OnCopyData(CWnd* /*sender*/, COPYDATASTRUCT* data)
{
    if (data == nullptr || data->lpData == nullptr || data->cbData == 0)
        return FALSE;
    HolderPtr holder = Decode(*data);
    if (!holder)
        return FALSE;
    CMessageBobyBase& body = *holder->GetMessageBody();
    for (const Dispatch& entry : kDispatch)
    {
        if (entry.type == body.GetMessageType())
            entry.handle(body);
    }
    return TRUE;
}
