// Command-line front of the archive's gzip-wrapped blocks, for interchange tests with the system gzip:
//   ArchiveGZipTool wrap IN OUT     writes IN's bytes into an archive and saves its wrapped block
//   ArchiveGZipTool unwrap IN OUT   loads IN as a block and saves the archive's data
// Exit code 0 on success, 1 when the archive refused the block, 2 for bad arguments or files.
#include <KqBase.h>
#include <KQMemoryManager.h>

#include <windows.h>

#include <FileBytes.h>

#include <string>
#include <vector>

namespace
{
constexpr int kRefused = 1;
constexpr int kBadUse = 2;
constexpr const char* kTag = ".\\Tests\\ArchiveGZipTool";

void Free(unsigned char* block)
{
    CKQMemoryManager::Instance()->RemoveMemoryInfo(block, kTag, __LINE__);
    delete[] block;
}
} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 4)
        return kBadUse;
    const std::wstring verb = argv[1];
    std::vector<unsigned char> input;
    if (!kqtest::ReadBytes(argv[2], input))
        return kBadUse;
    CKqArchiveBase archive;
    unsigned char* out = nullptr;
    int size = 0;
    if (verb == L"wrap")
    {
        archive.AddData(input.data(), static_cast<unsigned>(input.size()));
        archive.GetGZipBufData(out, size);
    }
    else if (verb == L"unwrap")
    {
        if (!archive.TryLoadGZipBuf(input.data(), static_cast<int>(input.size())))
            return kRefused;
        out = archive.GetData();
        size = archive.GetDataLen();
    }
    else
        return kBadUse;
    const bool written = kqtest::WriteBytes(argv[3], out, static_cast<std::size_t>(size));
    Free(out);
    return written ? 0 : kBadUse;
}
