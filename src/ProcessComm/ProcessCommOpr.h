// One process's end of the message exchange between a main process and its workers.
//
// A worker configures its end from the set-up string that its main process hands it, shakes hands
// (telling the main process its process id and the window that receives its messages), reports
// progress and results, and receives work-identifier changes and work commands, which reach the two
// callbacks that the application registers. Handshakes, progress and results that arrive are left to
// the application, which reads them in its own window with the message classes.
//
// Messages arrive on a hidden window that belongs to the thread that constructed the operator; the
// callbacks run there while the sending process waits in its synchronous send, so a slow callback
// holds the sender up. WM_COPYDATA carries no trustworthy sender: any process on the same desktop
// can deliver a message to the hidden window.
#pragma once

#include "ProcessCommStruct.h"

class CKqArchiveBase;
class CDialog_ProcessComm;

class AFX_EXT_CLASS CProcessCommOpr
{
public:
    /// Receives a work identifier and a text: the INI path of a work-identifier change, or the
    /// command of a work command.
    typedef void (*ProcessCommFunc)(int workId, const CString& text);

    /// The peer process that messages are sent to.
    class AFX_EXT_CLASS CCalProcessInfo
    {
    public:
        /// The process id that stands for "no valid process" (-1000 as a 32-bit pattern).
        static const unsigned long kInvalidProcessID = static_cast<unsigned long>(-1000);

        CCalProcessInfo() = default;
        virtual ~CCalProcessInfo() = default;

        bool IsValidProcessID() { return m_nProcessID != kInvalidProcessID; }
        void SetProcessID(unsigned long id) { m_nProcessID = id; }
        unsigned long GetProcessID() { return m_nProcessID; }
        void SetProcessHWnd(HWND wnd) { m_hProcessHWnd = wnd; }
        HWND GetProcessHWnd() { return m_hProcessHWnd; }
        /// A tick value kept for the application; the library does not read it.
        void SetReviceInfoTick(unsigned long tick) { m_nReviceInfoTick = tick; }
        int GetReviceInfoTick() { return static_cast<int>(m_nReviceInfoTick); }

    protected:
        unsigned long m_nProcessID = 0;
        HWND m_hProcessHWnd = nullptr;
        unsigned long m_nReviceInfoTick = 0;
    };

    /// Creates the hidden receiving window from the library's own dialog template.
    CProcessCommOpr();
    CProcessCommOpr(const CProcessCommOpr&) = delete;
    CProcessCommOpr& operator=(const CProcessCommOpr&) = delete;
    ~CProcessCommOpr();

    /// Marks this end as the main process's. The arguments are not used. Returns TRUE.
    int StartMainProcess(HWND wnd, const CString& param1, const CString& param2);
    /// Configures a worker's end from "window::processId::text1::text2" (window handle and process id
    /// in decimal). TRUE with exactly four pieces; otherwise FALSE and the peer stays as it was.
    int SetClientProcess(const CString& setup);
    /// Configures a worker's end from its parts, replacing any earlier peer. Returns TRUE.
    int SetClientProcess(HWND peerWnd, int peerProcessId, const CString& param1, int workId,
                         const CString& param2);
    /// The work identifier stamped on every message sent from now on.
    void SetWorkId(int id) { m_nWorkId = id; }

    /// Sends a handshake with this process's id and the hidden window. Returns TRUE.
    int DoShakeHand();
    /// Does nothing; returns TRUE.
    int AnalayseMessage(unsigned char* data, long size);

    /// Sends the archive's bytes to the peer's window and returns when the peer has handled them.
    /// Nothing is sent without a peer, nor to a handle that the send would widen to every top-level
    /// window (the broadcast handle and -1, judged by the handle's low 32 bits).
    void SendMessageW(const CKqArchiveBase& archive);
    /// Stamps the work identifier on the message and sends it. False when the message has no body;
    /// true otherwise, also when there was no peer to send to.
    bool SendMessageW(const CMessageBobyInfo& message);

    /// The communication INI file: the double-quoted path after "/KQStart:" on the command line
    /// (empty when the closing quote is missing), else "Comm.ini" in the application's folder.
    /// Reads nothing from the file. Returns TRUE.
    int GetCommIniPath(const CString& commandLine, CString& path);

    /// The callbacks are process-wide and unguarded: register them before messages can arrive.
    static void regWorkIdChangeFunc(ProcessCommFunc func) { m_pWorkIdChangeFunc = func; }
    static void unregWorkIdChangeFunc() { m_pWorkIdChangeFunc = nullptr; }
    static void regDoWorkInfoFunc(ProcessCommFunc func) { m_pDoWorkInfoFunc = func; }
    static void unregDoWorkInfoFunc() { m_pDoWorkInfoFunc = nullptr; }
    /// Call the registered function, if any.
    static void OnWorkIdChange(int workId, const CString& iniPath);
    static void OnDoWorkInfo(int workId, const CString& command);

public:
    /// 1 after StartMainProcess, 0 after construction and SetClientProcess.
    int m_bMainProcess = 0;
    int m_nWorkId = 0;
    /// The two texts of the set-up, kept for the application.
    CString m_sClientParam1;
    CString m_sClientParam2;

protected:
    CCalProcessInfo* m_pProcessInfo = nullptr;
    CDialog_ProcessComm* m_pCommDlg = nullptr;

    static ProcessCommFunc m_pWorkIdChangeFunc;
    static ProcessCommFunc m_pDoWorkInfoFunc;

private:
    void ReplacePeer(HWND wnd, unsigned long processId);
    void ReleasePeer();
};
