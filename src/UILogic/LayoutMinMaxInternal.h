// The size limits of a pane tree given to Windows in WM_GETMINMAXINFO: shared by the layout-managed
// dialog and form view.
#pragma once

#include <afxwin.h>

/// Sets the minimum track size, and the maximum track and maximised sizes where the tree has a
/// largest size (-1: Windows' values stay).
void KqFillMinMaxFromTree(MINMAXINFO* lpMMI, const CSize& minimum, const CSize& maximum);
