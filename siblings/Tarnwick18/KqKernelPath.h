// The application's folder.
#pragma once

#include "Tarnwick18Api.h"

#include <afx.h>

namespace KqKernel
{
namespace Fun
{
/// The folder of the process's executable, without a trailing backslash ("C:\App", or "C:" for a
/// program in a drive's root); empty when the system cannot name the executable.
TARNWICK_API CString GetAppPath();
} // namespace Fun
} // namespace KqKernel
