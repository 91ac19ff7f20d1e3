// Helpers of the core-class tests: the shared scratch folder, whole-file reads and writes, and a capture
// of the diagnostic lines printed while it lives.
#pragma once

#include <KqError.h>
#include <FileBytes.h>
#include <ScratchFolder.h>

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

namespace kqtest
{

/// A profile value as the system's own profile functions read it.
inline std::wstring ProfileValue(const std::wstring& file, const wchar_t* section, const wchar_t* key)
{
    wchar_t value[1024];
    GetPrivateProfileStringW(section, key, L"<missing>", value, 1024, file.c_str());
    return value;
}

/// Collects the diagnostic lines printed while it lives (from any thread); lines go to no log file then.
class PrintCapture
{
public:
    PrintCapture()
    {
        KQERROR::SetLogFile(L"");
        m_previous = KQERROR::SetPrintSink(&PrintCapture::Receive, this);
    }
    ~PrintCapture()
    {
        KQERROR::SetPrintSink(m_previous, nullptr);
        KQERROR::SetLogFile(nullptr);
    }
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    std::vector<std::wstring> Lines()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lines;
    }

private:
    static void Receive(const wchar_t* line, void* context)
    {
        auto* self = static_cast<PrintCapture*>(context);
        std::lock_guard<std::mutex> guard(self->m_lock);
        self->m_lines.push_back(line);
    }

    KQERROR::PrintSink m_previous = nullptr;
    std::mutex m_lock;
    std::vector<std::wstring> m_lines;
};

} // namespace kqtest
