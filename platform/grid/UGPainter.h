// Painting a set of cells of a control into a window, through an off-screen bitmap when the control
// asks for double buffering. Shared by the grid window and both headings.
#pragma once

#include "UGGridInfo.h"

class CUGCtrl;
#include <afxwin.h>

/// Which cells a painter draws and whether they show the selection.
struct UGPaintJob
{
    const std::vector<CUGGridInfo::CellPlace>* cells;
    /// Grid cells show selection and the current cell; heading cells draw plain.
    bool gridCells;
    int section;
};

/// Fills the window's area that no cell covers with the control's default back colour for the
/// section, draws every cell that meets the dirty rectangle, and returns the drawing DC (the screen
/// or the buffer) through `draw` for extra drawing before it is shown.
class UG_CLASS_DECL CUGPainter
{
public:
    CUGPainter(CUGCtrl* ctrl, CDC* screen, const RECT& client, const RECT& dirty);
    ~CUGPainter();
    CUGPainter(const CUGPainter&) = delete;
    CUGPainter& operator=(const CUGPainter&) = delete;

    void Paint(const UGPaintJob& job);
    CDC* GetDC() { return m_draw; }

private:
    CUGCtrl* m_ctrl;
    CDC* m_screen;
    CDC* m_draw;
    RECT m_client;
    RECT m_dirty;
    CDC m_memory;
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
};
