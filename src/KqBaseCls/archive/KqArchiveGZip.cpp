// The gzip-wrapped block of an archive's data: "#GZIP#", the u32 length before compression, and the
// compressed stream.
#include "KqBaseCls/archive/KqArchiveBase.h"

#include "KqBaseCls/archive/KqArchiveInternal.h"
#include "KqBaseCls/files/KqMfcFunFiles.h"
#include "KqBaseCls/memory/KqRegisteredInternal.h"

#include <Timing.h>

#include <cstdint>
#include <cstring>
#include <string>

using KqArchive::kTag;

namespace
{

// The marker that opens a wrapped block; built before the library's entry point runs.
const std::string g_strGZipMarker("#GZIP#");

constexpr std::size_t kMarkerSize = 6;
constexpr std::size_t kHeaderSize = kMarkerSize + sizeof(std::uint32_t);
// Smaller data travels as it is.
constexpr int kMinCompressedSize = 32;
// Deflate produces at most 1032 bytes from one byte of stream, so a stated length beyond that ratio is
// a damaged block.
constexpr std::uint64_t kMaxInflateRatio = 1032;

bool StartsWithMarker(const unsigned char* data, std::size_t size)
{
    return data && size >= kMarkerSize && std::memcmp(data, g_strGZipMarker.data(), kMarkerSize) == 0;
}

// Room for the stream of data that may not shrink: stored blocks add a few bytes each, and the gzip
// header and trailer take 18.
std::size_t WorstCaseStreamSize(std::size_t length)
{
    constexpr std::size_t kFixedOverhead = 64;
    constexpr int kStoredBlockShift = 8;
    return length + (length >> kStoredBlockShift) + kFixedOverhead;
}

} // namespace

bool CKqArchiveBase::GetGZipBufData(unsigned char*& block, int& size)
{
    const int length = GetDataLen();
    const std::size_t dataSize = static_cast<std::size_t>(length > 0 ? length : 0);
    // Data in one node is contiguous already; a longer chain is gathered into one block first.
    const bool oneNode = m_pRootNode && !m_pRootNode->m_pNextNode && m_pRootNode->m_pBuffer;
    KqRegistered::CArrayGuard<unsigned char> gathered(oneNode ? nullptr : GetData(), kTag);
    unsigned char* data = oneNode ? m_pRootNode->m_pBuffer : gathered.Get();
    // What is given out when the data travels as it is.
    const auto giveOutRaw = [&]
    {
        block = gathered.Get() ? gathered.Release() : GetData();
        size = block ? length : 0;
        return true;
    };
    const bool marked = StartsWithMarker(data, dataSize);
    if (length < kMinCompressedSize && !marked)
        return giveOutRaw();
    // Data that begins with the marker must be wrapped whatever its size, or it would not load back.
    const std::size_t capacity = marked ? WorstCaseStreamSize(dataSize) : dataSize;
    KqRegistered::CArrayGuard<unsigned char> wrapped(
        KqRegistered::NewArrayForFill<unsigned char>(kHeaderSize + capacity, kTag), kTag);
    std::memcpy(wrapped.Get(), g_strGZipMarker.data(), kMarkerSize);
    const std::uint32_t stated = static_cast<std::uint32_t>(dataSize);
    std::memcpy(wrapped.Get() + kMarkerSize, &stated, sizeof stated);
    unsigned long produced = static_cast<unsigned long>(capacity);
    if (KqMfc::Fun::gzcompress(data, static_cast<unsigned long>(dataSize), wrapped.Get() + kHeaderSize,
                               &produced) != 0)
        return giveOutRaw();
    block = wrapped.Release();
    size = static_cast<int>(produced + kHeaderSize);
    return true;
}

bool CKqArchiveBase::LoadCopy(const unsigned char* block, unsigned size)
{
    unsigned char* copy = KqRegistered::NewArrayForFill<unsigned char>(size, kTag);
    if (size > 0)
        std::memcpy(copy, block, size);
    Attach(copy, size);
    return true;
}

bool CKqArchiveBase::TryLoadGZipBuf(unsigned char* block, int size)
{
    CTiming timing(L"CKqArchiveBase::TryLoadGZipBuf", true, L"CKqArchiveBase", false);
    if (size < 0 || (!block && size > 0))
        return false;
    const std::size_t blockSize = static_cast<std::size_t>(size);
    if (!StartsWithMarker(block, blockSize))
        return LoadCopy(block, static_cast<unsigned>(blockSize));
    if (blockSize < kHeaderSize)
        return false;
    std::uint32_t stated = 0;
    std::memcpy(&stated, block + kMarkerSize, sizeof stated);
    const std::size_t streamSize = blockSize - kHeaderSize;
    if (static_cast<std::uint64_t>(stated) > static_cast<std::uint64_t>(streamSize) * kMaxInflateRatio)
        return false;
    KqRegistered::CArrayGuard<unsigned char> inflated(
        KqRegistered::NewArrayForFill<unsigned char>(stated, kTag), kTag);
    unsigned long produced = stated;
    if (KqMfc::Fun::gzdecompress(block + kHeaderSize, static_cast<unsigned long>(streamSize), inflated.Get(),
                                 &produced) != 0 ||
        produced > stated)
        return false;
    unsigned char* buffer = inflated.Release();
    Attach(buffer, static_cast<unsigned>(produced));
    return true;
}
