// The hidden window on which a process receives the messages of its peer.
#pragma once

#include <afxwin.h>

/// Never shown. Decodes each WM_COPYDATA block as a message and hands work-identifier changes and
/// work commands to the callbacks registered with CProcessCommOpr; other types are accepted and
/// left alone.
class AFX_EXT_CLASS CDialog_ProcessComm : public CDialog
{
    DECLARE_DYNAMIC(CDialog_ProcessComm)

public:
    enum
    {
        IDD = 7006
    };

    explicit CDialog_ProcessComm(CWnd* parent = nullptr);

protected:
    /// TRUE for a message that was decoded. FALSE, with nothing dispatched, for an empty block, an
    /// unknown message type or a block that could not be decoded. The block stays the sender's.
    afx_msg BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* data);

    DECLARE_MESSAGE_MAP()
};
