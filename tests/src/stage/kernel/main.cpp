// A client of the kernel sibling alone: splits a text, converts Chinese text to the ANSI code page,
// packs and unpacks it with gzip, and prints the piece count, the converted bytes in hex and whether
// the round trip held.
#include <KQMemoryManager.h>
#include <KqKernelFun.h>

#include <cstdio>
#include <cstring>

int main()
{
    CStringArray parts;
    KqKernel::Fun::SplitCString(L"甲::乙::", parts, L"::");

    const CKQRegisteredArray<char> ansi(KqKernel::Fun::KQ_T2A(L"工程"));
    const auto* bytes = reinterpret_cast<const unsigned char*>(ansi.Get());
    const unsigned long length = static_cast<unsigned long>(std::strlen(ansi));

    unsigned char packed[256] = {};
    unsigned long packedLength = sizeof packed;
    unsigned char unpacked[16] = {};
    unsigned long unpackedLength = sizeof unpacked;
    const bool roundTrip =
        KqKernel::Fun::gzcompress(bytes, length, packed, &packedLength) == 0 &&
        KqKernel::Fun::gzdecompress(packed, packedLength, unpacked, &unpackedLength) == 0 &&
        unpackedLength == length && std::memcmp(unpacked, bytes, length) == 0;

    std::printf("%d ", static_cast<int>(parts.GetSize()));
    for (unsigned long i = 0; i < length; ++i)
        std::printf("%02x", bytes[i]);
    std::printf(" %s\n", roundTrip ? "gzip" : "broken");
    return KqKernel::Fun::GetAppPath().IsEmpty() ? 1 : 0;
}
