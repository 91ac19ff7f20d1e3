// Bitmap files: well-formed files of each depth become blocks the system accepts, and damaged files are
// refused before any size they state is used.
#include "BitmapFileBytes.h"

#include <UGBitmapFile.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using namespace bitmapfile;

namespace
{
// The system makes a bitmap of the stated size from the blocks.
bool SystemAccepts(const UGBitmapFile& bmp)
{
    HDC dc = GetDC(nullptr);
    HBITMAP made = CreateDIBitmap(dc, &bmp.Header(), CBM_INIT, bmp.bits.data(), bmp.Info(), DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    BITMAP info{};
    const bool ok = made && GetObjectW(made, sizeof info, &info) && info.bmWidth == bmp.Header().biWidth;
    if (made)
        DeleteObject(made);
    return ok;
}
} // namespace

// The block holds the colour table that its header states, and no more is read by the system: from
// 16 bits on, a table that the file offers (and states in biClrUsed) is left out and no longer stated.
TEST(UGBitmapFile, ReadsEachDepthWithItsColourTable)
{
    struct Case
    {
        int bits, colours;
        size_t tableBytes;
        DWORD clrUsed;
        // The header states the full table's count itself, where MakeFile would state 0.
        bool statesFull = false;
    };
    const Case cases[] = {{1, 2, 8, 2},  {4, 16, 64, 16},       {8, 256, 1024, 256},      {8, 3, 12, 3},
                          {24, 0, 0, 0}, {32, 0, 0, 0},         {24, 256, 0, 0},          {16, 16, 0, 0},
                          {32, 3, 0, 0}, {4, 16, 64, 16, true}, {8, 256, 1024, 256, true}};
    for (const Case& c : cases)
    {
        std::vector<BYTE> file = MakeFile(5, 3, c.bits, c.colours);
        if (c.statesFull)
            Put<DWORD>(file, 46, c.colours);
        UGBitmapFile bmp;
        ASSERT_TRUE(bmp.Parse(file.data(), file.size())) << c.bits << " bits";
        EXPECT_EQ(40 + std::max<size_t>(c.tableBytes, 4), bmp.info.size()) << c.bits << " bits";
        EXPECT_EQ(c.clrUsed, bmp.Header().biClrUsed) << c.bits << " bits, " << c.colours << " colours";
        EXPECT_LE(InfoBytesRead(bmp.Header()), bmp.info.size())
            << c.bits << " bits, " << c.colours << " colours";
        if (c.tableBytes)
        {
            DWORD last;
            std::memcpy(&last, bmp.info.data() + 40 + (c.colours - 1) * 4, 4);
            EXPECT_EQ(0x00102030u + c.colours - 1, last) << "the table is read from the file";
        }
        EXPECT_EQ((5 * c.bits + 31) / 32 * 4 * 3u, bmp.bits.size());
        std::vector<BYTE> pixels(file.end() - bmp.bits.size(), file.end());
        EXPECT_EQ(pixels, bmp.bits) << "the pixels start where the file header says";
        EXPECT_TRUE(SystemAccepts(bmp)) << c.bits << " bits";
    }
}

namespace
{
// The colour of a pixel of the bitmap that the system makes from the blocks.
COLORREF PixelOf(const UGBitmapFile& bmp, int x, int y)
{
    HDC screen = GetDC(nullptr);
    HBITMAP made =
        CreateDIBitmap(screen, &bmp.Header(), CBM_INIT, bmp.bits.data(), bmp.Info(), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, made);
    const COLORREF colour = made ? GetPixel(dc, x, y) : CLR_INVALID;
    SelectObject(dc, old);
    DeleteDC(dc);
    if (made)
        DeleteObject(made);
    return colour;
}
} // namespace

// A bit-field file's masks follow a 40-byte header and lie inside every larger one. The block handed
// to the system is a 40-byte header stating no colours, then the three masks, however the file
// stored them; the pixels are read with those masks.
TEST(UGBitmapFile, ReadsBitFieldMasksWhereTheHeaderHoldsThem)
{
    // Full red, green and blue of RGB565, then a red of 16 in 31 that would be black as RGB555.
    const std::vector<WORD> pixels = {0xF800, 0x07E0, 0x001F, 0x8000};
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0x84, 0, 0)};
    for (DWORD headerSize : {40u, 52u, 56u, 108u, 124u})
    {
        std::vector<BYTE> file = MakeBitFieldFile(4, 1, headerSize, pixels);
        Put<DWORD>(file, 46, 16); // a palette hint that bit fields do not use
        UGBitmapFile bmp;
        ASSERT_TRUE(bmp.Parse(file.data(), file.size())) << headerSize;
        EXPECT_EQ(40u, bmp.Header().biSize) << headerSize;
        EXPECT_EQ(DWORD{BI_BITFIELDS}, bmp.Header().biCompression) << headerSize;
        EXPECT_EQ(0u, bmp.Header().biClrUsed) << headerSize << ": only the three masks follow the header";
        ASSERT_EQ(40 + sizeof kMasks565, bmp.info.size()) << headerSize;
        EXPECT_EQ(0, std::memcmp(bmp.info.data() + 40, kMasks565, sizeof kMasks565)) << headerSize;
        EXPECT_EQ(8u, bmp.bits.size()) << headerSize;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(colours[x], PixelOf(bmp, x, 0)) << headerSize << " bytes, pixel " << x;
    }
}

