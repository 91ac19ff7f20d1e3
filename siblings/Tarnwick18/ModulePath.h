// Folder of a loaded module, for the DLL's own use.
#pragma once

#include <windows.h>

#include <string>

namespace KqKernel
{
namespace Detail
{
/// The full file name of module (null: the executable), however long; empty when it cannot be read.
std::wstring ModuleFileName(HMODULE module);
/// The folder of module (null: the executable) without a trailing backslash.
std::wstring ModuleFolder(HMODULE module);
} // namespace Detail
} // namespace KqKernel
