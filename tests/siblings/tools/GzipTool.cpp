// Command-line front of the kernel library's gzip blocks, for interchange tests with other gzip tools:
//   GzipTool compress IN OUT
//   GzipTool decompress IN OUT CAPACITY
// Exit code 0 on success, 1 when the library failed, 2 for bad arguments or files.
#include <KqKernelGzip.h>

#include <windows.h>

#include <FileBytes.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace
{
constexpr int kLibraryFailed = 1;
constexpr int kBadUse = 2;
// Room for the gzip header, trailer and deflate's stored-block overhead on incompressible data.
constexpr unsigned long kCompressSlack = 1024;
} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 4)
        return kBadUse;
    const std::wstring verb = argv[1];
    std::vector<unsigned char> source;
    if (!kqtest::ReadBytes(argv[2], source))
        return kBadUse;
    unsigned long capacity = 0;
    if (verb == L"compress")
        capacity = static_cast<unsigned long>(source.size() + source.size() / 8 + kCompressSlack);
    else if (verb == L"decompress" && argc >= 5)
        capacity = std::wcstoul(argv[4], nullptr, 10);
    else
        return kBadUse;
    std::vector<unsigned char> target(capacity ? capacity : 1);
    unsigned long length = capacity;
    const int status =
        verb == L"compress"
            ? KqKernel::Fun::gzcompress(source.data(), static_cast<unsigned long>(source.size()),
                                        target.data(), &length)
            : KqKernel::Fun::gzdecompress(source.data(), static_cast<unsigned long>(source.size()),
                                          target.data(), &length);
    if (status != 0)
    {
        std::fprintf(stderr, "status %d\n", status);
        return kLibraryFailed;
    }
    return kqtest::WriteBytes(argv[3], target.data(), length) ? 0 : kBadUse;
}
