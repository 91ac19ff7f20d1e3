// Helpers of the file tests: a private folder for each test, raw file bytes, and the texts of the
// message boxes that the library shows.
#pragma once

#include <KqBase.h>
#include <UiTest.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

/// A new empty folder under the temporary folder, removed with all it holds at the end of the test.
class FilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_root = std::filesystem::temp_directory_path() /
                 (L"kqfiles-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    void TearDown() override
    {
        for (auto& entry : std::filesystem::recursive_directory_iterator(m_root))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    /// The full path of a name inside the folder, with backslashes.
    CString Path(const std::wstring& name) const { return CString((m_root / name).wstring().c_str()); }
    std::filesystem::path Fs(const std::wstring& name) const { return m_root / name; }

    static void WriteBytes(const CString& path, const Bytes& bytes)
    {
        std::ofstream out(static_cast<const wchar_t*>(path), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static void WriteText(const CString& path, const std::string& text)
    {
        WriteBytes(path, Bytes(text.begin(), text.end()));
    }
    static Bytes ReadBytes(const CString& path)
    {
        std::ifstream in(static_cast<const wchar_t*>(path), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool Exists(const CString& path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

private:
    std::filesystem::path m_root;
};

/// The texts of the message boxes that a watcher answered.
inline std::vector<std::wstring> TextsOf(const kqtest::MessageBoxWatcher& watcher)
{
    std::vector<std::wstring> texts;
    for (const auto& box : watcher.Boxes())
        texts.push_back(box.text);
    return texts;
}
