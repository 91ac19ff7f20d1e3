// Reading 200 keys of an INI file: the INI document (file read included) against the Windows profile
// function for each key.
#include "KqBench.h"

#include <KqBaseCls/files/IniFile.h>

#include <windows.h>
#include <cstdio>
#include <string>

namespace
{
constexpr int kRepetitions = 5;
constexpr int kKeys = 200;
constexpr int kRounds = 20;

std::wstring WriteFixture()
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"kqbench-ini-lookup.ini";
    std::string text = ";settings of a beam\r\n[Beam]\r\n";
    for (int i = 0; i < kKeys; ++i)
        text += "Key" + std::to_string(i) + "=" + std::to_string(i * 37) + "\r\n";
    if (FILE* out = _wfopen(path.c_str(), L"wb"))
    {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    return path;
}
} // namespace

KQ_BENCH_MEASURE(ini_lookup)
{
    const std::wstring path = WriteFixture();
    const std::string narrow = KqFile::ToStdString(CString(path.c_str()));
    unsigned long long sum = 0;
    auto ours = [&]
    {
        for (int round = 0; round < kRounds; ++round)
        {
            KqFile::CIniFile ini(narrow);
            ini.ReadFile();
            for (int i = 0; i < kKeys; ++i)
                sum += ini.GetValueFun("Beam", "Key" + std::to_string(i), "").size();
        }
    };
    auto reference = [&]
    {
        for (int round = 0; round < kRounds; ++round)
        {
            for (int i = 0; i < kKeys; ++i)
            {
                wchar_t value[64] = {};
                const std::wstring key = L"Key" + std::to_wstring(i);
                sum += GetPrivateProfileStringW(L"Beam", key.c_str(), L"", value, 64, path.c_str());
            }
        }
    };
    const KqBench::Result result = KqBench::TakingTurns(kRepetitions, ours, reference);
    KqBench::Keep(sum);
    DeleteFileW(path.c_str());
    return result;
}
