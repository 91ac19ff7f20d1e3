// The whole-row and whole-column selection that both Excel-like headings make: written once over the
// grid axis that a heading runs along.
#pragma once

#include <UGGridInfo.h>

/// Starts a selection of whole lines (rows or columns) at `line` by the keys held: Shift extends the
/// current block from its first line, Ctrl adds a block, neither starts again. The current cell moves
/// to the line's first cell without scrolling (except with Shift).
void KqStartLineSelection(CUGGridInfo& gi, bool rows, long line);
/// Extends the newest block to `line`.
void KqExtendLineSelection(CUGGridInfo& gi, bool rows, long line);
/// Ends a drag over the heading at `line`: the drag's corner becomes the far end of that line, where
/// the block ends.
void KqEndLineSelection(CUGGridInfo& gi, bool rows, long line);
