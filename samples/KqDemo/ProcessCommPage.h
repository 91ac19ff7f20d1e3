// The process-communication page: this process acts as the main process, starts the worker program
// with the set-up string, and logs the handshake, the progress and the result that arrive.
#pragma once

#include "DemoPage.h"

#include <ProcessComm/ProcessCommOpr.h>

class CProcessCommPage : public CDemoPage
{
public:
    CProcessCommPage() = default;
    ~CProcessCommPage() override;

    BOOL CreatePage(CWnd* shell, const CRect& area, UINT id) override;
    void Start() override;
    void Stop() override;

protected:
    afx_msg BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* data);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg LRESULT OnSendWork(WPARAM, LPARAM);
    afx_msg LRESULT OnWorkDone(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void OnShakeHand(CMessageBobyBase& body);
    void OnProgress(CMessageBobyBase& body);
    void OnResult(CMessageBobyBase& body);
    void Log(const CString& line);
    void EndWorker();

    CProcessCommOpr m_comm;
    CFont m_font;
    CStatic m_status;
    CListBox m_log;
    PROCESS_INFORMATION m_worker{};
    bool m_started = false;
};
