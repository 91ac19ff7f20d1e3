#include "KQWinHTTP.h"

#include "MultipartForm.h"
#include "TextCodec.h"

#include <windows.h>

#include <winhttp.h>

#include <string>
#include <vector>

namespace
{
constexpr const wchar_t* kUserAgent = L"KqBase/18";
constexpr const wchar_t* kContentTypeHeader = L"Content-Type: ";
constexpr DWORD kChunkSize = 64 * 1024;
constexpr std::size_t kMaxReplyBytes = 1024 * 1024;
constexpr DWORD kFirstSuccessStatus = 200;
constexpr DWORD kLastSuccessStatus = 299;

// Owner of one WinHTTP handle.
class CHttpHandle
{
public:
    explicit CHttpHandle(HINTERNET handle) : m_handle(handle) {}
    ~CHttpHandle()
    {
        if (m_handle)
            WinHttpCloseHandle(m_handle);
    }
    CHttpHandle(const CHttpHandle&) = delete;
    CHttpHandle& operator=(const CHttpHandle&) = delete;
    HINTERNET Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

private:
    HINTERNET m_handle;
};

// Owner of a file opened for reading.
class CReadFile
{
public:
    explicit CReadFile(const wchar_t* path)
        : m_handle(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_SEQUENTIAL_SCAN, nullptr))
    {
    }
    ~CReadFile()
    {
        if (IsOpen())
            CloseHandle(m_handle);
    }
    CReadFile(const CReadFile&) = delete;
    CReadFile& operator=(const CReadFile&) = delete;
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

std::string Utf8(const CString& text)
{
    return TextCodec::Narrow(std::wstring_view(text.GetString(), static_cast<std::size_t>(text.GetLength())),
                             CP_UTF8);
}

std::wstring Wide(const std::string& utf8)
{
    return TextCodec::Widen(utf8, CP_UTF8);
}

std::string FileNameOf(const CString& path)
{
    const wchar_t* text = path.GetString();
    const wchar_t* name = text;
    for (const wchar_t* p = text; *p; ++p)
        if (*p == L'\\' || *p == L'/')
            name = p + 1;
    return TextCodec::Narrow(name, CP_UTF8);
}

bool Write(HINTERNET request, const char* data, std::size_t size)
{
    while (size > 0)
    {
        const DWORD piece = size > kChunkSize ? kChunkSize : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WinHttpWriteData(request, data, piece, &written) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Sends exactly size bytes of the file: one that shrank while being sent fails the post.
bool WriteFile(HINTERNET request, HANDLE file, unsigned long long size)
{
    std::vector<char> buffer(kChunkSize);
    while (size > 0)
    {
        const DWORD wanted = size > kChunkSize ? kChunkSize : static_cast<DWORD>(size);
        DWORD read = 0;
        if (!ReadFile(file, buffer.data(), wanted, &read, nullptr) || read == 0)
            return false;
        if (!Write(request, buffer.data(), read))
            return false;
        size -= read;
    }
    return true;
}

// Reads the answer's body; past the limit the rest is read and dropped.
bool ReadReply(HINTERNET request, std::string& body)
{
    std::vector<char> buffer(kChunkSize);
    for (;;)
    {
        DWORD read = 0;
        if (!WinHttpReadData(request, buffer.data(), kChunkSize, &read))
            return false;
        if (read == 0)
            return true;
        const std::size_t room = kMaxReplyBytes - body.size();
        body.append(buffer.data(), read < room ? read : room);
    }
}

struct Target
{
    std::wstring host;
    std::wstring path;
    INTERNET_PORT port = 0;
    bool secure = false;
};

bool CrackUrl(const CString& url, Target& target)
{
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (url.IsEmpty() || !WinHttpCrackUrl(url.GetString(), 0, 0, &parts))
        return false;
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)
        return false;
    if (!parts.lpszHostName || parts.dwHostNameLength == 0)
        return false;
    target.host.assign(parts.lpszHostName, parts.dwHostNameLength);
    if (parts.lpszUrlPath)
        target.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
    if (parts.lpszExtraInfo)
        target.path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (target.path.empty())
        target.path = L"/";
    target.port = parts.nPort;
    target.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    return true;
}
} // namespace

CKQWinHTTP::CKQWinHTTP()
    : m_resolveTimeout(kDefaultResolveTimeout), m_connectTimeout(kDefaultConnectTimeout),
      m_sendTimeout(kDefaultSendTimeout), m_receiveTimeout(kDefaultReceiveTimeout)
{
}

void CKQWinHTTP::SetTimeouts(int resolveMs, int connectMs, int sendMs, int receiveMs)
{
    m_resolveTimeout = resolveMs;
    m_connectTimeout = connectMs;
    m_sendTimeout = sendMs;
    m_receiveTimeout = receiveMs;
}

int CKQWinHTTP::PostMultipartDataToHTTP(CString& reply, const CString& url, const CStringArray& names,
                                        const CStringArray& values, const CString& filePath, int flags)
{
    using namespace KqKernel::Detail;
    reply.Empty();
    Target target;
    if (flags != 0 || names.GetSize() != values.GetSize() || !CrackUrl(url, target))
        return 0;

    std::vector<std::pair<std::string, std::string>> fields;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        fields.emplace_back(Utf8(names[i]), Utf8(values[i]));
    std::string boundary = NewBoundary();
    for (const auto& field : fields)
        if (field.second.find(boundary) != std::string::npos)
            boundary = NewBoundary();

    const bool withFile = !filePath.IsEmpty();
    CReadFile file(withFile ? filePath.GetString() : L"");
    LARGE_INTEGER fileSize{};
    if (withFile && (!file.IsOpen() || !GetFileSizeEx(file.Get(), &fileSize)))
        return 0;
    const MultipartForm form = LayOutForm(boundary, fields, withFile ? FileNameOf(filePath) : std::string());
    const unsigned long long total =
        form.head.size() + static_cast<unsigned long long>(fileSize.QuadPart) + form.tail.size();
    if (total > 0xFFFFFFFFull)
        return 0;

    CHttpHandle session(WinHttpOpen(kUserAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                    WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session || !WinHttpSetTimeouts(session.Get(), m_resolveTimeout, m_connectTimeout, m_sendTimeout,
                                        m_receiveTimeout))
        return 0;
    CHttpHandle connection(WinHttpConnect(session.Get(), target.host.c_str(), target.port, 0));
    if (!connection)
        return 0;
    CHttpHandle request(WinHttpOpenRequest(connection.Get(), L"POST", target.path.c_str(), nullptr,
                                           WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                           target.secure ? WINHTTP_FLAG_SECURE : 0));
    // Waiting for the answer's headers has a time-out of its own, which would otherwise stay at the
    // system's default however short the receive time-out is.
    DWORD responseTimeout = static_cast<DWORD>(m_receiveTimeout);
    // A redirect is not followed: the system would repeat the POST as a GET without the form, or send
    // the body again from nowhere, and report the new address's answer for a form that never arrived.
    DWORD noRedirects = WINHTTP_DISABLE_REDIRECTS;
    if (!request ||
        !WinHttpSetOption(request.Get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &responseTimeout,
                          sizeof responseTimeout) ||
        !WinHttpSetOption(request.Get(), WINHTTP_OPTION_DISABLE_FEATURE, &noRedirects, sizeof noRedirects))
        return 0;
    const std::wstring header = kContentTypeHeader + Wide(form.contentType);
    if (!WinHttpSendRequest(request.Get(), header.c_str(), static_cast<DWORD>(header.size()),
                            WINHTTP_NO_REQUEST_DATA, 0, static_cast<DWORD>(total), 0))
        return 0;
    if (!Write(request.Get(), form.head.data(), form.head.size()) ||
        (withFile &&
         !WriteFile(request.Get(), file.Get(), static_cast<unsigned long long>(fileSize.QuadPart))) ||
        !Write(request.Get(), form.tail.data(), form.tail.size()))
        return 0;
    if (!WinHttpReceiveResponse(request.Get(), nullptr))
        return 0;

    DWORD status = 0;
    DWORD statusSize = sizeof status;
    if (!WinHttpQueryHeaders(request.Get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &statusSize, WINHTTP_NO_HEADER_INDEX))
        return 0;
    std::string body;
    const bool read = ReadReply(request.Get(), body);
    reply = Wide(body).c_str();
    return read && status >= kFirstSuccessStatus && status <= kLastSuccessStatus ? 1 : 0;
}
