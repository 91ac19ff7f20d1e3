// Files and folder searches through KqAfx.dll, on real files in a fresh temporary folder.
#include <afx.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

namespace
{
// Gives each test an empty folder of its own and removes it afterwards. The folder name depends
// only on the process id, so tests of one run use the same name in turn, and a folder left behind
// would make the next CreateDirectoryW fail.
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
    // Clears one level only: a subfolder goes only if it is empty, so a test must not put files
    // into one. The CFile objects local to a test are destroyed, and their files closed, before
    // this runs.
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
            // The open search would keep the folder in use, so it is closed before the folder is
            // removed.
            FindClose(h);
        }
        RemoveDirectoryW(m_folder);
    }
    CString Path(LPCTSTR name) const { return m_folder + L"\\" + name; }
    // Writes the text without its terminating zero, so "abc" gives a file of 3 bytes. The file is
    // closed when the local object is destroyed. A failed ASSERT_TRUE leaves only this function,
    // and the calling test goes on.
    static void Create(const CString& path, const char* content)
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        file.Write(content, static_cast<UINT>(strlen(content)));
    }

    CString m_folder;
};

// Takes over the exception and frees it, so the caller must not use the pointer afterwards. The
// cause is read before Delete. An exception that is no CFileException gives -1, which equals none
// of the causes the tests expect.
int CauseOf(CException* e)
{
    CFileException* file = DYNAMIC_DOWNCAST(CFileException, e);
    const int cause = file != nullptr ? file->m_cause : -1;
    e->Delete();
    return cause;
}
} // namespace

