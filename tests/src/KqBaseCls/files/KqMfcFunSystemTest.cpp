// The operating-system version text and the gzip forwarders of KqMfc::Fun.
#include <KqBase.h>

#include <gtest/gtest.h>

#include <vector>

TEST(KqMfcFunSystem, DescribesTheRunningSystem)
{
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExW(&info));
    CString text = L"stale";
    ASSERT_TRUE(KqMfc::Fun::GetWindowsSystemVersion(text));
    CString build;
    // Only the low 16 bits are the build number: build 19045 must appear as "(Build 19045)".
    build.Format(L"(Build %d)", static_cast<int>(info.dwBuildNumber & 0xFFFF));
    EXPECT_NE(-1, text.Find(build)) << static_cast<const wchar_t*>(text);
    // The old text must be replaced, not added to.
    EXPECT_EQ(-1, text.Find(L"stale"));
    EXPECT_EQ(info.dwMajorVersion < 6 ? TRUE : FALSE, KqMfc::Fun::CheckIsOldSystemVersion());
}

TEST(KqMfcFunSystem, ForwardsGzipBothWays)
{
    std::vector<unsigned char> data(10000, 'q');
    std::vector<unsigned char> packed(1000), back(10000);
    // The size works both ways: the buffer's capacity going in, the bytes used coming out. The
    // same holds for unpacking below.
    unsigned long packedSize = static_cast<unsigned long>(packed.size());
    ASSERT_EQ(0, KqMfc::Fun::gzcompress(data.data(), 10000, packed.data(), &packedSize));
    EXPECT_LT(packedSize, 1000ul);
    unsigned long backSize = static_cast<unsigned long>(back.size());
    ASSERT_EQ(0, KqMfc::Fun::gzdecompress(packed.data(), packedSize, back.data(), &backSize));
    EXPECT_EQ(10000ul, backSize);
    EXPECT_EQ(data, back);
    // Five bytes cannot hold the packed data, so the call has to report an error instead of
    // writing past the size it was given.
    unsigned long tooSmall = 5;
    EXPECT_NE(0, KqMfc::Fun::gzcompress(data.data(), 10000, packed.data(), &tooSmall));
}
