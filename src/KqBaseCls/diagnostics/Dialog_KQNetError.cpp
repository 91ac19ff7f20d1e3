#include "Dialog_KQNetError.h"

#include "DiagnosticDialogsRes.h"
#include "KQTryCatch.h"

#include <KqBaseCls/files/KqMfcFunFiles.h>
#include <KQWinHTTP.h>

namespace
{

struct ReportSettings
{
    CString softName;
    CString url;
    CString area;
};

/// The names under which the report is filed and the address it goes to, from the system-data folder's
/// configuration. Missing values come as the profile helpers give them.
ReportSettings ReadReportSettings()
{
    const CString sysData = KqMfc::Fun::GetSysDataPath();
    const CString config = sysData + L"\\config\\config.ini";
    const CString bugSend = sysData + L"\\SysData\\KqConfig.ini";
    ReportSettings settings;
    KqMfc::Fun::ReadIniFileInfo(L"SoftInfo", L"SimSoftName", settings.softName, config);
    KqMfc::Fun::ReadIniFileInfo(L"BugSend", L"NetUrl", settings.url, bugSend);
    KqMfc::Fun::ReadIniFileInfo(L"BugSend", L"Area", settings.area, bugSend);
    return settings;
}

CString UploadDate()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString text;
    text.Format(L"%04d-%02d-%02d-%02d-%02d-%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                now.wSecond);
    return text;
}

} // namespace

CDialog_KQNetError::CDialog_KQNetError(CWnd* pParent)
    : CDialog(IDD_KQ_NETERROR, pParent), m_bTerminate(1), m_bPostFailed(false)
{
}

void CDialog_KQNetError::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KQ_NE_ICON, m_iconStatic);
}

BOOL CDialog_KQNetError::OnInitDialog()
{
    CDialog::OnInitDialog();
    const HICON icon = LoadIconW(nullptr, IDI_HAND);
    SendDlgItemMessage(IDC_KQ_NE_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    SendDlgItemMessage(IDC_KQ_NE_TERMINATE, BM_SETCHECK, BST_CHECKED, 0);
    return TRUE;
}

void CDialog_KQNetError::ReadTerminateBox()
{
    m_bTerminate = SendDlgItemMessage(IDC_KQ_NE_TERMINATE, BM_GETCHECK, 0, 0) > 0 ? 1 : 0;
}

CString CDialog_KQNetError::GetSoftVersion()
{
    return CKQTryCatch::Instance()->GetSoftVersion();
}

bool CDialog_KQNetError::PostReport()
{
    ReadTerminateBox();
    const ReportSettings settings = ReadReportSettings();
    CStringArray names;
    CStringArray values;
    const struct
    {
        const wchar_t* name;
        CString value;
    } fields[] = {
        {L"SoftName", settings.softName}, {L"Area", settings.area},   {L"SoftType", settings.softName},
        {L"UploadDate", UploadDate()},    {L"ver", GetSoftVersion()}, {L"LockCode", m_strInfo},
    };
    for (const auto& field : fields)
    {
        names.Add(field.name);
        values.Add(field.value);
    }
    CKQWinHTTP http;
    CString reply;
    if (http.PostMultipartDataToHTTP(reply, settings.url, names, values, m_strZipPath, 0))
    {
        AfxMessageBox(L"发送成功!", MB_OK);
        return true;
    }
    AfxMessageBox(L"发送失败!", MB_OK);
    return false;
}

void CDialog_KQNetError::OnOK()
{
    if (PostReport())
        CDialog::OnOK();
    else
        m_bPostFailed = true;
}

void CDialog_KQNetError::OnCancel()
{
    // Escape and the close box send through OnOK, so that a derived dialog's send takes part; when sending
    // fails they still let the user out.
    m_bPostFailed = false;
    OnOK();
    if (m_bPostFailed)
        CDialog::OnCancel();
}
