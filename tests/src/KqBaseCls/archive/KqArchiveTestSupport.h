// Helpers of the archive tests: the bytes of an archive, blocks handed over the way the library's own
// callers hand them, and a check that every test leaves the memory register as it found it.
#pragma once

#include <KqBase.h>
#include <KQMemoryManager.h>
#include <NoNewBlocks.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline constexpr const char* kTestTag = ".\\Tests\\KqArchive";

/// The archive's data, taken out with GetData and released as its caller must.
inline Bytes DataOf(const CKqArchiveBase& archive)
{
    unsigned char* data = archive.GetData();
    if (!data)
        return {};
    EXPECT_TRUE(CKQMemoryManager::Instance()->IsRegistered(data));
    Bytes bytes(data, data + archive.GetDataLen());
    CKQMemoryManager::Instance()->RemoveMemoryInfo(data, kTestTag, __LINE__);
    delete[] data;
    return bytes;
}

/// A recorded copy of the bytes, as a caller hands a buffer to Attach.
inline unsigned char* RecordedCopy(const Bytes& bytes)
{
    unsigned char* copy = new unsigned char[bytes.size() ? bytes.size() : 1];
    if (!bytes.empty())
        std::memcpy(copy, bytes.data(), bytes.size());
    return CKQMemoryManager::Instance()->AddMemoryInfo(copy, kTestTag, __LINE__);
}

/// Frees a block that the library gave out.
inline void FreeBlock(unsigned char* block)
{
    CKQMemoryManager::Instance()->RemoveMemoryInfo(block, kTestTag, __LINE__);
    delete[] block;
}

/// Appends the bytes to the archive.
inline void Write(CKqArchiveBase& archive, const Bytes& bytes)
{
    archive.AddData(bytes.data(), static_cast<unsigned>(bytes.size()));
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// Every archive test leaves the memory register with the blocks it found.
class ArchiveTest : public testing::Test
{
private:
    CExpectNoNewBlocks m_noNewBlocks;
};
