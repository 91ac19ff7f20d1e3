#include "KqError.h"

#include "ModulePath.h"
#include "TextCodec.h"

#include <windows.h>

#include <cwchar>
#include <iterator>
#include <mutex>

namespace
{
constexpr const wchar_t* kDefaultLogName = L"\\KqError.log";
constexpr const wchar_t* kLineEnd = L"\r\n";

// Labels by ErrorStyle value.
constexpr const wchar_t* kStyleLabels[] = {L"信息", L"警告", L"错误"};

const wchar_t* LabelOf(KQERROR::ErrorStyle style)
{
    const auto index = static_cast<std::size_t>(style);
    return index < std::size(kStyleLabels) ? kStyleLabels[index] : kStyleLabels[KQERROR::ErrorStyle_Info];
}

struct Printer
{
    std::recursive_mutex lock;
    bool defaultLog = true;
    std::wstring logFile;
    KQERROR::PrintSink sink = nullptr;
    void* sinkContext = nullptr;

    const std::wstring& LogFile()
    {
        if (defaultLog && logFile.empty())
        {
            const std::wstring folder = KqKernel::Detail::ModuleFolder(nullptr);
            if (!folder.empty())
                logFile = folder + kDefaultLogName;
        }
        return logFile;
    }
};

Printer& ThePrinter()
{
    static Printer printer;
    return printer;
}

thread_local bool t_inSink = false;

// Marks the current thread as inside the sink for its scope, also when the sink throws.
class CInSinkScope
{
public:
    CInSinkScope() { t_inSink = true; }
    ~CInSinkScope() { t_inSink = false; }
    CInSinkScope(const CInSinkScope&) = delete;
    CInSinkScope& operator=(const CInSinkScope&) = delete;
};

std::wstring FormatLine(const wchar_t* text, unsigned int code, KQERROR::ErrorStyle style)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t head[96];
    std::swprintf(head, std::size(head), L"%04u-%02u-%02u %02u:%02u:%02u.%03u [%lu:%lu] %ls %u: ", now.wYear,
                  now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds,
                  GetCurrentProcessId(), GetCurrentThreadId(), LabelOf(style), code);
    return std::wstring(head) + (text ? text : L"");
}

// Appends the line in the ANSI code page with one write, so that lines of several processes interleave
// whole.
bool AppendToFile(const std::wstring& path, const std::wstring& line)
{
    const std::wstring full = line + kLineEnd;
    const std::string bytes = TextCodec::Narrow(full, CP_ACP);
    HANDLE file =
        CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size();
}
} // namespace

namespace KQERROR
{
int PrintInfo(const wchar_t* text, unsigned int code, ErrorStyle style)
{
    const std::wstring line = FormatLine(text, code, style);
    Printer& printer = ThePrinter();
    std::lock_guard<std::recursive_mutex> guard(printer.lock);
    const std::wstring& path = printer.LogFile();
    const bool written = path.empty() || AppendToFile(path, line);
    OutputDebugStringW((line + kLineEnd).c_str());
    if (printer.sink && !t_inSink)
    {
        CInSinkScope scope;
        printer.sink(line.c_str(), printer.sinkContext);
    }
    return written ? 1 : 0;
}

PrintSink SetPrintSink(PrintSink sink, void* context)
{
    Printer& printer = ThePrinter();
    std::lock_guard<std::recursive_mutex> guard(printer.lock);
    const PrintSink previous = printer.sink;
    printer.sink = sink;
    printer.sinkContext = context;
    return previous;
}

void SetLogFile(const wchar_t* path)
{
    Printer& printer = ThePrinter();
    std::lock_guard<std::recursive_mutex> guard(printer.lock);
    printer.defaultLog = path == nullptr;
    printer.logFile = path ? path : L"";
}

std::wstring GetLogFile()
{
    Printer& printer = ThePrinter();
    std::lock_guard<std::recursive_mutex> guard(printer.lock);
    return printer.LogFile();
}
} // namespace KQERROR
