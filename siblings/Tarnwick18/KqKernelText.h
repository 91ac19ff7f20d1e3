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
/// and "", so that a last field may be empty; an empty text gives one empty piece). Joining the
/// pieces with the separator gives the text back. An empty separator gives the whole text as one piece.
TARNWICK_API void SplitCString(const CString& text, CStringArray& parts, const CString& separator);
} // namespace Fun
} // namespace KqKernel
