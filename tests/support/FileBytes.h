#pragma once
// Whole files as bytes, for tests that prepare inputs and check what the library wrote.
#include <string>

namespace kqtest
{
/// The bytes of the file; empty when it cannot be read.
std::string ReadBytes(const std::wstring& path);
/// Writes the bytes into the file, replacing it; nothing happens when it cannot be opened.
void WriteBytes(const std::wstring& path, const std::string& bytes);
/// TRUE when the path names an existing file (a folder is no file).
bool FileExists(const std::wstring& path);
} // namespace kqtest
