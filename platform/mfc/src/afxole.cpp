// The thread's OLE start-up and its message filter.
#include "afxole.h"
#include "afximpl.h"
#include <memory>

namespace
{
constexpr DWORD kDefaultPendingDelayMs = 8000;
// A busy server is asked again after this long, so that waiting for it does not keep a processor busy.
constexpr DWORD kDefaultRetryDelayMs = 100;
// As a delay, this value switches both dialogs off.
constexpr DWORD kNever = static_cast<DWORD>(-1);
// What RetryRejectedCall answers to cancel the call.
constexpr DWORD kCancelCall = static_cast<DWORD>(-1);

const wchar_t kBusyText[] = L"This action cannot be completed because the other program is busy. "
                            L"Choose Retry to try again, or Cancel to give up.";
const wchar_t kNotRespondingText[] = L"The other program is not responding. "
                                     L"It may be showing a dialog box or be busy with a long task.";

// The filter made by AfxOleInit for this thread, and whether AfxOleInit initialised OLE here.
thread_local std::unique_ptr<COleMessageFilter> threadFilter;
// Each thread has its own filter and flag, because OLE and message filters are set up per thread.
thread_local bool threadOleInitialised = false;
} // namespace

// The COM object that COM calls; it lives as long as its owner and forwards to it.
class COleMessageFilter::Filter final : public IMessageFilter
{
public:
    explicit Filter(COleMessageFilter& owner) : m_owner(owner) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IMessageFilter))
        {
            *ppv = static_cast<IMessageFilter*>(this);
            // No reference is counted, as the object's lifetime does not depend on one.
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    // The owner frees the object; COM's references only keep count.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    // Never reaching zero keeps COM from freeing an object that the owner deletes itself.
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD dwCallType, HTASK, DWORD, LPINTERFACEINFO) override
    {
        return m_owner.HandleInComingCall(dwCallType);
    }
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK htaskCallee, DWORD dwTickCount,
                                              DWORD dwRejectType) override
    {
        return m_owner.RetryRejectedCall(htaskCallee, dwTickCount, dwRejectType);
    }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK htaskCallee, DWORD dwTickCount, DWORD) override
    {
        return m_owner.MessagePending(htaskCallee, dwTickCount);
    }

private:
    COleMessageFilter& m_owner;
};

COleMessageFilter::COleMessageFilter()
    : m_filter(new Filter(*this)), m_previous(nullptr), m_bRegistered(FALSE), m_nBusyCount(0),
      m_nBusyReply(SERVERCALL_RETRYLATER), m_nRetryReply(kDefaultRetryDelayMs),
      m_nTimeout(kDefaultPendingDelayMs), m_bEnableBusy(TRUE), m_bEnableNotResponding(TRUE),
      m_bUnblocking(FALSE), m_bToldNotResponding(FALSE)
{
}

COleMessageFilter::~COleMessageFilter()
{
    // COM must drop its pointer before the filter object is deleted.
    Revoke();
    delete m_filter;
}

BOOL COleMessageFilter::Register()
{
    if (m_bRegistered)
        return TRUE;
    IMessageFilter* previous = nullptr;
    if (FAILED(CoRegisterMessageFilter(m_filter, &previous)))
        return FALSE;
    // COM hands over a reference to the filter it had before; it is kept so that Revoke can put
    // that filter back.
    m_previous = previous;
    m_bRegistered = TRUE;
    return TRUE;
}

void COleMessageFilter::Revoke()
{
    if (!m_bRegistered)
        return;
    IMessageFilter* ours = nullptr;
    // Must run on the thread that registered the filter. The returned pointer is not released,
    // since our filter counts no references.
    CoRegisterMessageFilter(m_previous, &ours);
    // COM holds its own reference again, so the one kept since Register can go.
    if (m_previous != nullptr)
        m_previous->Release();
    m_previous = nullptr;
    m_bRegistered = FALSE;
}

void COleMessageFilter::BeginBusyState()
{
    ++m_nBusyCount;
}

void COleMessageFilter::EndBusyState()
{
    // Busy states nest: after two begins and one end the thread is still busy. Surplus ends are
    // ignored, so the count never drops below zero.
    if (m_nBusyCount > 0)
        --m_nBusyCount;
}

void COleMessageFilter::SetBusyReply(SERVERCALL nBusyReply)
{
    m_nBusyReply = nBusyReply;
}

void COleMessageFilter::SetRetryReply(DWORD nRetryReply)
{
    m_nRetryReply = nRetryReply;
}

void COleMessageFilter::SetMessagePendingDelay(DWORD nTimeout)
{
    m_nTimeout = nTimeout;
}

