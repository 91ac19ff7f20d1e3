// OLE start-up for a thread and the message filter that governs how it waits on other programs'
// objects and answers calls into its own.
#pragma once
#include "afxdisp.h"

/// The IMessageFilter of one thread. While the thread waits for a busy server it retries (or asks the
/// user, with the busy dialog on); while it waits for a slow reply it can tell the user that the other
/// program is not responding; while it is itself in a busy state it answers incoming calls with the
/// busy reply.
class AFX_CORE_API COleMessageFilter
{
public:
    COleMessageFilter();
    /// Revokes the filter when it is still registered.
    virtual ~COleMessageFilter();
    COleMessageFilter(const COleMessageFilter&) = delete;
    COleMessageFilter& operator=(const COleMessageFilter&) = delete;

    /// Makes this the calling thread's filter; FALSE when COM refuses (OLE not initialised, or the
    /// thread is not single-threaded). The thread must revoke it before the filter is destroyed.
    BOOL Register();
    /// Puts back the filter that Register replaced.
    void Revoke();

    /// Between BeginBusyState and the matching EndBusyState, incoming calls get the busy reply.
    virtual void BeginBusyState();
    virtual void EndBusyState();
    /// SERVERCALL_RETRYLATER or SERVERCALL_REJECTED; the default is SERVERCALL_RETRYLATER.
    void SetBusyReply(SERVERCALL nBusyReply);
    /// Milliseconds before a call rejected as busy is tried again (100 unless set; below 100, at once).
    void SetRetryReply(DWORD nRetryReply = 0);
    /// Milliseconds that a call may wait for its reply before the not-responding dialog appears;
    /// (DWORD)-1 never shows it. The default is 8000.
    void SetMessagePendingDelay(DWORD nTimeout = 8000);
    /// When on (the default) a server that stays busy past the pending delay makes the user choose
    /// between retrying and cancelling the call; when off, the call is retried until it goes through.
    void EnableBusyDialog(BOOL bEnableBusy = TRUE);
    /// When on (the default) the user is told once per call when a reply takes longer than the delay.
    void EnableNotRespondingDialog(BOOL bEnableNotResponding = TRUE);

protected:
    /// Shows the busy dialog; TRUE when the user chose to retry.
    virtual BOOL OnBusyDialog(HTASK htaskBusy);
    /// Shows the not-responding dialog.
    virtual void OnNotRespondingDialog(HTASK htaskBusy);

private:
    class Filter;
    friend class Filter;
    DWORD HandleInComingCall(DWORD callType);
    DWORD RetryRejectedCall(HTASK callee, DWORD tickCount, DWORD rejectType);
    DWORD MessagePending(HTASK callee, DWORD tickCount);

    Filter* m_filter;           // the COM object that forwards to this one
    IMessageFilter* m_previous; // the filter that Register replaced
    BOOL m_bRegistered;
    LONG m_nBusyCount;
    SERVERCALL m_nBusyReply;
    DWORD m_nRetryReply;
    DWORD m_nTimeout;
    BOOL m_bEnableBusy;
    BOOL m_bEnableNotResponding;
    BOOL m_bUnblocking;        // the not-responding dialog is showing
    BOOL m_bToldNotResponding; // it was shown for the call now waiting
};

/// Initialises OLE on the calling thread and gives it a registered message filter. FALSE when OLE
/// cannot be initialised; a second call on the same thread only succeeds again.
AFX_CORE_API BOOL AFXAPI AfxOleInit();
/// Revokes and frees the calling thread's filter and, unless bJustRevoke, uninitialises OLE there.
AFX_CORE_API void AFXAPI AfxOleTerm(BOOL bJustRevoke = FALSE);
/// The calling thread's filter made by AfxOleInit; null on a thread without one.
AFX_CORE_API COleMessageFilter* AFXAPI AfxOleGetMessageFilter();
