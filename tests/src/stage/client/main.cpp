// A client of the staged library: writes and reads an archive through a gzip-wrapped block and prints
// what came back, then the library's own folder.
#include <KqBase.h>
#include <KQMemoryManager.h>

#include <cstdio>

int main()
{
    CKqArchiveBase archive;
    for (int i = 0; i < 100; ++i)
        archive.AddData(CString(L"工程量清单"));
    unsigned char* block = nullptr;
    int size = 0;
    archive.GetGZipBufData(block, size);
    CKqArchiveBase copy;
    const bool loaded = copy.TryLoadGZipBuf(block, size);
    CKQMemoryManager::Instance()->RemoveMemoryInfo(block, ".\\Client", __LINE__);
    delete[] block;
    CString text;
    if (!loaded || !copy.ReadData(text) || text != L"工程量清单")
        return 1;
    std::printf("%d %s\n", archive.GetDataLen(), kqcommon::IsNumeric(L"12.5") ? "numeric" : "text");
    return KqMfc::Fun::GetAppPath().IsEmpty() ? 1 : 0;
}
