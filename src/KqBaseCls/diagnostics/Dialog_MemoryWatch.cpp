#include "Dialog_MemoryWatch.h"

#include "DiagnosticDialogsRes.h"

CDialog_MemoryWatch::CDialog_MemoryWatch(CWnd* pParent)
    : CDialog(IDD_KQ_MEMORYWATCH, pParent), m_dPhysicalBefore(0), m_dVirtualBefore(0), m_dPhysicalAfter(0),
      m_dVirtualAfter(0)
{
}

void CDialog_MemoryWatch::SetMemoryInfo(double physicalBefore, double virtualBefore, double physicalAfter,
                                        double virtualAfter)
{
    m_dPhysicalBefore = physicalBefore;
    m_dVirtualBefore = virtualBefore;
    m_dPhysicalAfter = physicalAfter;
    m_dVirtualAfter = virtualAfter;
}

void CDialog_MemoryWatch::DoDataExchange(CDataExchange*) {}

BOOL CDialog_MemoryWatch::OnInitDialog()
{
    CDialog::OnInitDialog();
    const struct
    {
        int id;
        double value;
    } figures[] = {
        {IDC_KQ_MW_PHYSICAL_BEFORE, m_dPhysicalBefore},
        {IDC_KQ_MW_VIRTUAL_BEFORE, m_dVirtualBefore},
        {IDC_KQ_MW_PHYSICAL_AFTER, m_dPhysicalAfter},
        {IDC_KQ_MW_VIRTUAL_AFTER, m_dVirtualAfter},
        {IDC_KQ_MW_PHYSICAL_GROWTH, m_dPhysicalAfter - m_dPhysicalBefore},
        {IDC_KQ_MW_VIRTUAL_GROWTH, m_dVirtualAfter - m_dVirtualBefore},
    };
    for (const auto& figure : figures)
    {
        CString text;
        text.Format(L"%.1f", figure.value);
        SetDlgItemText(figure.id, text);
    }
    return TRUE;
}

void CDialog_MemoryWatch::OnOK()
{
    CDialog::OnOK();
}
