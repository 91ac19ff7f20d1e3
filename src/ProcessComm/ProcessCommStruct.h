// The typed messages that two processes of the application family exchange over WM_COPYDATA.
//
// A message travels as the data of a CKqArchiveBase, unwrapped, all integers 32-bit little-endian:
//   message type, sender's work identifier, then the body's fields in the order of its class below.
// A text field travels in the archive's CString form (u32 byte count, then the text in the ANSI
// code page). The window handle of a handshake travels as a 32-bit integer, which is all the
// system uses of a window handle, so 32- and 64-bit peers understand each other.
#pragma once

#include <afx.h>

class CKqArchiveBase;

/// The part that every message shares: its type and the work identifier of its sender.
class AFX_EXT_CLASS CMessageBobyBase
{
public:
    /// Stored as a 32-bit integer on the wire.
    enum MessageType : int
    {
        MessageType_None = 0,
        MessageType_ShakeHand = 1,
        MessageType_Process = 2,
        MessageType_WorkResult = 3,
        MessageType_WorkIdChange = 4,
        MessageType_DoWork = 5,
    };

    CMessageBobyBase() = default;
    virtual ~CMessageBobyBase() = default;

    /// Reads the work identifier and then the body's fields. Returns true also for a block cut
    /// short: what could not be read keeps the value that the body's class states.
    virtual bool SerializeFrom(const CKqArchiveBase& archive);
    /// Writes the work identifier and then the body's fields; returns true.
    virtual bool SerializeTo(CKqArchiveBase& archive);

    int GetSimWorkId() const { return m_nSimWorkId; }
    void SetSimWordId(int id) { m_nSimWorkId = id; }
    MessageType GetMessageType() { return m_eMessageType; }
    void SetMessageType(MessageType type) { m_eMessageType = type; }

protected:
    int m_nSimWorkId = -1;
    MessageType m_eMessageType = MessageType_None;
};

/// A worker tells its main process its process id and the window that receives its messages.
/// Process id and window that cannot be read from a block become -1.
class AFX_EXT_CLASS CMessageBoby_ShakeHand : public CMessageBobyBase
{
public:
    CMessageBoby_ShakeHand() { m_eMessageType = MessageType_ShakeHand; }

    bool SerializeFrom(const CKqArchiveBase& archive) override;
    bool SerializeTo(CKqArchiveBase& archive) override;

    int GetProcessId() const { return m_nProcessId; }
    void SetProcessId(int id) { m_nProcessId = id; }
    HWND GetHWnd() const { return m_hWnd; }
    void SetHWnd(HWND wnd) { m_hWnd = wnd; }

protected:
    int m_nProcessId = 0;
    HWND m_hWnd = nullptr;
};

/// Progress of the work: a position and a text to show with it.
class AFX_EXT_CLASS CMessageBoby_Process : public CMessageBobyBase
{
public:
    CMessageBoby_Process() { m_eMessageType = MessageType_Process; }

    bool SerializeFrom(const CKqArchiveBase& archive) override;
    bool SerializeTo(CKqArchiveBase& archive) override;

    int GetPos() const { return m_nPos; }
    void SetPos(int pos) { m_nPos = pos; }
    CString GetPosInfo() { return m_sPosInfo; }
    void SetPosInfo(const CString& info) { m_sPosInfo = info; }

protected:
    int m_nPos = -1;
    CString m_sPosInfo;
};

/// The outcome of a piece of work: a result code and a text.
class AFX_EXT_CLASS CMessageBoby_WorkResult : public CMessageBobyBase
{
public:
    CMessageBoby_WorkResult() { m_eMessageType = MessageType_WorkResult; }

    bool SerializeFrom(const CKqArchiveBase& archive) override;
    bool SerializeTo(CKqArchiveBase& archive) override;

    int GetResult() const { return m_nResult; }
    void SetResult(int result) { m_nResult = result; }
    CString GetSResult() { return m_sResult; }
    void SetSResult(const CString& result) { m_sResult = result; }

protected:
    int m_nResult = -1;
    CString m_sResult;
};

/// The main process tells a worker that its work identifier changed, with the path of the INI
/// file that describes the new work.
class AFX_EXT_CLASS CMessageBoby_WorkIdChange : public CMessageBobyBase
{
public:
    CMessageBoby_WorkIdChange() { m_eMessageType = MessageType_WorkIdChange; }

    bool SerializeFrom(const CKqArchiveBase& archive) override;
    bool SerializeTo(CKqArchiveBase& archive) override;

    CString GetIniPath() { return m_sIniPath; }
    void SetIniPath(const CString& path) { m_sIniPath = path; }

protected:
    CString m_sIniPath;
};

/// The main process gives a worker a work command.
class AFX_EXT_CLASS CMessageBoby_DoWork : public CMessageBobyBase
{
public:
    CMessageBoby_DoWork() { m_eMessageType = MessageType_DoWork; }

    bool SerializeFrom(const CKqArchiveBase& archive) override;
    bool SerializeTo(CKqArchiveBase& archive) override;

    CString GetWorkCommand() { return m_sWorkCommand; }
    void SetWorkCommand(const CString& command) { m_sWorkCommand = command; }

protected:
    CString m_sWorkCommand;
};

/// Holds one message body of the type it was given and reads and writes the whole message.
/// The holder owns its body; it is not to be copied.
class AFX_EXT_CLASS CMessageBobyInfo
{
public:
    CMessageBobyInfo() = default;
    CMessageBobyInfo(const CMessageBobyInfo&) = delete;
    CMessageBobyInfo& operator=(const CMessageBobyInfo&) = delete;
    virtual ~CMessageBobyInfo();

    /// For a type of 1 to 5, replaces the body with a new, default one of that type and returns
    /// true; for any other value returns false and keeps the body it had.
    bool SetMessageType(CMessageBobyBase::MessageType type);
    /// The body, or null while no type was chosen. The holder keeps ownership.
    CMessageBobyBase* GetMessageBody() { return m_pMessageBody; }
    /// Stamps the sender's work identifier on the body; nothing without a body.
    void SetWorkId(int id) const;

    /// Reads the type, makes a body of it and reads the body. False for a type other than 1 to 5;
    /// the holder then keeps the body it had (none for a fresh holder).
    bool SerializeFrom(const CKqArchiveBase& archive);
    /// Writes type, work identifier and body. False, with nothing written, without a body.
    bool SerializeTo(CKqArchiveBase& archive) const;

protected:
    /// SetMessageType, then the body (null for an invalid type).
    CMessageBobyBase* BuildMessage(int type);

    CMessageBobyBase* m_pMessageBody = nullptr;

private:
    void ReleaseBody();
};
