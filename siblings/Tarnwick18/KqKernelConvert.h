// Text conversions between UTF-16 and the ANSI code page or UTF-8.
#pragma once

#include "Tarnwick18Api.h"

namespace KqKernel
{
namespace Fun
{
// Each conversion returns a new zero-terminated array, never null: a null or empty text gives an empty
// one. The array is registered with CKQMemoryManager; the caller unregisters it and frees it with
// delete[] (CKQRegisteredArray does both). Characters that the target cannot hold become the code
// page's default character; invalid input sequences become U+FFFD.

/// UTF-16 to the process's ANSI code page.
TARNWICK_API char* KQ_T2A(const wchar_t* text);
/// The process's ANSI code page to UTF-16.
TARNWICK_API wchar_t* KQ_A2T(const char* text);
/// UTF-16 to UTF-8.
TARNWICK_API char* KQ_W2UTF8(const wchar_t* text);
/// UTF-8 to UTF-16.
TARNWICK_API wchar_t* KQ_UTF82W(const char* text);
} // namespace Fun
} // namespace KqKernel
