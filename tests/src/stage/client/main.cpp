// A client of the staged library: checks the core services, writes and reads an archive through a
// gzip-wrapped block and prints what came back, then the library's own folder. It also links the whole
// foundation surface, and checks that a derived archive sees every byte of every typed write through the
// raw writer.
#include "CoreServices.h"

#include <KqBase.h>
#include <KQMemoryManager.h>

#include <cstdio>

int UseSurface(bool everything);

int main(int argc, char**)
{
    if (const char* failed = FirstFailingCoreService())
    {
        std::printf("core service failed: %s\n", failed);
        return 1;
    }
    if (const char* failed = FirstFailingCoreHelper())
    {
        std::printf("core helper failed: %s\n", failed);
        return 1;
    }
    // Only a run with arguments calls the operations that need a desktop or the network.
    if (UseSurface(argc > 1) <= 0)
        return 1;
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
    // The Excel class links, copies included, without Excel being there.
    CKqExcelOpr excel;
    CKqExcelOpr excelCopy(excel);
    excelCopy.ReleaseExcel();
    std::printf("%d %s\n", archive.GetDataLen(), kqcommon::IsNumeric(L"12.5") ? "numeric" : "text");
    return KqMfc::Fun::GetAppPath().IsEmpty() ? 1 : 0;
}
