#include "MultipartForm.h"

#include <windows.h>

#include <bcrypt.h>

#include <random>

namespace
{
constexpr const char* kCrLf = "\r\n";
constexpr const char* kDashes = "--";
constexpr const char* kBoundaryPrefix = "----KqFormBoundary";
constexpr const char* kFilePartName = "file";
constexpr int kBoundaryRandomBytes = 16;

// A form's names are quoted strings: escape what would end the quote or the header line.
std::string QuotedName(const std::string& name)
{
    static constexpr std::pair<char, const char*> kEscapes[] = {{'"', "%22"}, {'\r', "%0D"}, {'\n', "%0A"}};
    std::string quoted = "\"";
    for (char c : name)
    {
        const char* escape = nullptr;
        for (const auto& [from, to] : kEscapes)
            if (c == from)
                escape = to;
        if (escape)
            quoted += escape;
        else
            quoted += c;
    }
    return quoted + "\"";
}
} // namespace

namespace KqKernel
{
namespace Detail
{
MultipartForm LayOutForm(const std::string& boundary,
                         const std::vector<std::pair<std::string, std::string>>& fields,
                         const std::string& fileName)
{
    MultipartForm form;
    form.contentType = "multipart/form-data; boundary=" + boundary;
    const std::string delimiter = std::string(kDashes) + boundary + kCrLf;
    for (const auto& [name, value] : fields)
    {
        form.head += delimiter;
        form.head += "Content-Disposition: form-data; name=" + QuotedName(name) + kCrLf + kCrLf;
        form.head += value + kCrLf;
    }
    if (!fileName.empty())
    {
        form.head += delimiter;
        form.head += std::string("Content-Disposition: form-data; name=") + QuotedName(kFilePartName) +
                     "; filename=" + QuotedName(fileName) + kCrLf;
        form.head += std::string("Content-Type: application/octet-stream") + kCrLf + kCrLf;
        form.tail = kCrLf;
    }
    form.tail += std::string(kDashes) + boundary + kDashes + kCrLf;
    return form;
}

std::string NewBoundary()
{
    unsigned char random[kBoundaryRandomBytes];
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, random, sizeof random, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
    {
        std::random_device device;
        for (unsigned char& byte : random)
            byte = static_cast<unsigned char>(device());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string boundary = kBoundaryPrefix;
    for (unsigned char byte : random)
    {
        boundary += kHex[byte >> 4];
        boundary += kHex[byte & 0xF];
    }
    return boundary;
}
} // namespace Detail
} // namespace KqKernel
