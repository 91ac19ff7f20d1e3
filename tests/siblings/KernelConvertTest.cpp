// The kernel library's conversions: bytes checked against the published encodings, every result a new
// registered array that the caller releases.
#include <KQMemoryManager.h>
#include <KqKernelConvert.h>
#include <NoNewBlocks.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Takes over a converted text: checks that it is registered, and releases it.
template <class T> std::basic_string<T> Take(T* converted)
{
    EXPECT_NE(nullptr, converted);
    EXPECT_TRUE(CKQMemoryManager::Instance()->IsRegistered(converted));
    CKQRegisteredArray<T> guard(converted);
    return std::basic_string<T>(converted);
}

std::string Bytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

using namespace KqKernel::Fun;

TEST(KernelConvert, ChineseTextInGbkAndUtf8)
{
    CExpectNoNewBlocks noLeak;
    const wchar_t* text = L"中文A";
    const std::string gbk = Bytes({0xD6, 0xD0, 0xCE, 0xC4, 'A'});
    const std::string utf8 = Bytes({0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87, 'A'});
    EXPECT_EQ(gbk, Take(KQ_T2A(text)));
    EXPECT_EQ(utf8, Take(KQ_W2UTF8(text)));
    EXPECT_EQ(std::wstring(text), Take(KQ_A2T(gbk.c_str())));
    EXPECT_EQ(std::wstring(text), Take(KQ_UTF82W(utf8.c_str())));
}

TEST(KernelConvert, NullAndEmptyGiveANewEmptyText)
{
    CExpectNoNewBlocks noLeak;
    EXPECT_EQ("", Take(KQ_T2A(nullptr)));
    EXPECT_EQ("", Take(KQ_T2A(L"")));
    EXPECT_EQ("", Take(KQ_W2UTF8(nullptr)));
    EXPECT_EQ(L"", Take(KQ_A2T(nullptr)));
    EXPECT_EQ(L"", Take(KQ_A2T("")));
    EXPECT_EQ(L"", Take(KQ_UTF82W("")));
}

TEST(KernelConvert, CharactersBeyondTheCodePage)
{
    // U+1F600 is a surrogate pair: four bytes of UTF-8, and no character of code page 936.
    const wchar_t* smile = L"\U0001F600";
    EXPECT_EQ(Bytes({0xF0, 0x9F, 0x98, 0x80}), Take(KQ_W2UTF8(smile)));
    EXPECT_EQ(std::wstring(smile), Take(KQ_UTF82W("\xF0\x9F\x98\x80")));
    const std::string ansi = Take(KQ_T2A(smile));
    EXPECT_FALSE(ansi.empty());
    EXPECT_EQ(std::string::npos, ansi.find('\xF0'));
    // A broken UTF-8 sequence becomes the replacement character rather than vanishing.
    EXPECT_EQ(std::wstring(L"a\uFFFDb"), Take(KQ_UTF82W("a\xE4\xB8"
                                                        "b")));
}

TEST(KernelConvert, LongTextKeepsEveryCharacter)
{
    std::wstring text;
    for (int i = 0; i < 100000; ++i)
        text += (i % 3) ? L'汉' : L'x';
    const std::string ansi = Take(KQ_T2A(text.c_str()));
    // 66666 Chinese characters of two bytes each and 33334 of one.
    EXPECT_EQ(166666u, ansi.size());
    EXPECT_EQ(text, Take(KQ_A2T(ansi.c_str())));
    EXPECT_EQ(text, Take(KQ_UTF82W(Take(KQ_W2UTF8(text.c_str())).c_str())));
}
