// Splitting text at a separator.
#pragma once

#include "Tarnwick18Api.h"

#include <afx.h>
#include <afxcoll.h>

namespace KqKernel
{
namespace Fun
{
/// Empties parts and fills it with the pieces of text between occurrences of separator, left to right:
/// n separators give n + 1 pieces, empty ones included ("a;;b" gives "a", "" and "b"; "a;" gives "a"
/// and ""). An empty text gives no piece, and an empty separator the whole text as one piece.
TARNWICK_API void SplitCString(const CString& text, CStringArray& parts, const CString& separator);
} // namespace Fun
} // namespace KqKernel
