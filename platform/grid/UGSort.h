// The row sort of the grid: a merge sort of row indexes by a caller's comparison.
#pragma once

#include "UGDefine.h"

#include <functional>
#include <vector>

/// Orders `rows` by `compare` (negative: first before second), keeping equal rows in their order. The
/// comparison may answer inconsistently (as a client's sort slot can): the result is then some order
/// of the same rows, each exactly once, and the sort never reads outside the list.
UG_CLASS_DECL void UGMergeSortRows(std::vector<long>& rows, const std::function<int(long, long)>& compare);
