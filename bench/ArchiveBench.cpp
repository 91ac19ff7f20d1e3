// Measures of the binary archive: bulk bytes through the node chain, and the cost of sections as their
// number grows.
#include "KqBench.h"

#include <KqBase.h>

#include <cstring>
#include <vector>

namespace
{

constexpr std::size_t kBulkBytes = 64u << 20;
constexpr std::size_t kPiece = 4096;
constexpr unsigned kBulkNodeSize = 64u << 10;
constexpr int kRepetitions = 5;
constexpr int kSections = 100000;
constexpr int kGrowth = 10;

std::vector<unsigned char> Piece()
{
    std::vector<unsigned char> piece(kPiece);
    for (std::size_t i = 0; i < kPiece; ++i)
        piece[i] = static_cast<unsigned char>(i * 31 + 7);
    return piece;
}

unsigned long long Sum(const unsigned char* data)
{
    unsigned long long sum = 0;
    for (std::size_t i = 0; i < kPiece; i += 512)
        sum += data[i];
    return sum;
}

// Writes and reads `count` sections of an int and a double.
void Sections(int count)
{
    CKqArchiveBase archive;
    for (int i = 0; i < count; ++i)
    {
        CArchiveWriteProtector section(&archive);
        section.StartArchive();
        archive.AddData(i);
        archive.AddData(i * 0.5);
        section.FitStatus(true);
    }
    archive.SeekToStart();
    unsigned long long sum = 0;
    for (int i = 0; i < count; ++i)
    {
        CArchiveReadProtector section(&archive);
        section.StartArchive();
        int value = 0;
        double half = 0;
        archive.ReadData(value);
        archive.ReadData(half);
        sum += static_cast<unsigned long long>(value) + (section.FitStatus(true) ? 1 : 0);
    }
    KqBench::Keep(sum);
}

} // namespace

KQ_BENCH_MEASURE(archive_bulk)
{
    const std::vector<unsigned char> piece = Piece();
    std::vector<unsigned char> out(kPiece);
    auto ours = [&]
    {
        CKqArchiveBase archive(kBulkNodeSize);
        for (std::size_t done = 0; done < kBulkBytes; done += kPiece)
            archive.AddData(piece.data(), static_cast<unsigned>(kPiece));
        archive.SeekToStart();
        unsigned long long sum = 0;
        for (std::size_t done = 0; done < kBulkBytes; done += kPiece)
        {
            archive.ReadData(out.data(), static_cast<unsigned>(kPiece));
            sum += Sum(out.data());
        }
        KqBench::Keep(sum);
    };
    auto reference = [&]
    {
        std::vector<unsigned char> bytes;
        for (std::size_t done = 0; done < kBulkBytes; done += kPiece)
            bytes.insert(bytes.end(), piece.begin(), piece.end());
        unsigned long long sum = 0;
        for (std::size_t done = 0; done < kBulkBytes; done += kPiece)
        {
            std::memcpy(out.data(), bytes.data() + done, kPiece);
            sum += Sum(out.data());
        }
        KqBench::Keep(sum);
    };
    return KqBench::TakingTurns(kRepetitions, ours, reference);
}

KQ_BENCH_MEASURE(archive_sections_growth)
{
    return KqBench::TakingTurns(
        kRepetitions, [] { Sections(kSections * kGrowth); }, [] { Sections(kSections); });
}