void COleMessageFilter::EnableBusyDialog(BOOL bEnableBusy)
{
    m_bEnableBusy = bEnableBusy;
}

void COleMessageFilter::EnableNotRespondingDialog(BOOL bEnableNotResponding)
{
    m_bEnableNotResponding = bEnableNotResponding;
}

BOOL COleMessageFilter::OnBusyDialog(HTASK)
{
    return AfxImpl::ShowMessage(kBusyText, MB_RETRYCANCEL | MB_ICONEXCLAMATION, 0) == IDRETRY;
}

void COleMessageFilter::OnNotRespondingDialog(HTASK)
{
    AfxImpl::ShowMessage(kNotRespondingText, MB_OK | MB_ICONEXCLAMATION, 0);
}

DWORD COleMessageFilter::HandleInComingCall(DWORD callType)
{
    // Calls that only continue one this thread is already part of are always let through.
    if (m_nBusyCount == 0 || callType == CALLTYPE_TOPLEVEL_CALLPENDING ||
        callType == CALLTYPE_ASYNC_CALLPENDING)
        return SERVERCALL_ISHANDLED;
    // Reached only by new calls that arrive while the thread is busy.
    return static_cast<DWORD>(m_nBusyReply);
}

DWORD COleMessageFilter::RetryRejectedCall(HTASK callee, DWORD tickCount, DWORD rejectType)
{
    // An outright rejection is final, so only a callee that asked for a later retry is tried
    // again.
    if (rejectType == SERVERCALL_REJECTED)
        return kCancelCall;
    // The user is asked only after the call has been retried for m_nTimeout, 8000 ms unless
    // changed. Until then, or with the dialog disabled, the call is quietly repeated.
    if (m_bEnableBusy && m_nTimeout != kNever && tickCount >= m_nTimeout && !m_bUnblocking)
    {
        // The message box handles messages while it is open, so this filter may be entered again;
        // the flag keeps a second dialog from appearing on top.
        m_bUnblocking = TRUE;
        const BOOL retry = OnBusyDialog(callee);
        m_bUnblocking = FALSE;
        if (!retry)
            return kCancelCall;
    }
    return m_nRetryReply;
}

DWORD COleMessageFilter::MessagePending(HTASK callee, DWORD tickCount)
{
    // A short wait means that a new call has begun, so the user may be told again. With 8000 ms,
    // the dialog appears at 9000 but not again at 12000; a later call starting at 50 resets the
    // flag.
    if (tickCount < m_nTimeout)
        m_bToldNotResponding = FALSE;
    else if (m_bEnableNotResponding && m_nTimeout != kNever && !m_bToldNotResponding && !m_bUnblocking)
    {
        m_bToldNotResponding = TRUE;
        m_bUnblocking = TRUE;
        OnNotRespondingDialog(callee);
        m_bUnblocking = FALSE;
    }
    // Paint while waiting, so the caller's windows do not go blank; leave the rest to COM.
    MSG msg;
    // PM_REMOVE does not take a WM_PAINT message off the queue; the loop ends because the windows
    // paint and so validate their areas.
    while (PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        DispatchMessageW(&msg);
    return PENDINGMSG_WAITDEFPROCESS;
}

BOOL AFXAPI AfxOleInit()
{
    // The filter doubles as the mark that this thread is set up, so repeated calls do not
    // initialise OLE again.
    if (threadFilter)
        return TRUE;
    const HRESULT hr = OleInitialize(nullptr);
    // S_FALSE, for a thread already initialised, is no failure and needs its own OleUninitialize
    // just the same.
    if (FAILED(hr))
        return FALSE;
    threadOleInitialised = true;
    auto filter = std::make_unique<COleMessageFilter>();
    if (!filter->Register())
    {
        // Undoes the initialisation above, so a failed call leaves nothing for AfxOleTerm to
        // balance.
        OleUninitialize();
        threadOleInitialised = false;
        return FALSE;
    }
    threadFilter = std::move(filter);
    return TRUE;
}

void AFXAPI AfxOleTerm(BOOL bJustRevoke)
{
    // Revoking the filter calls COM, so it has to come before OleUninitialize.
    threadFilter.reset();
    // With bJustRevoke the flag stays set, so a later full call can still shut OLE down.
    if (!bJustRevoke && threadOleInitialised)
    {
        threadOleInitialised = false;
        OleUninitialize();
    }
}

COleMessageFilter* AFXAPI AfxOleGetMessageFilter()
{
    // Null before AfxOleInit and after AfxOleTerm. The thread keeps ownership, so callers must not
    // delete it.
    return threadFilter.get();
}
