#include "UGPainter.h"

#include "UGCellType.h"
#include "UGCtrl.h"

CUGPainter::CUGPainter(CUGCtrl* ctrl, CDC* screen, const RECT& client, const RECT& dirty)
    : m_ctrl(ctrl), m_screen(screen), m_draw(screen), m_client(client), m_dirty(dirty)
{
    if (!ctrl->m_doubleBuffer || client.right <= 0 || client.bottom <= 0)
        return;
    if (m_memory.CreateCompatibleDC(screen) &&
        m_bitmap.CreateCompatibleBitmap(screen, client.right, client.bottom))
    {
        m_oldBitmap = m_memory.SelectObject(&m_bitmap);
        m_draw = &m_memory;
    }
}

CUGPainter::~CUGPainter()
{
    if (m_draw != &m_memory)
        return;
    m_screen->BitBlt(m_dirty.left, m_dirty.top, m_dirty.right - m_dirty.left, m_dirty.bottom - m_dirty.top,
                     &m_memory, m_dirty.left, m_dirty.top, SRCCOPY);
    m_memory.SelectObject(m_oldBitmap);
}

void CUGPainter::Paint(const UGPaintJob& job)
{
    CDC* dc = m_draw;
    m_ctrl->OnScreenDCSetup(m_screen, dc == m_screen ? nullptr : dc, job.section);
    dc->FillSolidRect(&m_dirty, m_ctrl->OnGetDefBackColor(job.section));
    const CUGGridInfo& gi = *m_ctrl->m_GI;
    CUGCell cell;
    for (const CUGGridInfo::CellPlace& place : *job.cells)
    {
        RECT shown;
        if (!IntersectRect(&shown, &place.rect, &m_dirty))
            continue;
        m_ctrl->GetCellIndirect(place.col, place.row, &cell);
        const int current = job.gridCells && place.col == gi.m_currentCol && place.row == gi.m_currentRow;
        int selected = 0;
        if (job.gridCells)
            selected = gi.m_multiSelect.GetNumberBlocks() ? gi.m_multiSelect.IsSelected(place.col, place.row)
                                                          : current;
        RECT rect = place.rect;
        const int saved = dc->SaveDC();
        dc->IntersectClipRect(&shown);
        m_ctrl->GetCellType(cell.GetCellType())
            ->OnDraw(dc, &rect, place.col, place.row, &cell, selected, current);
        dc->RestoreDC(saved);
    }
}