TEST_F(AfxFile, WritesReadsAndSeeks)
{
    const CString path = Path(L"\u6570\u636E.bin");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive));
    EXPECT_STREQ(path, file.GetFilePath());
    EXPECT_STREQ(L"\u6570\u636E.bin", file.GetFileName());
    EXPECT_STREQ(L"\u6570\u636E", file.GetFileTitle());
    const char data[] = "0123456789";
    // Ten bytes leave out the terminating zero of the array. The zeros in the 16-byte read buffer
    // end the string when it is compared.
    file.Write(data, 10);
    EXPECT_EQ(10u, file.GetLength());
    EXPECT_EQ(0u, file.Seek(0, CFile::begin));
    char back[16] = {};
    // Asking for 16 bytes with 10 left returns 10. At the end of the file the next read returns 0
    // and does not throw.
    EXPECT_EQ(10u, file.Read(back, sizeof back));
    EXPECT_STREQ(data, back);
    EXPECT_EQ(0u, file.Read(back, sizeof back));
    // Three bytes before the end of ten is offset 7, where the byte is the digit 7.
    EXPECT_EQ(7u, file.Seek(-3, CFile::end));
    EXPECT_EQ(2u, file.Read(back, 2));
    EXPECT_EQ('7', back[0]);
    EXPECT_EQ(10u, file.SeekToEnd());
    file.Close();
    // Close resets the handle, so the object can tell that it no longer has a file.
    EXPECT_EQ(CFile::hFileNull, file.m_hFile);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path, status));
    EXPECT_EQ(10u, status.m_size);

    // Reopening without modeCreate keeps the content; modeNoTruncate keeps it with modeCreate too.
    CFile again;
    // Same flags as the truncating open below except for modeNoTruncate, so that flag alone
    // accounts for a length of 10 here and 0 there.
    ASSERT_TRUE(again.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(10u, again.GetLength());
    again.Close();
    CFile truncated;
    ASSERT_TRUE(truncated.Open(path, CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(0u, truncated.GetLength());
}

TEST_F(AfxFile, FailuresReportTheirCause)
{
    CFileException error;
    CFile file;
    // With an exception object passed in, Open returns FALSE and fills that object instead of
    // throwing. The object belongs to the test and is reused for the later failures, each of which
    // overwrites it.
    EXPECT_FALSE(file.Open(Path(L"missing.txt"), CFile::modeRead, &error));
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, error.m_lOsError);
    EXPECT_STREQ(Path(L"missing.txt"), error.m_strFileName);
    wchar_t message[256];
    EXPECT_TRUE(error.GetErrorMessage(message, 256));
    EXPECT_NE(nullptr, wcsstr(message, L"missing.txt"));

    // Here the folder is missing and not just the file, which gives a different cause although
    // modeCreate would have made the file.
    EXPECT_FALSE(file.Open(Path(L"no\\such\\folder\\x.txt"), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(CFileException::badPath, error.m_cause);

    // Compatibility sharing is exclusive: a second opener is refused.
    CFile first;
    ASSERT_TRUE(
        first.Open(Path(L"shared.txt"), CFile::modeCreate | CFile::modeReadWrite | CFile::shareCompat));
    // This opener denies nothing to others, so the refusal comes from the sharing mode of the
    // first one, which is still open.
    EXPECT_FALSE(file.Open(Path(L"shared.txt"), CFile::modeRead | CFile::shareDenyNone, &error));
    EXPECT_EQ(CFileException::sharingViolation, error.m_cause);

    // A closed file throws instead of touching an invalid handle.
    char byte = 0;
    // Every Open on this object has failed, so it has never held a file.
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
    Create(a, "abc");
    // The C run time's clock is an independent reference for the time the file system reports.
    const __time64_t now = _time64(nullptr);
    ASSERT_TRUE(CFile::GetStatus(a, status));
    EXPECT_EQ(3u, status.m_size);
    EXPECT_FALSE(status.m_attribute & CFile::directory);
    EXPECT_STREQ(a, status.m_szFullName);
    // The 300 seconds either way absorb small clock differences. A time taken in the wrong zone
    // would be off by an hour, 3600 seconds, and would fail.
    EXPECT_GE(status.m_mtime.GetTime(), now - 300);
    EXPECT_LE(status.m_mtime.GetTime(), now + 300);

    CFile::Rename(a, b);
    EXPECT_FALSE(CFile::GetStatus(a, status));
    EXPECT_TRUE(CFile::GetStatus(b, status));
    try
    {
        // The source no longer exists after the first Rename, so the second must throw. The cause
        // is read by CauseOf, which also frees the exception.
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
        Create(Path(name), "x");
    ASSERT_TRUE(CreateDirectoryW(Path(L"sub"), nullptr));

    CFileFind find;
    std::set<std::wstring> files, folders;
    // FindFile only starts the search. FindNextFile must be called once before the first match can
    // be read.
    BOOL more = find.FindFile(m_folder + L"\\*.*");
    ASSERT_TRUE(more);
    while (more)
    {
        // FindNextFile moves to a match and tells whether another follows. FALSE therefore still
        // leaves a valid last match, so the body handles the entry after the call and the loop
        // tests the result only afterwards.
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        EXPECT_STREQ(Path(find.GetFileName()), find.GetFilePath());
        (find.IsDirectory() ? folders : files).insert(std::wstring(find.GetFileName()));
    }
    // Sets are compared because the order in which the file system returns names is not part of
    // the test.
    EXPECT_EQ((std::set<std::wstring>{L"one.txt", L"\u4E8C.txt", L"three.dat"}), files);
    EXPECT_EQ((std::set<std::wstring>{L"sub"}), folders);

    // The same object starts a new search without an explicit Close. With a single match the first
    // FindNextFile already returns FALSE, yet the path can be read.
    ASSERT_TRUE(find.FindFile(m_folder + L"\\*.dat"));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_STREQ(Path(L"three.dat"), find.GetFilePath());
    EXPECT_FALSE(find.FindFile(m_folder + L"\\*.none"));
}

TEST(AfxTime, FileTimesBecomeSecondsSince1970)
{
    struct Case
    {
        // The low half comes first. The value counts steps of 100 nanoseconds from 1601, so a
        // plain conversion of zero would give -11644473600 seconds. The last row requires 0
        // instead.
        FILETIME fileTime;
        __time64_t seconds;
    } cases[] = {
        {{0xD53E8000, 0x019DB1DE}, 0},          // 1970-01-01 00:00:00 UTC
        {{0x8F173900, 0x01DA6B15}, 1709214330}, // 2024-02-29 13:45:30 UTC
        {{0, 0}, 0},                            // no time at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.seconds, CTime(c.fileTime).GetTime());
    EXPECT_LT(CTime(1), CTime(2));
}