// A bit-field file that ends, or whose pixels start, before the end of its masks or of its header is
// refused.
TEST(UGBitmapFile, RefusesBitFieldFilesShortOfTheirMasks)
{
    struct Case
    {
        const char* what;
        DWORD headerSize;
        size_t cut;    // the file's length, 0 for the whole file
        DWORD offBits; // the stated start of the pixels, 0 for the right one
    };
    const Case cases[] = {
        {"ends inside the masks after a 40-byte header", 40, 14 + 40 + 6, 0},
        {"ends right before the masks after a 40-byte header", 40, 14 + 40, 0},
        {"pixels start inside the masks after a 40-byte header", 40, 0, 14 + 40 + 8},
        {"ends inside the masks of a V5 header", 124, 14 + 40 + 6, 0},
        {"ends inside a V4 header after its masks", 108, 14 + 100, 0},
        {"pixels start inside a V5 header", 124, 0, 14 + 100},
        {"pixels start inside the masks of a V3 header", 56, 0, 14 + 44},
    };
    for (const Case& c : cases)
    {
        std::vector<BYTE> file = MakeBitFieldFile(4, 1, c.headerSize, {0xF800});
        if (c.offBits)
            Put<DWORD>(file, 10, c.offBits);
        const size_t size = c.cut ? c.cut : file.size();
        UGBitmapFile bmp;
        EXPECT_FALSE(bmp.Parse(file.data(), size)) << c.what;
        EXPECT_TRUE(bmp.info.empty() && bmp.bits.empty()) << c.what;
    }
}

TEST(UGBitmapFile, RefusesDamagedFiles)
{
    const std::vector<BYTE> good = MakeFile(4, 4, 8, 256);
    struct Damage
    {
        const char* what;
        size_t at;
        DWORD value;
        int width;
    };
    const Damage damages[] = {
        {"signature", 0, 0x4D41, 2},
        {"pixel offset past the end", 10, 0xFFFFFF00u, 4},
        {"pixel offset inside table", 10, 60, 4},
        {"header size", 14, 12, 4},
        {"huge width", 18, 0x7FFFFFFF, 4},
        {"negative width", 18, 0xFFFFFFFF, 4},
        {"zero height", 22, 0, 4},
        {"planes", 26, 2, 2},
        {"depth", 28, 7, 2},
        {"compression", 30, BI_RLE8, 4},
        {"more colours than the depth", 46, 257, 4},
    };
    for (const Damage& d : damages)
    {
        std::vector<BYTE> file = good;
        std::memcpy(file.data() + d.at, &d.value, d.width);
        UGBitmapFile bmp;
        EXPECT_FALSE(bmp.Parse(file.data(), file.size())) << d.what;
        EXPECT_TRUE(bmp.info.empty() && bmp.bits.empty()) << d.what;
    }
    for (size_t cut : {size_t{0}, size_t{13}, size_t{53}, size_t{54 + 1000}, good.size() - 1})
    {
        UGBitmapFile bmp;
        EXPECT_FALSE(bmp.Parse(good.data(), cut)) << "cut at " << cut;
    }
}

// Seeded random damage, bounded in count: every file is either refused or yields blocks that match
// its header, and the system takes them without fault.
TEST(UGBitmapFile, SurvivesMutatedFiles)
{
    std::mt19937 random(3106);
    const std::vector<std::vector<BYTE>> seeds = {MakeFile(7, 5, 1, 2), MakeFile(6, 6, 4, 5),
                                                  MakeFile(9, 4, 8, 256), MakeFile(3, 7, 24, 0),
                                                  MakeFile(2, 2, 32, 0)};
    int accepted = 0;
    for (int round = 0; round < 3000; ++round)
    {
        std::vector<BYTE> file = seeds[round % seeds.size()];
        const int edits = 1 + random() % 4;
        for (int e = 0; e < edits; ++e)
            file[random() % std::min<size_t>(file.size(), 70)] = static_cast<BYTE>(random());
        if (random() % 5 == 0)
            file.resize(random() % file.size());
        UGBitmapFile bmp;
        if (!bmp.Parse(file.data(), file.size()))
            continue;
        ++accepted;
        const BITMAPINFOHEADER& h = bmp.Header();
        const size_t rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
        ASSERT_GE(bmp.bits.size(), (static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32 * 4 * rows);
        ASSERT_GE(bmp.info.size(), InfoBytesRead(h)) << "round " << round;
        SystemAccepts(bmp);
    }
    EXPECT_GT(accepted, 0);
}

TEST(UGBitmapFile, MissingFileIsRefused)
{
    UGBitmapFile bmp;
    EXPECT_FALSE(bmp.Load(L"C:\\no such folder\\none.bmp"));
    EXPECT_FALSE(bmp.Load(nullptr));
}
