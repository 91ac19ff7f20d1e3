// Seeded mutation of archives and wrapped blocks: whatever the bytes, loading and reading end, with no
// crash, no endless loop and nothing left in the memory register.
#include "KqArchiveTestSupport.h"

#include <random>

namespace
{

constexpr int kMutations = 3000;
constexpr int kRecords = 40;

// A document as a client writes it: sections of records with texts, numbers and a list.
Bytes WriteDocument()
{
    CKqArchiveBase archive(64);
    archive.AddData(static_cast<unsigned long>(kRecords));
    for (int i = 0; i < kRecords; ++i)
    {
        CArchiveWriteProtector section(&archive);
        section.StartArchive();
        archive.AddData(i);
        archive.AddData(CString(L"构件") + kqcommon::CStr(i));
        archive.AddDataUTF8(CString(L"梁柱板墙"));
        archive.AddData(std::wstring(L"楼层"));
        archive.AddData(std::string("level"));
        archive.AddData(i * 1.5, i * 2.5, i * 3.5);
        CStringArray tags;
        tags.Add(L"a");
        tags.Add(L"钢筋");
        archive.AddData(tags);
        section.FitStatus(true);
    }
    unsigned char* data = archive.GetData();
    Bytes bytes(data, data + archive.GetDataLen());
    FreeBlock(data);
    return bytes;
}

// Reads the document back as far as the bytes allow; returns the number of steps taken, which must stay
// bounded by the size of the data.
int ReadDocument(const CKqArchiveBase& archive)
{
    int steps = 0;
    unsigned long count = 0;
    if (!archive.ReadData(count))
        return steps;
    for (unsigned long i = 0; i < count && !archive.IsEnd(); ++i)
    {
        ++steps;
        CArchiveReadProtector section(&archive);
        section.StartArchive();
        int index = 0;
        CString name, utf8;
        std::wstring wide;
        std::string narrow;
        double a = 0, b = 0, c = 0;
        CStringArray tags;
        (void)(archive.ReadData(index) && archive.ReadData(name) && archive.ReadDataUTF8(utf8) &&
               archive.ReadData(wide) && archive.ReadData(narrow) && archive.ReadData(a, b, c) &&
               archive.ReadData(tags));
        section.FitStatus(true);
    }
    return steps;
}

void Mutate(Bytes& bytes, std::mt19937& random)
{
    const int kinds = 5;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !bytes.empty(); ++e)
    {
        const std::size_t at = random() % bytes.size();
        switch (random() % kinds)
        {
        case 0: // flip a byte
            bytes[at] ^= static_cast<unsigned char>(1 + random() % 255);
            break;
        case 1: // cut the tail
            bytes.resize(at);
            break;
        case 2: // a large length where a field may stand
            for (std::size_t k = at; k < bytes.size() && k < at + 4; ++k)
                bytes[k] = (random() % 2) ? 0xFF : 0x80;
            break;
        case 3: // insert bytes
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), 1 + random() % 8,
                         static_cast<unsigned char>(random()));
            break;
        default: // zero a run
            for (std::size_t k = at; k < bytes.size() && k < at + 1 + random() % 16; ++k)
                bytes[k] = 0;
            break;
        }
    }
}

} // namespace

using ArchiveMutation = ArchiveTest;

TEST_F(ArchiveMutation, DamagedArchivesAndBlocksNeverCrashOrHang)
{
    const Bytes document = WriteDocument();
    Bytes wrapped;
    {
        CKqArchiveBase archive;
        archive.AddData(document.data(), static_cast<unsigned>(document.size()));
        unsigned char* block = nullptr;
        int size = 0;
        archive.GetGZipBufData(block, size);
        wrapped.assign(block, block + size);
        FreeBlock(block);
    }
    ASSERT_EQ('#', wrapped[0]);
    {
        CKqArchiveBase intact;
        Bytes copy = document;
        ASSERT_TRUE(intact.TryLoadGZipBuf(copy.data(), static_cast<int>(copy.size())));
        ASSERT_EQ(kRecords, ReadDocument(intact)) << "the unmutated document reads whole";
    }

    std::mt19937 random(20261229);
    int loaded = 0;
    for (int round = 0; round < kMutations; ++round)
    {
        Bytes bytes = (round % 2) ? wrapped : document;
        Mutate(bytes, random);
        CKqArchiveBase archive;
        if (!archive.TryLoadGZipBuf(bytes.data(), static_cast<int>(bytes.size())))
            continue;
        ++loaded;
        const int steps = ReadDocument(archive);
        ASSERT_LE(steps, archive.GetDataLen() / 4 + 1) << "round " << round;
    }
    EXPECT_GT(loaded, kMutations / 4) << "most mutations still load and are read as far as they go";
}
