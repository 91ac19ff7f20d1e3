// Helpers of the file tests: a private folder for each test, raw file bytes, and the texts of the
// message boxes that the library shows.
#pragma once

#include <KqBase.h>
#include <FileBytes.h>
#include <ScratchFolder.h>
#include <UiTest.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

/// A new empty folder under the temporary folder, removed with all it holds at the end of the test.
class FilesTest : public testing::Test
{
protected:
    /// The full path of a name inside the folder, with backslashes.
    CString Path(const std::wstring& name) const { return CString(m_folder.Path(name).c_str()); }
    std::filesystem::path Fs(const std::wstring& name) const { return m_folder.Path(name); }

    static void WriteBytes(const CString& path, const Bytes& bytes)
    {
        kqtest::WriteBytes(static_cast<const wchar_t*>(path), std::string(bytes.begin(), bytes.end()));
    }
    static void WriteText(const CString& path, const std::string& text)
    {
        WriteBytes(path, Bytes(text.begin(), text.end()));
    }
    static Bytes ReadBytes(const CString& path)
    {
        const std::string bytes = kqtest::ReadBytes(static_cast<const wchar_t*>(path));
        return Bytes(bytes.begin(), bytes.end());
    }
    static bool Exists(const CString& path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

private:
    ScratchFolder m_folder;
};

/// The texts of the message boxes that a watcher answered.
inline std::vector<std::wstring> TextsOf(const kqtest::MessageBoxWatcher& watcher)
{
    std::vector<std::wstring> texts;
    for (const auto& box : watcher.Boxes())
        texts.push_back(box.text);
    return texts;
}
