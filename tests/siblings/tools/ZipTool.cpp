// Command-line front of the zip writer, for interchange tests with other zip tools:
//   ZipTool ZIP APPEND FILE ENTRY
// Exit code 0 when the entry was written, 1 when the writer refused, 2 for bad arguments.
#include <ZipArchiveManager.h>

#include <windows.h>

#include <cwchar>

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 5)
        return 2;
    CZipArchiveManager zip;
    return zip.ZipFile(argv[1], argv[3], argv[4], static_cast<int>(std::wcstol(argv[2], nullptr, 10))) ? 0
                                                                                                       : 1;
}
