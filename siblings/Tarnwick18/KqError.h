// Diagnostic lines of the library family. Each line is written, in this order, to the log file, to the
// debugger output (OutputDebugString) and to the sink that a client or a test installed. A line reads
//     2026-12-29 19:20:01.123 [pid:tid] 错误 1001: text
// The log file is "KqError.log" in the executable's folder unless SetLogFile chose another; it is
// appended to in the ANSI code page, one line each, so that several processes may share it.
#pragma once

#include "Tarnwick18Api.h"

#include <string>

namespace KQERROR
{
/// The kind of a diagnostic line; it labels the line and changes nothing else.
enum ErrorStyle
{
    ErrorStyle_Info = 0,
    ErrorStyle_Warning = 1,
    ErrorStyle_Error = 2,
};

/// Writes one line with the text and the caller's code (the codes mean what their callers make of
/// them). Returns 1, or 0 when the log file could not be written; the line still reaches the debugger
/// output and the sink then.
TARNWICK_API int PrintInfo(const wchar_t* text, unsigned int code, ErrorStyle style = ErrorStyle_Info);
/// The same with the style as a number; a number that is no style prints as information.
inline int PrintInfo(const wchar_t* text, unsigned int code, int style)
{
    return PrintInfo(text, code, static_cast<ErrorStyle>(style));
}

/// Receives each line (without line end) after it was written. Called on the printing thread while
/// the lines of other threads wait; a PrintInfo from inside the sink skips the sink.
using PrintSink = void (*)(const wchar_t* line, void* context);
/// Installs sink (null: none) with its context, and returns the sink installed before.
TARNWICK_API PrintSink SetPrintSink(PrintSink sink, void* context);

/// Chooses the log file: a path, an empty text for no file, or null for the default.
TARNWICK_API void SetLogFile(const wchar_t* path);
/// The log file now in use; empty when lines go to no file.
TARNWICK_API std::wstring GetLogFile();
} // namespace KQERROR
