#pragma once
// Whole files as bytes, for tests that prepare inputs and check what the library wrote.
#include <cstddef>
#include <string>
#include <vector>

namespace kqtest
{
/// The bytes of the file; empty when it cannot be read.
std::string ReadBytes(const std::wstring& path);
/// Writes the bytes into the file, replacing it; nothing happens when it cannot be opened.
void WriteBytes(const std::wstring& path, const std::string& bytes);
/// Reads the whole file into `bytes`; false when it cannot be opened (an empty file is read as such).
bool ReadBytes(const std::wstring& path, std::vector<unsigned char>& bytes);
/// Writes `size` bytes into the file, replacing it; false when it cannot be written.
bool WriteBytes(const std::wstring& path, const void* data, std::size_t size);
/// TRUE when the path names an existing file (a folder is no file).
bool FileExists(const std::wstring& path);
} // namespace kqtest
