// The result dialog of the memory watch: memory use before and after a scope and the growth between.
#pragma once

#include <afxwin.h>

/// Built on the library's own template: create it while the resource handle points at the library.
class AFX_EXT_CLASS CDialog_MemoryWatch : public CDialog
{
public:
    explicit CDialog_MemoryWatch(CWnd* pParent);

    /// The figures in KB, shown with one decimal.
    void SetMemoryInfo(double physicalBefore, double virtualBefore, double physicalAfter,
                       double virtualAfter);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    double m_dPhysicalBefore;
    double m_dVirtualBefore;
    double m_dPhysicalAfter;
    double m_dVirtualAfter;
};
