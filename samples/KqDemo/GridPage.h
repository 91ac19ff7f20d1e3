// The grid page: an Excel-like grid of a bill of quantities, with a hidden column and a drop-down
// cell whose popup grid offers the units.
#pragma once

#include "DemoPage.h"

#include <UltimateGrid/UGCTDropGrid.h>
#include <UltimateGrid/UGExcel.h>

/// The grid that fills the units' popup and writes the chosen unit.
class CDemoGrid : public CUGExcel
{
public:
    int OnCellTypeNotify(long id, int col, long row, long msg, LONG_PTR param) override;
};

class CGridPage : public CDemoPage
{
public:
    BOOL CreatePage(CWnd* shell, const CRect& area, UINT id) override;
    void Start() override;
    void Stop() override;

protected:
    afx_msg void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

private:
    CUGCTDropGrid m_unitType;
    CDemoGrid m_grid;
    CStatic m_caption;
    CFont m_font;
    int m_unitTypeIndex = 0;
};
