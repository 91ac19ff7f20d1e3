// Command-line front of the multipart post, for tests against a real HTTP server:
//   HttpPostTool URL FILE TIMEOUT_MS [NAME=VALUE ...]
// FILE "-" posts no file. The server's answer is written to standard output in UTF-8. Exit code 0 when
// the post succeeded, 1 when it failed, 2 for bad arguments.
#include <KQWinHTTP.h>

#include <windows.h>

#include <cstdio>
#include <cwchar>

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 4)
        return 2;
    CStringArray names, values;
    for (int i = 4; i < argc; ++i)
    {
        const CString pair(argv[i]);
        const int equals = pair.Find(L'=');
        if (equals < 0)
            return 2;
        names.Add(pair.Left(equals));
        values.Add(pair.Mid(equals + 1));
    }
    const int timeout = static_cast<int>(std::wcstol(argv[3], nullptr, 10));
    CKQWinHTTP http;
    http.SetTimeouts(timeout, timeout, timeout, timeout);
    CString reply;
    const CString file = std::wcscmp(argv[2], L"-") == 0 ? CString() : CString(argv[2]);
    const int result = http.PostMultipartDataToHTTP(reply, argv[1], names, values, file, 0);
    const int size = WideCharToMultiByte(CP_UTF8, 0, reply, reply.GetLength(), nullptr, 0, nullptr, nullptr);
    CStringA out;
    WideCharToMultiByte(CP_UTF8, 0, reply, reply.GetLength(), out.GetBuffer(size), size, nullptr, nullptr);
    out.ReleaseBuffer(size);
    std::fwrite(out.GetString(), 1, static_cast<std::size_t>(out.GetLength()), stdout);
    return result ? 0 : 1;
}
