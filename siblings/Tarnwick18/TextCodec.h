#pragma once
// Conversions between the library's wide texts and the byte encodings of log files, web forms and zip
// entries. Internal to this library: callers outside it use the exported kernel conversions.
#include <windows.h>

#include <string>
#include <string_view>

namespace TextCodec
{
/// The text in the bytes of the code page (CP_ACP, CP_UTF8, ...); a character that the code page lacks
/// becomes its default character.
std::string Narrow(std::wstring_view text, UINT codePage);
/// The bytes read in the code page; invalid sequences become the replacement character.
std::wstring Widen(std::string_view bytes, UINT codePage);
} // namespace TextCodec
