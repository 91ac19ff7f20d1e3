// Build switches of the framework layer: the export macros, the calling-convention names and the
// diagnostic macros (ASSERT, VERIFY, TRACE) that code written for the framework expects.
#pragma once

#ifndef UNICODE
#error The framework layer is built for Unicode only.
#endif

#include <windows.h>
#include <tchar.h>

// The framework DLL itself: its classes are exported while it is built and imported by everyone else.
#ifdef KQAFX_BUILD
#define AFX_CORE_API __declspec(dllexport)
#else
#define AFX_CORE_API __declspec(dllimport)
#endif
#define AFX_CORE_DATA AFX_CORE_API

// An extension DLL (built with _AFXEXT) exports its classes; its clients import them.
#ifdef _AFXEXT
#define AFX_EXT_CLASS __declspec(dllexport)
#define AFX_EXT_API __declspec(dllexport)
#define AFX_EXT_DATA __declspec(dllexport)
#else
#define AFX_EXT_CLASS __declspec(dllimport)
#define AFX_EXT_API __declspec(dllimport)
#define AFX_EXT_DATA __declspec(dllimport)
#endif

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#ifndef AFX_CDECL
#define AFX_CDECL __cdecl
#endif
#ifndef PASCAL
#define PASCAL __stdcall
#endif
#define AFX_INLINE inline
#define AFX_STATIC static
#define AFX_STATIC_DATA static
#define AFX_NOVTABLE

// A place in a list or map: an opaque handle that only the collection reads.
struct AfxPosition;
typedef AfxPosition* POSITION;

// Memory allocations carry no file and line in this layer: DEBUG_NEW is plain new.
#define DEBUG_NEW new

/// Reports a failed assertion (file and line) through the debugger output; in a debug build it then
/// breaks into an attached debugger. Never ends the process.
AFX_CORE_API void AFXAPI AfxAssertFailedLine(const char* fileName, int line);
/// Writes printf-style text (wide) to the debugger output.
AFX_CORE_API void AFX_CDECL AfxTrace(const wchar_t* format, ...);

#ifdef _DEBUG
#define ASSERT(f)                                                                                            \
    do                                                                                                       \
    {                                                                                                        \
        if (!(f))                                                                                            \
            AfxAssertFailedLine(__FILE__, __LINE__);                                                         \
    } while (0)
#define VERIFY(f) ASSERT(f)
#define TRACE AfxTrace
#else
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define TRACE(...) ((void)0)
#endif
#define ASSERT_POINTER(p, type) ASSERT((p) != nullptr)
#define ASSERT_NULL_OR_POINTER(p, type) ((void)0)
#define ASSERT_KINDOF(class_name, object) ASSERT((object)->IsKindOf(RUNTIME_CLASS(class_name)))
#define TRACE0(sz) TRACE(L"%s", _T(sz))
#define TRACE1(sz, p1) TRACE(_T(sz), p1)
#define TRACE2(sz, p1, p2) TRACE(_T(sz), p1, p2)
#define TRACE3(sz, p1, p2, p3) TRACE(_T(sz), p1, p2, p3)
#define UNUSED_ALWAYS(x) ((void)(x))
#define UNUSED(x) ((void)(x))
