// Helpers of the file tests: a private folder for each test, raw file bytes, and a watcher that answers
// the message boxes that the library shows and reports their texts.
#pragma once

#include <KqBase.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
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

/// Answers the message boxes of this process with OK while it lives and collects their texts. A test
/// expects the boxes it causes and no others.
class CMessageBoxWatcher
{
public:
    CMessageBoxWatcher() : m_stop(CreateEventW(nullptr, TRUE, FALSE, nullptr)), m_thread([this] { Watch(); })
    {
    }
    ~CMessageBoxWatcher()
    {
        Stop();
        CloseHandle(m_stop);
    }
    CMessageBoxWatcher(const CMessageBoxWatcher&) = delete;
    CMessageBoxWatcher& operator=(const CMessageBoxWatcher&) = delete;

    /// Stops watching and returns the texts of the boxes answered.
    std::vector<std::wstring> Texts()
    {
        Stop();
        return m_texts;
    }

private:
    void Stop()
    {
        SetEvent(m_stop);
        if (m_thread.joinable())
            m_thread.join();
    }

    static BOOL CALLBACK FindBox(HWND window, LPARAM found)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::wstring(name) == L"#32770")
        {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }
    static BOOL CALLBACK CollectText(HWND child, LPARAM texts)
    {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        wchar_t text[512] = {};
        GetWindowTextW(child, text, 512);
        if (std::wstring(name) == L"Static" && text[0])
            reinterpret_cast<std::wstring*>(texts)->append(text);
        return TRUE;
    }
    void Watch()
    {
        // Looks for a box until asked to stop; each box is answered as soon as it is seen.
        for (;;)
        {
            HWND box = nullptr;
            EnumWindows(FindBox, reinterpret_cast<LPARAM>(&box));
            if (box)
            {
                std::wstring text;
                EnumChildWindows(box, CollectText, reinterpret_cast<LPARAM>(&text));
                m_texts.push_back(text);
                SendMessageW(box, WM_COMMAND, IDOK, 0);
                continue;
            }
            constexpr DWORD kLookAgainMs = 5;
            if (WaitForSingleObject(m_stop, kLookAgainMs) == WAIT_OBJECT_0)
                return;
        }
    }

    HANDLE m_stop;
    std::vector<std::wstring> m_texts;
    std::thread m_thread;
};
