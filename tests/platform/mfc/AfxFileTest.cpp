// Files and folder searches through KqAfx.dll, on real files in a fresh temporary folder.
#include <afx.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>

namespace
{
class AfxFile : public testing::Test
{
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        m_folder.Format(L"%s\u6587\u4EF6%lu", temp, GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryW(m_folder, nullptr));
    }
    void TearDown() override
    {
        WIN32_FIND_DATAW data;
        HANDLE h = FindFirstFileW(m_folder + L"\\*", &data);
        if (h != INVALID_HANDLE_VALUE)
        {
            do
            {
                const CString path = m_folder + L"\\" + data.cFileName;
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveDirectoryW(path);
                else
                    DeleteFileW(path);
            } while (FindNextFileW(h, &data));
            FindClose(h);
        }
        RemoveDirectoryW(m_folder);
    }
    CString Path(LPCTSTR name) const { return m_folder + L"\\" + name; }

    CString m_folder;
};

int CauseOf(CException* e)
{
    CFileException* file = DYNAMIC_DOWNCAST(CFileException, e);
    const int cause = file != nullptr ? file->m_cause : -1;
    e->Delete();
    return cause;
}
} // namespace

TEST_F(AfxFile, WritesReadsSeeksAndResizes)
{
    const CString path = Path(L"\u6570\u636E.bin");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive));
    EXPECT_STREQ(path, file.GetFilePath());
    EXPECT_STREQ(L"\u6570\u636E.bin", file.GetFileName());
    EXPECT_STREQ(L"\u6570\u636E", file.GetFileTitle());
    const char data[] = "0123456789";
    file.Write(data, 10);
    EXPECT_EQ(10u, file.GetLength());
    EXPECT_EQ(10u, file.GetPosition());
    file.SeekToBegin();
    char back[16] = {};
    EXPECT_EQ(10u, file.Read(back, sizeof back));
    EXPECT_STREQ(data, back);
    EXPECT_EQ(0u, file.Read(back, sizeof back));
    EXPECT_EQ(7u, file.Seek(-3, CFile::end));
    EXPECT_EQ(2u, file.Read(back, 2));
    EXPECT_EQ('7', back[0]);
    file.SetLength(4);
    EXPECT_EQ(4u, file.GetLength());
    EXPECT_EQ(4u, file.SeekToEnd());
    CFileStatus status;
    ASSERT_TRUE(file.GetStatus(status));
    EXPECT_EQ(4u, status.m_size);
    file.Close();
    EXPECT_EQ(CFile::hFileNull, file.m_hFile);

    // Reopening without modeCreate keeps the content; modeNoTruncate keeps it with modeCreate too.
    CFile again(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(4u, again.GetLength());
    again.Close();
    CFile truncated(path, CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(0u, truncated.GetLength());
}

TEST_F(AfxFile, FailuresReportTheirCause)
{
    CFileException error;
    CFile file;
    EXPECT_FALSE(file.Open(Path(L"missing.txt"), CFile::modeRead, &error));
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, error.m_lOsError);
    EXPECT_STREQ(Path(L"missing.txt"), error.m_strFileName);
    wchar_t message[256];
    EXPECT_TRUE(error.GetErrorMessage(message, 256));
    EXPECT_NE(nullptr, wcsstr(message, L"missing.txt"));

    EXPECT_FALSE(file.Open(Path(L"no\\such\\folder\\x.txt"), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(CFileException::badPath, error.m_cause);

    // Compatibility sharing is exclusive: a second opener is refused.
    CFile first(Path(L"shared.txt"), CFile::modeCreate | CFile::modeReadWrite | CFile::shareCompat);
    EXPECT_FALSE(file.Open(Path(L"shared.txt"), CFile::modeRead | CFile::shareDenyNone, &error));
    EXPECT_EQ(CFileException::sharingViolation, error.m_cause);

    try
    {
        CFile thrown(Path(L"missing.txt"), CFile::modeRead);
        ADD_FAILURE() << "no exception";
    }
    catch (CException* e)
    {
        EXPECT_EQ(CFileException::fileNotFound, CauseOf(e));
    }
    // A closed file throws instead of touching an invalid handle.
    char byte = 0;
    EXPECT_THROW(file.Read(&byte, 1), CException*);
}

TEST_F(AfxFile, StatusRenameAndRemove)
{
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(m_folder, status));
    EXPECT_TRUE(status.m_attribute & CFile::directory);
    EXPECT_FALSE(CFile::GetStatus(Path(L"nothing"), status));

    const CString a = Path(L"a.txt");
    const CString b = Path(L"\u4E59.txt");
    {
        CFile file(a, CFile::modeCreate | CFile::modeWrite);
        file.Write("abc", 3);
    }
    const CTime before = CTime::GetCurrentTime() - CTimeSpan(0, 0, 5, 0);
    ASSERT_TRUE(CFile::GetStatus(a, status));
    EXPECT_EQ(3u, status.m_size);
    EXPECT_FALSE(status.m_attribute & CFile::directory);
    EXPECT_STREQ(a, status.m_szFullName);
    EXPECT_GE(status.m_mtime, before);

    CFile::Rename(a, b);
    EXPECT_FALSE(CFile::GetStatus(a, status));
    EXPECT_TRUE(CFile::GetStatus(b, status));
    try
    {
        CFile::Rename(a, b);
        ADD_FAILURE() << "no exception";
    }
    catch (CException* e)
    {
        EXPECT_EQ(CFileException::fileNotFound, CauseOf(e));
    }
    CFile::Remove(b);
    EXPECT_FALSE(CFile::GetStatus(b, status));
    EXPECT_THROW(CFile::Remove(b), CException*);
}

TEST_F(AfxFile, FindWalksEveryMatchWithFullPaths)
{
    for (const wchar_t* name : {L"one.txt", L"\u4E8C.txt", L"three.dat"})
        CFile(Path(name), CFile::modeCreate | CFile::modeWrite).Write("x", 1);
    ASSERT_TRUE(CreateDirectoryW(Path(L"sub"), nullptr));

    CFileFind find;
    std::set<std::wstring> files, folders;
    BOOL more = find.FindFile(m_folder + L"\\*.*");
    ASSERT_TRUE(more);
    while (more)
    {
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        EXPECT_STREQ(Path(find.GetFileName()), find.GetFilePath());
        (find.IsDirectory() ? folders : files).insert(std::wstring(find.GetFileName()));
        if (!find.IsDirectory())
        {
            EXPECT_EQ(1u, find.GetLength());
        }
    }
    EXPECT_EQ((std::set<std::wstring>{L"one.txt", L"\u4E8C.txt", L"three.dat"}), files);
    EXPECT_EQ((std::set<std::wstring>{L"sub"}), folders);

    ASSERT_TRUE(find.FindFile(m_folder + L"\\*.dat"));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_STREQ(L"three", find.GetFileTitle());
    EXPECT_STREQ(m_folder, find.GetRoot());
    EXPECT_FALSE(find.FindFile(m_folder + L"\\*.none"));
}

TEST(AfxTime, CalendarPartsRoundTripInLocalTime)
{
    const CTime t(2024, 2, 29, 13, 45, 30);
    EXPECT_EQ(2024, t.GetYear());
    EXPECT_EQ(2, t.GetMonth());
    EXPECT_EQ(29, t.GetDay());
    EXPECT_EQ(13, t.GetHour());
    EXPECT_EQ(45, t.GetMinute());
    EXPECT_EQ(30, t.GetSecond());
    EXPECT_EQ(5, t.GetDayOfWeek()); // a Thursday
    EXPECT_STREQ(L"2024-02-29 13:45:30", t.Format(L"%Y-%m-%d %H:%M:%S"));
    const CTimeSpan span = CTime(2024, 3, 1, 13, 45, 30) - t;
    EXPECT_EQ(1, span.GetDays());
    EXPECT_EQ(86400, span.GetTotalSeconds());
    FILETIME epoch = {0xD53E8000, 0x019DB1DE}; // 1970-01-01 00:00:00 UTC
    EXPECT_EQ(0, CTime(epoch).GetTime());
}
