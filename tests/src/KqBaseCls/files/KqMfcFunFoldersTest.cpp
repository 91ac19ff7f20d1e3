// KqMfc::Fun's file and folder operations on real folders.
#include "KqFilesTestSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace
{

// Copies the names into standard strings and sorts them by character code, so that expected lists
// do not depend on the order in which the file system lists a folder. Capitals come before small
// letters and '.' before both, which is why "README" stands ahead of "a.b.txt" in the lists below.
std::vector<std::wstring> Sorted(const CStringArray& names)
{
    std::vector<std::wstring> sorted;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        sorted.emplace_back(static_cast<const wchar_t*>(names[i]));
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

using Names = std::vector<std::wstring>;

// Tells a link to a folder from a plain folder and from a link to a file: both attribute bits must
// be set, so either one alone gives false.
bool IsLinkedFolder(const CString& path)
{
    const DWORD attributes = GetFileAttributesW(path);
    constexpr DWORD kLinkedFolder = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    // A missing path yields INVALID_FILE_ATTRIBUTES, which has every bit set and would pass the
    // mask test, so it is ruled out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kLinkedFolder) == kLinkedFolder;
}

/// The fixed part of a mount-point reparse buffer; the substitute and print names follow it, each ended by
/// a zero. The data length counts what follows the first three fields.
struct MountPointHeader
{
    DWORD tag;
    WORD dataLength;
    WORD reserved;
    // Offsets and lengths are in bytes. The offsets count from the end of this header, and the
    // lengths leave out the zero that ends each name.
    WORD substituteOffset;
    WORD substituteLength;
    WORD printOffset;
    WORD printLength;
};
// Comes to 8 bytes: 4 for the tag and 2 each for the data length and the reserved word.
constexpr WORD kMountPointFieldsBefore = offsetof(MountPointHeader, substituteOffset);

/// Turns the new folder `link` into a junction to `target` (an absolute path).
bool MakeJunction(const CString& link, const CString& target)
{
    // The name must be free, because CreateDirectoryW fails on an existing one. If a later step
    // fails, the new empty folder stays behind and the caller has to remove it.
    if (!CreateDirectoryW(link, nullptr))
        return false;
    const std::wstring substitute = L"\\??\\" + std::wstring(target);
    const std::wstring print(target);
    const WORD substituteBytes = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
    const WORD printBytes = static_cast<WORD>(print.size() * sizeof(wchar_t));
    // Room for both names and their two ending zeros. For the target C:\t the substitute name
    // takes 16 bytes and the print name 8, so the names need 16 + 8 + 4 = 28 bytes.
    const WORD namesBytes = static_cast<WORD>(substituteBytes + printBytes + 2 * sizeof(wchar_t));
    // With C:\t the data length is 16 - 8 + 28 = 36, the substitute name starts at offset 0 and
    // the print name at 18, just past the first name's ending zero. The system checks these
    // numbers against each other, so a change to one field must be carried through to the rest.
    const MountPointHeader header{
        IO_REPARSE_TAG_MOUNT_POINT,
        static_cast<WORD>(sizeof(MountPointHeader) - kMountPointFieldsBefore + namesBytes),
        0,
        0,
        substituteBytes,
        static_cast<WORD>(substituteBytes + sizeof(wchar_t)),
        printBytes};
    std::vector<BYTE> buffer(sizeof header + namesBytes);
    std::memcpy(buffer.data(), &header, sizeof header);
    // The extra character copied here, and again for the print name, is the ending zero that
    // c_str() supplies.
    std::memcpy(buffer.data() + sizeof header, substitute.c_str(), substituteBytes + sizeof(wchar_t));
    std::memcpy(buffer.data() + sizeof header + header.printOffset, print.c_str(),
                printBytes + sizeof(wchar_t));
    // A folder can be opened only with the backup flag. The reparse-point flag opens the folder
    // itself instead of whatever it may lead to.
    HANDLE folder = CreateFileW(link, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return false;
    // Not read afterwards, but DeviceIoControl needs a place for the byte count when it is called
    // without an OVERLAPPED structure.
    DWORD returned = 0;
    const BOOL set = DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, buffer.data(),
                                     static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr);
    CloseHandle(folder);
    return set != FALSE;
}

/// Makes `link` a link to the folder `target`: a symbolic link where the system makes one, else a
/// junction. What was made counts only when it carries the reparse-point attribute. Returns what was
/// made, or null when neither could be.
const wchar_t* MakeFolderLink(const CString& link, const CString& target)
{
    if (CreateSymbolicLinkW(link, target, SYMBOLIC_LINK_FLAG_DIRECTORY) && IsLinkedFolder(link))
        return L"symbolic link";
    // A failed or hollow symbolic link may have left a plain folder or file behind.
    RemoveDirectoryW(link);
    // One call removes a folder and the other a file, so at least one of them has nothing to do
    // and their results are ignored. The name has to be free again before MakeJunction creates its
    // folder there.
    DeleteFileW(link);
    if (MakeJunction(link, target) && IsLinkedFolder(link))
        return L"junction";
    // MakeJunction may have created the folder and then failed to turn it into a junction.
    // Removing it leaves no plain folder that a later step could take for a link.
    RemoveDirectoryW(link);
    return nullptr;
}

/// A folder on another file system than the one of `probe` (a free name for a file), where a file can
/// only be moved by copying it; empty when there is none. The system's shared-memory folder is one on the
/// systems that run these tests.
std::wstring OtherFileSystemFolder(const CString& probe)
{
    // A candidate counts only when it is an existing folder and a real move into it fails for the
    // right reason, so a further path can be added to this list without other changes.
    for (const wchar_t* candidate : {L"Z:\\dev\\shm"})
    {
        const DWORD attributes = GetFileAttributesW(candidate);
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        // The move below needs an existing source; without one it would fail with another error
        // and tell nothing about the file systems.
        kqtest::WriteBytes(static_cast<const wchar_t*>(probe), "probe");
        const CString moved = CString(candidate) + L"\\kq-probe.bin";
        // The flags leave out MOVEFILE_COPY_ALLOWED, so a move to another file system fails with
        // ERROR_NOT_SAME_DEVICE instead of turning into a copy. The error code is read at once,
        // before the deletions below can replace it.
        const bool crossed = !MoveFileExW(probe, moved, 0) && GetLastError() == ERROR_NOT_SAME_DEVICE;
        // The probe lies at the new place if the move worked and at the old one if it did not, so
        // both names are cleared.
        DeleteFileW(moved);
        DeleteFileW(probe);
        if (crossed)
            return candidate;
    }
    return {};
}

} // namespace

using KqMfcFunFolders = FilesTest;

TEST_F(KqMfcFunFolders, ChecksFilesAndScansFolders)
{
    WriteText(Path(L"a.b.txt"), "1");
    WriteText(Path(L"README"), "2");
    std::filesystem::create_directories(Fs(L"sub\\deep"));
    WriteText(Path(L"sub\\x.txt"), "3");
    WriteText(Path(L"sub\\deep\\y.txt"), "4");

    EXPECT_TRUE(KqMfc::Fun::CheckFile(Path(L"README")));
    EXPECT_FALSE(KqMfc::Fun::CheckFile(Path(L"sub"))) << "a folder is no file";
    EXPECT_FALSE(KqMfc::Fun::CheckFile(Path(L"missing")));

    CStringArray names;
    // An entry that is there before the scan shows that scanning adds to the array and does not
    // clear it.
    names.Add(L"kept");
    EXPECT_TRUE(KqMfc::Fun::ScanFolder_HasExtendName(Path(L"*"), names));
    // The pattern "*" lists one level only: files, the subfolder and the two dot entries, as bare
    // names without a path.
    EXPECT_EQ((Names{L".", L"..", L"README", L"a.b.txt", L"kept", L"sub"}), Sorted(names));
    names.RemoveAll();
    EXPECT_TRUE(KqMfc::Fun::ScanFolder_NoExtendName(Path(L"*"), names));
    // Each name is cut at its last '.': "a.b.txt" becomes "a.b", ".." becomes ".", and "." becomes
    // an empty string. "README" and "sub" have no '.' and stay whole.
    EXPECT_EQ((Names{L"", L".", L"README", L"a.b", L"sub"}), Sorted(names));

    CStringArray paths;
    // With the recursion flag the entries are full paths of files from all levels. The folders
    // "sub" and "deep" are walked but not listed, and "*.*" also matches "README", which has no
    // extension.
    EXPECT_TRUE(KqMfc::Fun::ScanFolder_HasExtendName(Path(L"*.*"), paths, TRUE));
    EXPECT_EQ((Names{std::wstring(Path(L"README")), std::wstring(Path(L"a.b.txt")),
                     std::wstring(Path(L"sub\\deep\\y.txt")), std::wstring(Path(L"sub\\x.txt"))}),
              Sorted(paths));
    paths.RemoveAll();
    EXPECT_TRUE(KqMfc::Fun::ScanFolder_HasExtendName(Path(L"*.*"), paths, FALSE));
    // The three entries are the two files of the top folder and "sub" itself.
    EXPECT_EQ(3, paths.GetSize()) << "without recursion the folder is listed";
    EXPECT_FALSE(KqMfc::Fun::ScanFolder_HasExtendName(Path(L"*.none"), paths, TRUE));
    paths.RemoveAll();
    ASSERT_TRUE(CreateDirectoryW(Path(L"empty"), nullptr));
    EXPECT_TRUE(KqMfc::Fun::ScanFolder_HasExtendName(Path(L"empty\\*.*"), paths, TRUE))
        << "an existing empty folder is found, though it lists nothing";
    EXPECT_EQ(0, paths.GetSize());
}

TEST_F(KqMfcFunFolders, CreatesNestedFoldersAndSaysWhenItCannot)
{
    // Both kinds of slash separate folders here, and the two missing parents are created on the
    // way to the last one.
    EXPECT_TRUE(KqMfc::Fun::CreateFolder(Path(L"one/two\\three")));
    EXPECT_TRUE(std::filesystem::is_directory(Fs(L"one\\two\\three")));
    // A folder that already exists counts as success.
    EXPECT_TRUE(KqMfc::Fun::CreateFolder(Path(L"one")));
    WriteText(Path(L"file"), "x");
    EXPECT_FALSE(KqMfc::Fun::CreateFolder(Path(L"file\\below"))) << "a file stands in the way";
}

TEST_F(KqMfcFunFolders, DeletesFoldersPatternsAndReadOnlyFiles)
{
    std::filesystem::create_directories(Fs(L"tree\\inner"));
    WriteText(Path(L"tree\\inner\\locked.txt"), "x");
    // DeleteFileW refuses a read-only file, so the true result below shows that DeleteFolder copes
    // with the attribute, and does so inside a subfolder too.
    SetFileAttributesW(Path(L"tree\\inner\\locked.txt"), FILE_ATTRIBUTE_READONLY);
    WriteText(Path(L"tree\\top.txt"), "y");
    EXPECT_TRUE(KqMfc::Fun::DeleteFolder(Path(L"tree")));
    EXPECT_FALSE(Exists(Path(L"tree")));

    WriteText(Path(L"a.log"), "1");
    WriteText(Path(L"b.log"), "2");
    WriteText(Path(L"c.txt"), "3");
    // A pattern removes the matching files only; the folder that holds them and "c.txt" stay.
    EXPECT_TRUE(KqMfc::Fun::DeleteFolder(Path(L"*.log")));
    EXPECT_FALSE(Exists(Path(L"a.log")) || Exists(Path(L"b.log")));
    EXPECT_TRUE(Exists(Path(L"c.txt")));
    EXPECT_FALSE(KqMfc::Fun::DeleteFolder(L""));

    // A file held open without delete sharing stays, and the result says so.
    std::filesystem::create_directories(Fs(L"busy"));
    WriteText(Path(L"busy\\open.txt"), "z");
    // Share mode 0 denies others any access, deletion included, for as long as this handle is
    // open.
    HANDLE open = CreateFileW(Path(L"busy\\open.txt"), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, open);
    EXPECT_FALSE(KqMfc::Fun::DeleteFolder(Path(L"busy")));
    CloseHandle(open);
    // The same call succeeds once the handle is closed, so the refusal above came from the open
    // file and nothing else.
    EXPECT_TRUE(KqMfc::Fun::DeleteFolder(Path(L"busy")));
}

TEST_F(KqMfcFunFolders, RemovesALinkWithoutEmptyingItsTarget)
{
    std::filesystem::create_directories(Fs(L"target"));
    WriteText(Path(L"target\\keep.txt"), "keep");
    // The link lies inside the folder to be deleted, so that DeleteFolder meets it while walking
    // the tree. A walk that went through the link would delete the target's files.
    std::filesystem::create_directories(Fs(L"holder"));
    const CString link = Path(L"holder\\link");
    const wchar_t* made = MakeFolderLink(link, Path(L"target"));
    if (!made)
        GTEST_SKIP() << "no folder link can be made here: neither a symbolic link nor a junction shows the "
                        "reparse-point attribute, so removing a link is not checked";
    // The link must be seen to work first. With a dead link the target would survive in any case
    // and the last check would prove nothing.
    ASSERT_TRUE(Exists(Path(L"holder\\link\\keep.txt"))) << made << " does not lead to its target";
    EXPECT_TRUE(KqMfc::Fun::DeleteFolder(Path(L"holder"))) << made;
    EXPECT_FALSE(Exists(Path(L"holder"))) << made;
    EXPECT_TRUE(Exists(Path(L"target\\keep.txt"))) << made << ": the link's target must stay whole";
}

TEST_F(KqMfcFunFolders, CopiesFoldersWithEachCollisionMode)
{
    std::filesystem::create_directories(Fs(L"src\\sub"));
    WriteText(Path(L"src\\a.txt"), "new a");
    WriteText(Path(L"src\\sub\\b.txt"), "new b");

    // The target folder does not exist yet, so this copy has to create both "dst" and its
    // subfolder.
    EXPECT_TRUE(KqMfc::Fun::CopyFolder(Path(L"src\\*.*"), Path(L"dst"), 0));
    const Bytes copied = ReadBytes(Path(L"dst\\sub\\b.txt"));
    EXPECT_EQ("new b", std::string(copied.begin(), copied.end()));

    WriteText(Path(L"dst\\a.txt"), "old a");
    EXPECT_TRUE(KqMfc::Fun::CopyFolder(Path(L"src\\*.*"), Path(L"dst"), 1)) << "mode 1 skips what exists";
    const Bytes kept = ReadBytes(Path(L"dst\\a.txt"));
    EXPECT_EQ("old a", std::string(kept.begin(), kept.end()));
    // The same call that kept "old a" in mode 1 replaces it in mode 0.
    EXPECT_TRUE(KqMfc::Fun::CopyFolder(Path(L"src\\*.*"), Path(L"dst"), 0));
    const Bytes overwritten = ReadBytes(Path(L"dst\\a.txt"));
    EXPECT_EQ("new a", std::string(overwritten.begin(), overwritten.end()));

    // A file where a subfolder must go: the subfolder's copy fails, and so does the whole copy.
    std::filesystem::create_directories(Fs(L"blocked"));
    // "src" has a folder named "sub", and a file of that name already takes its place in the
    // target.
    WriteText(Path(L"blocked\\sub"), "in the way");
    EXPECT_FALSE(KqMfc::Fun::CopyFolder(Path(L"src\\*.*"), Path(L"blocked"), 0));

    // The watcher is set up before the call, because the message box comes and goes within
    // CopyFolder.
    kqtest::MessageBoxWatcher boxes;
    EXPECT_FALSE(KqMfc::Fun::CopyFolder(Path(L"nothing\\*.*"), Path(L"dst2"), 0));
    EXPECT_EQ((Names{L"源文件夹不存在"}), TextsOf(boxes));
}

TEST_F(KqMfcFunFolders, CopiesAndRenamesFilesToFreeNames)
{
    WriteText(Path(L"s.txt"), "source");
    WriteText(Path(L"a.txt"), "a");
    WriteText(Path(L"a[1].txt"), "a1");

    CString target = Path(L"a.txt");
    EXPECT_TRUE(KqMfc::Fun::CopySimFile(Path(L"s.txt"), target, 2));
    // Mode 2 appends "[1]" to the name it tried last and does not count upwards: "a.txt" and
    // "a[1].txt" are taken, so "a[1][1].txt" is used. The chosen path is written back into the
    // argument.
    EXPECT_STREQ(Path(L"a[1][1].txt"), target);
    EXPECT_TRUE(Exists(target));

    // The call may rewrite its target argument, so the path is set anew before each call.
    target = Path(L"a.txt");
    EXPECT_FALSE(KqMfc::Fun::CopySimFile(Path(L"s.txt"), target, 1));
    const Bytes untouched = ReadBytes(Path(L"a.txt"));
    EXPECT_EQ("a", std::string(untouched.begin(), untouched.end()));

    target = Path(L"a.txt");
    EXPECT_TRUE(KqMfc::Fun::CopySimFile(Path(L"s.txt"), target, 0));
    const Bytes overwritten = ReadBytes(Path(L"a.txt"));
    EXPECT_EQ("source", std::string(overwritten.begin(), overwritten.end()));

    target = Path(L"x.txt");
    // The target name is free, so the missing source alone causes the refusal.
    EXPECT_FALSE(KqMfc::Fun::CopySimFile(Path(L"missing.txt"), target, 0));

    bool thrown = false;
    try
    {
        // The folder name holds no '.', so the whole path has none.
        CString bare = L"C:\\nodot\\file";
        KqMfc::Fun::CopySimFile(Path(L"s.txt"), bare, 2);
    }
    catch (CInvalidArgException* error)
    {
        thrown = true;
        // MFC throws exceptions by pointer, and the handler that ends one has to release it with
        // Delete().
        error->Delete();
    }
    EXPECT_TRUE(thrown) << "mode 2 needs a '.' in the target";

    CString renamed = Path(L"s.txt");
    EXPECT_TRUE(KqMfc::Fun::RenameFile(Path(L"a[1].txt"), renamed, 2));
    // "s.txt" exists, being the source of the earlier copies, so the renamed file gets the next
    // free name.
    EXPECT_STREQ(Path(L"s[1].txt"), renamed);
    EXPECT_FALSE(Exists(Path(L"a[1].txt")));

    kqtest::MessageBoxWatcher boxes;
    CString bare = L"C:\\nodot\\file";
    // The target that makes CopySimFile throw makes RenameFile return FALSE and show one message
    // box, so its callers see no exception.
    EXPECT_FALSE(KqMfc::Fun::RenameFile(Path(L"s.txt"), bare, 2));
    const std::vector<std::wstring> texts = TextsOf(boxes);
    ASSERT_EQ(1u, texts.size());
    // Position 0 means that the text begins with this message; what follows it is left open.
    EXPECT_EQ(0u, texts[0].find(L"未知情况，重命名文件出错! ")) << texts[0];
}

TEST_F(KqMfcFunFolders, RenamesOntoAnExistingFileAsEachModeSays)
{
    struct Case
    {
        int mode;
        BOOL renamed;
        const char* targetAfter;
    };
    // Mode 1 never overwrites; every mode but 1 and 2 replaces the existing file in one step.
    for (const Case c : {Case{0, TRUE, "source"}, Case{3, TRUE, "source"}, Case{-1, TRUE, "source"},
                         Case{1, FALSE, "existing"}})
    {
        // Both files are written again for each case, since a successful rename takes the source
        // away and changes the target.
        WriteText(Path(L"s.txt"), "source");
        WriteText(Path(L"t.txt"), "existing");
        kqtest::MessageBoxWatcher boxes;
        CString target = Path(L"t.txt");
        EXPECT_EQ(c.renamed, KqMfc::Fun::RenameFile(Path(L"s.txt"), target, c.mode)) << c.mode;
        EXPECT_STREQ(Path(L"t.txt"), target) << c.mode;
        const Bytes after = ReadBytes(Path(L"t.txt"));
        EXPECT_EQ(c.targetAfter, std::string(after.begin(), after.end())) << c.mode;
        // The source must be gone exactly when the rename succeeded; a copy that left it behind
        // would fail here.
        EXPECT_EQ(!c.renamed, Exists(Path(L"s.txt"))) << c.mode;
        EXPECT_EQ(0u, boxes.Count()) << c.mode;
    }
}

TEST_F(KqMfcFunFolders, GivesUpAfterTwentyNineTakenNames)
{
    WriteText(Path(L"s.txt"), "source");
    // The loop takes "n.txt", "n[1].txt", "n[1][1].txt" and so on, up to the name with 28
    // suffixes. The name with 29 would still be free, yet the search ends before using it.
    std::wstring base = L"n";
    for (int i = 0; i < 29; ++i, base += L"[1]")
        WriteText(Path(base + L".txt"), "taken");
    kqtest::MessageBoxWatcher boxes;
    CString target = Path(L"n.txt");
    EXPECT_FALSE(KqMfc::Fun::CopySimFile(Path(L"s.txt"), target, 2));
    EXPECT_EQ((Names{L"文件夹内的文件过多,复制文件出错!"}), TextsOf(boxes));
}

TEST_F(KqMfcFunFolders, RenamesAcrossFileSystemsOrLeavesSourceAndTargetAsTheyWere)
{
    const std::wstring other = OtherFileSystemFolder(Path(L"probe.bin"));
    if (other.empty())
        GTEST_SKIP() << "no second file system is reachable here";
    struct Case
    {
        int mode;
        bool sourceReadOnly;
        bool targetExists;
        BOOL renamed;
        const wchar_t* nameUsed;
        // The files of the target's folder afterwards, with their contents.
        std::vector<std::pair<std::wstring, std::string>> targetFolder;
    };
    using Files = std::vector<std::pair<std::wstring, std::string>>;
    // In the fifth row the argument comes back as "t[1].txt" although the move failed and that
    // file is gone again: the name tried is reported, not a file that exists. Rows with an
    // existing target also check that a failed overwrite brings the old contents back.
    const Case cases[] = {
        // A source that cannot be deleted: the move fails and takes its copy back.
        {0, true, true, FALSE, L"t.txt", Files{{L"t.txt", "existing"}}},
        {3, true, true, FALSE, L"t.txt", Files{{L"t.txt", "existing"}}},
        {1, true, false, FALSE, L"t.txt", Files{}},
        {2, true, false, FALSE, L"t.txt", Files{}},
        {2, true, true, FALSE, L"t[1].txt", Files{{L"t.txt", "existing"}}},
        // A source that can go: the move completes.
        {0, false, true, TRUE, L"t.txt", Files{{L"t.txt", "source"}}},
        {-1, false, false, TRUE, L"t.txt", Files{{L"t.txt", "source"}}},
        {1, false, false, TRUE, L"t.txt", Files{{L"t.txt", "source"}}},
        {2, false, true, TRUE, L"t[1].txt", Files{{L"t.txt", "existing"}, {L"t[1].txt", "source"}}},
    };
    for (const Case& c : cases)
    {
        // Made anew for each case, so that no file of an earlier case shows up in the listing.
        ScratchFolder away(other);
        const CString source = Path(L"s.txt");
        WriteText(source, "source");
        // Set after the contents are written. Between file systems a move is a copy followed by
        // deleting the source, and the attribute makes that second step fail.
        if (c.sourceReadOnly)
            SetFileAttributesW(source, FILE_ATTRIBUTE_READONLY);
        if (c.targetExists)
            away.Write(L"t.txt", "existing");
        kqtest::MessageBoxWatcher boxes;
        CString target = away.Path(L"t.txt").c_str();
        EXPECT_EQ(c.renamed, KqMfc::Fun::RenameFile(source, target, c.mode)) << c.mode;
        EXPECT_STREQ(away.Path(c.nameUsed).c_str(), target) << c.mode;

        CStringArray names;
        // The listed entries are cut down to bare names below, so that they can be compared with
        // the table wherever the scratch folder lies.
        KqMfc::Fun::ScanFolder_HasExtendName((away.Path() + L"\\*.*").c_str(), names, 0);
        Files found;
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            found.emplace_back(static_cast<const wchar_t*>(KqMfc::Fun::SplitFileName(names[i])),
                               away.Read(static_cast<const wchar_t*>(KqMfc::Fun::SplitFileName(names[i]))));
        // "t.txt" sorts before "t[1].txt" because '.' has a lower code than '['; the rows of the
        // table keep that order.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(c.targetFolder, found) << c.mode << (c.sourceReadOnly ? ", read-only source" : "");

        EXPECT_EQ(!c.renamed, Exists(source)) << c.mode;
        if (!c.renamed)
        {
            const Bytes kept = ReadBytes(source);
            EXPECT_EQ("source", std::string(kept.begin(), kept.end())) << c.mode;
            const std::vector<std::wstring> texts = TextsOf(boxes);
            ASSERT_EQ(1u, texts.size()) << c.mode;
            EXPECT_EQ(0u, texts[0].find(L"未知情况，重命名文件出错! ")) << texts[0];
        }
        else
            EXPECT_EQ(0u, boxes.Count()) << c.mode;
        // Without this a read-only source could be neither deleted here nor written again by the
        // next case. After a successful move the source is gone and both calls simply fail.
        SetFileAttributesW(source, FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(source);
    }
}
