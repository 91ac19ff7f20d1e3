// The program that the safe-file test starts and kills: it opens the document given on the command line and
// saves new contents over and over until it is killed. Each save alternates between two uniform contents.
//   SafeSaveChild.exe DOCUMENT EVENT
// The named event EVENT is set once the first save has completed, so that a kill timed from it lands
// among later saves however slow the machine is.
#include <KqBaseCls/files/KQSafeFileCtrl.h>

#include <windows.h>

#include <fstream>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3)
        return 2;
    constexpr size_t kDocumentSize = 4 << 20;
    CKQSafeFileCtrl control;
    if (control.OpenSafeFile(argv[1]) != CKQSafeFileCtrl::KQ_Success)
        return 3;
    const std::wstring working = static_cast<LPCWSTR>(control.GetRunFilePath());
    const char contents[] = {'B', 'C'};
    for (unsigned round = 0;; ++round)
    {
        {
            std::ofstream out(working.c_str(), std::ios::binary | std::ios::trunc);
            const std::string bytes(kDocumentSize, contents[round % 2]);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        if (control.SaveSafeFile() != CKQSafeFileCtrl::KQ_Success)
            return 4;
        if (round == 0)
            if (HANDLE saved = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]))
            {
                SetEvent(saved);
                CloseHandle(saved);
            }
    }
}
