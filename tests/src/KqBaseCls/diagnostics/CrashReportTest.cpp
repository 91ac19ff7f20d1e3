// A child process really faults and hands the crash to the library's handler: the report dialog appears,
// the report reaches a loopback HTTP server with its six fields and a zip that holds a real minidump and a
// PNG that decodes, and the process ends as the dialog's check box says.
#include <winsock2.h>

#include "../CoreTestHelpers.h"
#include <UiTest.h>

#include <ChildProcess.h>

#include <gdiplus.h>

#include <gtest/gtest.h>
#include <unzip.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

/// One request as the server received it.
struct Request
{
    std::string head;
    std::string body;
};

/// An HTTP server on a free loopback port that answers every request with 200 and keeps what it got.
/// It serves until destroyed.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        int length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_listener, 4);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer()
    {
        closesocket(m_listener);
        m_thread.join();
        WSACleanup();
    }

    int Port() const { return m_port; }
    std::vector<Request> Requests()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_requests;
    }

private:
    void Serve()
    {
        for (;;)
        {
            SOCKET client = accept(m_listener, nullptr, nullptr);
            if (client == INVALID_SOCKET)
                return;
            Request request = Receive(client);
            const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            send(client, answer, sizeof answer - 1, 0);
            shutdown(client, SD_SEND);
            closesocket(client);
            std::lock_guard<std::mutex> guard(m_lock);
            m_requests.push_back(std::move(request));
        }
    }

    static Request Receive(SOCKET client)
    {
        std::string data;
        char buffer[65536];
        size_t headEnd = std::string::npos;
        size_t expected = 0;
        for (;;)
        {
            const int got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            data.append(buffer, static_cast<size_t>(got));
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos)
            {
                const std::string head = Lower(data.substr(0, headEnd));
                const size_t at = head.find("content-length:");
                expected = at == std::string::npos ? 0 : std::stoul(head.substr(at + 15));
            }
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + expected)
                break;
        }
        if (headEnd == std::string::npos)
            return {data, ""};
        return {data.substr(0, headEnd), data.substr(headEnd + 4)};
    }

    static std::string Lower(std::string text)
    {
        for (char& c : text)
            c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        return text;
    }

    SOCKET m_listener = INVALID_SOCKET;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<Request> m_requests;
};

/// The parts of a multipart form: field name → content; the file part under "file" with its file name.
struct Form
{
    std::map<std::string, std::string> fields;
    std::string fileName;
    std::string file;
};

Form ParseMultipart(const Request& request)
{
    Form form;
    const size_t at = request.head.find("boundary=");
    if (at == std::string::npos)
        return form;
    std::string boundary = request.head.substr(at + 9);
    boundary = boundary.substr(0, boundary.find_first_of("\r\n;"));
    if (!boundary.empty() && boundary.front() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    const std::string delimiter = "--" + boundary;
    size_t position = request.body.find(delimiter);
    while (position != std::string::npos)
    {
        const size_t partStart = position + delimiter.size() + 2;
        const size_t next = request.body.find("\r\n" + delimiter, partStart);
        if (next == std::string::npos)
            break;
        const std::string part = request.body.substr(partStart, next - partStart);
        const size_t split = part.find("\r\n\r\n");
        const std::string headers = part.substr(0, split);
        const std::string content = part.substr(split + 4);
        auto quoted = [&headers](const std::string& key)
        {
            const size_t k = headers.find(key + "=\"");
            if (k == std::string::npos)
                return std::string();
            const size_t begin = k + key.size() + 2;
            return headers.substr(begin, headers.find('"', begin) - begin);
        };
        const std::string name = quoted("name");
        if (headers.find("filename=") != std::string::npos)
        {
            form.fileName = quoted("filename");
            form.file = content;
        }
        else
            form.fields[name] = content;
        position = next + 2;
    }
    return form;
}

std::string Utf8(const std::wstring& text)
{
    std::string bytes(text.size() * 4, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

/// The entries of a zip file, name → content, read with the zip reader.
std::map<std::string, std::string> ZipEntries(const std::wstring& path)
{
    std::map<std::string, std::string> entries;
    unzFile zip = unzOpen64(Utf8(path).c_str());
    if (!zip)
        return entries;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip))
    {
        char name[512];
        unz_file_info64 info{};
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        std::string content(static_cast<size_t>(info.uncompressed_size), '\0');
        unzOpenCurrentFile(zip);
        unzReadCurrentFile(zip, content.data(), static_cast<unsigned>(content.size()));
        unzCloseCurrentFile(zip);
        entries[name] = content;
    }
    unzClose(zip);
    return entries;
}

/// What the tests read from a decoded PNG: its size and the colour of one pixel.
struct DecodedPng
{
    UINT width = 0;
    UINT height = 0;
    Gdiplus::ARGB probe = 0;
};

/// Decodes a PNG with GDI+ and reads the pixel at (x, y); a zero size when it does not decode.
DecodedPng DecodePng(const std::string& bytes, int x, int y)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    DecodedPng decoded;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    IStream* stream = nullptr;
    if (SUCCEEDED(CreateStreamOnHGlobal(block, TRUE, &stream)))
    {
        {
            Gdiplus::Bitmap image(stream);
            Gdiplus::Color colour;
            if (image.GetLastStatus() == Gdiplus::Ok && image.GetPixel(x, y, &colour) == Gdiplus::Ok)
                decoded = {image.GetWidth(), image.GetHeight(), colour.GetValue()};
        }
        stream->Release();
    }
    Gdiplus::GdiplusShutdown(token);
    return decoded;
}

