// Per-thread translation of structured exceptions (hardware faults and system errors) into C++ exceptions
// for code built by this compiler, which has no asynchronous exception model of its own.
//
// A thread installs a translator with _set_se_translator. When a structured exception then arises on that
// thread and the first frame that would handle it is C++ code, the thread is resumed in a small routine
// that calls the translator as if the faulting instruction had called it, so the translator's throw unwinds
// the faulting function with its destructors run. For that, the faulting code must be compiled with
// -fnon-call-exceptions: linking the KqBase target passes the flag on to its clients.
//
// Left alone: C++ exceptions, exceptions of other threads, informational codes, non-continuable exceptions,
// and faults that a system routine catches itself (a pointer probe, for instance).
#pragma once

#include <afx.h>

#ifndef _SE_TRANSLATOR_FUNCTION_DEFINED
typedef void(__cdecl* _se_translator_function)(unsigned int, struct _EXCEPTION_POINTERS*);
#endif

/// Installs translator for the calling thread and returns the one it had (null at first); null removes it.
/// The translator receives the exception code and pointers to copies of the exception record and the
/// processor context, valid until the next structured exception on the thread. It should throw; when it
/// returns, the exception goes on to the system's own handling as if no translator were installed.
AFX_EXT_API _se_translator_function __cdecl _set_se_translator(_se_translator_function translator);