void WriteProfile(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                  const std::wstring& value)
{
    const std::wstring folder = file.substr(0, file.rfind(L'\\'));
    CreateDirectoryW(folder.c_str(), nullptr);
    WritePrivateProfileStringW(section, key, value.c_str(), file.c_str());
}

/// An installation of the application family under a temporary folder: ROOT\App\sys\bin holds the
/// library, its companions and the crashing program; the configuration files sit where the report
/// handler looks for them.
class Installation
{
public:
    explicit Installation(const std::wstring& url)
    {
        const std::wstring app = m_root.Path(L"App");
        m_sys = app + L"\\sys";
        m_bin = m_sys + L"\\bin";
        m_project = m_root.Path(L"project");
        for (const std::wstring& folder : {app, m_sys, m_bin, m_project})
            CreateDirectoryW(folder.c_str(), nullptr);
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((kqtest::ProgramFolder() + L"\\*.dll").c_str(), &found);
        do
        {
            CopyFileW((kqtest::ProgramFolder() + L"\\" + found.cFileName).c_str(),
                      (m_bin + L"\\" + found.cFileName).c_str(), FALSE);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        CopyFileW((kqtest::ProgramFolder() + L"\\CrashChild.exe").c_str(),
                  (m_bin + L"\\CrashChild.exe").c_str(), FALSE);
        WriteProfile(app + L"\\config\\config.ini", L"SoftInfo", L"SoftKeyName", L"KqTest");
        WriteProfile(m_sys + L"\\config\\config.ini", L"SoftInfo", L"SimSoftName", L"钢筋算量");
        WriteProfile(m_sys + L"\\SysData\\KqConfig.ini", L"BugSend", L"NetUrl", url);
        WriteProfile(m_sys + L"\\SysData\\KqConfig.ini", L"BugSend", L"Area", L"华东");
        m_temp = app + L"\\Temp";
    }

    /// Starts the crashing program in the given mode, from its own folder.
    bool Start(kqtest::ChildProcess& child, const std::wstring& mode = L"") const
    {
        return child.Start(L"\"" + m_bin + L"\\CrashChild.exe\" \"" + m_project + L"\" " + mode, m_bin);
    }

    /// The report's files in the Temp folder whose names end with suffix.
    std::vector<std::wstring> ReportFiles(const std::wstring& suffix) const
    {
        std::vector<std::wstring> files;
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((m_temp + L"\\KqTest_*" + suffix).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return files;
        do
            files.push_back(m_temp + L"\\" + found.cFileName);
        while (FindNextFileW(search, &found));
        FindClose(search);
        return files;
    }

    const std::wstring& Project() const { return m_project; }

private:
    ScratchFolder m_root;
    std::wstring m_sys, m_bin, m_project, m_temp;
};

/// Clicks a button of a dialog in another process without waiting for what the click starts.
void Click(HWND dialog, int id)
{
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

/// Waits for the child's message box with the given text and closes it with its OK button.
bool AnswerMessageBox(DWORD processId, const std::wstring& text)
{
    HWND box = kqtest::WaitForWindow(
        [&]
        {
            HWND found = nullptr;
            std::pair<DWORD, HWND*> args(processId, &found);
            EnumWindows(
                [](HWND window, LPARAM param) -> BOOL
                {
                    auto* args = reinterpret_cast<std::pair<DWORD, HWND*>*>(param);
                    DWORD owner = 0;
                    GetWindowThreadProcessId(window, &owner);
                    wchar_t cls[64] = {};
                    GetClassNameW(window, cls, 64);
                    if (owner == args->first && IsWindowVisible(window) && std::wstring(cls) == L"#32770" &&
                        GetDlgItem(window, 6001) == nullptr)
                    {
                        *args->second = window;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&args));
            return found;
        });
    if (!box)
        return false;
    const std::wstring shown = kqtest::MessageBoxText(box);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(text, shown);
    // The box is gone before the next step, which may show another one.
    EXPECT_NE(nullptr,
              kqtest::WaitForWindow([box] { return IsWindow(box) ? nullptr : reinterpret_cast<HWND>(1); }));
    return shown == text;
}

/// The child's report dialog. The crash pass (dump, screenshot, zip) may take long on a loaded machine.
HWND WaitForReportDialog(const kqtest::ChildProcess& child)
{
    return kqtest::WaitForWindow([&] { return kqtest::FindProcessWindow(child.Id(), L"异常"); }, 90000);
}

/// The child's exit code; a child that does not end within the time-out is listed with its windows and
/// ended.
DWORD WaitForExit(const kqtest::ChildProcess& child)
{
    constexpr DWORD kExitMs = 60000;
    const DWORD code = child.WaitForExit(kExitMs);
    if (code != STILL_ACTIVE)
        return code;
    EnumWindows(
        [](HWND window, LPARAM pid) -> BOOL
        {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t text[256] = {}, cls[64] = {};
            GetWindowTextW(window, text, 256);
            GetClassNameW(window, cls, 64);
            if (owner == static_cast<DWORD>(pid))
                std::printf("left window %ls [%ls] visible %d\n", text, cls, IsWindowVisible(window));
            return TRUE;
        },
        static_cast<LPARAM>(child.Id()));
    child.Terminate(kqtest::ChildProcess::kLeftRunning);
    return code;
}

TEST(CKQTryCatch, ARealCrashIsReportedToTheConfiguredServerAndEndsTheProcess)
{
    LoopbackServer server;
    Installation install(L"http://127.0.0.1:" + std::to_wstring(server.Port()) + L"/bug/upload");
    kqtest::ChildProcess child;
    ASSERT_TRUE(install.Start(child));

    HWND dialog = WaitForReportDialog(child);
    ASSERT_NE(nullptr, dialog) << "the report dialog did not appear";
    EXPECT_EQ(BST_CHECKED, SendMessageW(GetDlgItem(dialog, 6001), BM_GETCHECK, 0, 0));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDCANCEL)));
    EXPECT_TRUE(kqtest::CaptureWindow(dialog, kqtest::PictureFolder() + L"CrashReportDialog.png"));
    EXPECT_TRUE(kqtest::FileExists(install.Project() + L"\\closed.txt")) << "the host closed its work";

    Click(dialog, IDOK);
    ASSERT_TRUE(AnswerMessageBox(child.Id(), L"发送成功!"));
    EXPECT_EQ(0u, WaitForExit(child)) << "the checked box ends the process with code 0";

    const std::vector<Request> requests = server.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(0u, requests[0].head.find("POST /bug/upload "));
    const Form form = ParseMultipart(requests[0]);
    EXPECT_EQ(Utf8(L"钢筋算量"), form.fields.at("SoftName"));
    EXPECT_EQ(Utf8(L"华东"), form.fields.at("Area"));
    EXPECT_EQ(Utf8(L"钢筋算量"), form.fields.at("SoftType"));
    EXPECT_EQ(19u, form.fields.at("UploadDate").size());
    EXPECT_EQ("18.0.3.7", form.fields.at("ver"));
    EXPECT_EQ(Utf8(L"加密锁-0042"), form.fields.at("LockCode"));
    EXPECT_EQ(6u, form.fields.size());

    // The posted file is the report zip left in the Temp folder, byte for byte.
    const auto zips = install.ReportFiles(L".zip");
    ASSERT_EQ(1u, zips.size());
    EXPECT_EQ(kqtest::ReadBytes(zips[0]), form.file);
    const auto entries = ZipEntries(zips[0]);
    ASSERT_EQ(4u, entries.size());
    std::string dump, png;
    for (const auto& [name, content] : entries)
    {
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dmp") == 0)
            dump = content;
        if (name.size() > 7 && name.compare(name.size() - 7, 7, "Png.png") == 0)
            png = content;
    }
    EXPECT_EQ("project database", entries.at("info.db"));
    EXPECT_EQ("LINE 0,0 100,100\r\n", entries.at("CurCMD.log"));
    ASSERT_GE(dump.size(), 32u);
    EXPECT_EQ("MDMP", dump.substr(0, 4));
    kqtest::WriteBytes(kqtest::PictureFolder() + L"CrashReportScreen.png", png);
    // The child's focused window spans x 100 to 500 and y 100 to 300 on the screen: the red outline runs
    // four pixels outside its left edge.
    const DecodedPng decoded = DecodePng(png, 96, 200);
    EXPECT_EQ(static_cast<UINT>(GetSystemMetrics(SM_CXSCREEN)), decoded.width);
    EXPECT_EQ(static_cast<UINT>(GetSystemMetrics(SM_CYSCREEN)), decoded.height);
    EXPECT_EQ(Gdiplus::Color::MakeARGB(255, 255, 0, 0), decoded.probe);
    // The PNG file holds the encoded bytes only: it ends with the image's end chunk.
    ASSERT_GE(png.size(), 12u);
    EXPECT_EQ("IEND", png.substr(png.size() - 8, 4));
}

TEST(CKQTryCatch, AfterFailedPostsEscapeEndsTheDialogAndAClearedBoxReturnsToTheFilter)
{
    // Nothing listens on the discard port of the loopback address: every post fails.
    Installation install(L"http://127.0.0.1:9/bug/upload");
    kqtest::ChildProcess child;
    ASSERT_TRUE(install.Start(child));
    HWND dialog = WaitForReportDialog(child);
    ASSERT_NE(nullptr, dialog);

    SendMessageW(GetDlgItem(dialog, 6001), BM_SETCHECK, BST_UNCHECKED, 0);
    Click(dialog, IDOK);
    ASSERT_TRUE(AnswerMessageBox(child.Id(), L"发送失败!"));
    // The dialog stays for another try.
    ASSERT_NE(nullptr, WaitForReportDialog(child));
    Click(dialog, IDCANCEL);
    ASSERT_TRUE(AnswerMessageBox(child.Id(), L"发送失败!"));
    // ExceptFun returned EXCEPTION_EXECUTE_HANDLER: the process ends with the fault's own code.
    EXPECT_EQ(static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION), WaitForExit(child));
    EXPECT_EQ(1u, install.ReportFiles(L".zip").size());
    EXPECT_EQ(1u, install.ReportFiles(L".dmp").size());
}

TEST(CKQTryCatch, ASecondCrashInsideTheHandlerEndsTheProcessAtOnce)
{
    Installation install(L"http://127.0.0.1:9/");
    kqtest::ChildProcess child;
    ASSERT_TRUE(install.Start(child, L"close-faults"));
    EXPECT_EQ(0u, WaitForExit(child));
    EXPECT_TRUE(kqtest::FileExists(install.Project() + L"\\closed.txt"));
    // The first pass wrote its dump before it called the host; the second ended it before anything else.
    EXPECT_EQ(1u, install.ReportFiles(L".dmp").size());
    EXPECT_TRUE(install.ReportFiles(L".zip").empty());
    EXPECT_TRUE(install.ReportFiles(L"Png.png").empty());
}

TEST(CKQTryCatch, NullPointersGiveAnEmptyDumpAndTheReportGoesOn)
{
    LoopbackServer server;
    Installation install(L"http://127.0.0.1:" + std::to_wstring(server.Port()) + L"/");
    kqtest::ChildProcess child;
    ASSERT_TRUE(install.Start(child, L"no-fault"));
    HWND dialog = WaitForReportDialog(child);
    ASSERT_NE(nullptr, dialog);
    SendMessageW(GetDlgItem(dialog, 6001), BM_SETCHECK, BST_UNCHECKED, 0);
    Click(dialog, IDOK);
    ASSERT_TRUE(AnswerMessageBox(child.Id(), L"发送成功!"));
    EXPECT_EQ(7u, WaitForExit(child)) << "ExceptFun returned EXCEPTION_EXECUTE_HANDLER";
    const auto dumps = install.ReportFiles(L".dmp");
    ASSERT_EQ(1u, dumps.size());
    EXPECT_EQ("", kqtest::ReadBytes(dumps[0]));
    EXPECT_FALSE(kqtest::FileExists(install.Project() + L"\\closed.txt")) << "no close-app callback";
    EXPECT_EQ(1u, server.Requests().size());
}

} // namespace
