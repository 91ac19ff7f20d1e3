// Under a UTF-8 ANSI code page a Chinese character takes three bytes, more than the two a character that
// the double-byte code pages need: the conversions and the clipboard must size their buffers by what the
// conversion produces and lose nothing.
#include <KqBase.h>
#include <KQMemoryManager.h>

#include <UiTest.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace
{
// "工程量" in UTF-8: nine bytes for three characters, where 2n+2 is eight.
const std::string kUtf8 = "\xE5\xB7\xA5\xE7\xA8\x8B\xE9\x87\x8F";

} // namespace

TEST(KqMfcFunUtf8CodePage, ConversionsKeepEveryByte)
{
    ASSERT_EQ(static_cast<UINT>(CP_UTF8), GetACP()) << "the program's manifest asks for UTF-8";
    char* narrow = KqMfc::Fun::KQ_W2A(L"工程量");
    EXPECT_EQ(kUtf8, std::string(narrow));
    CKQMemoryManager::Instance()->RemoveMemoryInfo(narrow, ".\\Tests\\Utf8", __LINE__);
    delete[] narrow;

    CKqArchiveBase archive;
    archive.AddData(CString(L"工程量"));
    EXPECT_EQ(13, archive.GetDataLen());
    archive.SeekToStart();
    CString back;
    ASSERT_TRUE(archive.ReadData(back));
    EXPECT_STREQ(L"工程量", back);
}

TEST(KqMfcFunUtf8CodePage, TheClipboardHoldsTheWholeText)
{
    CString text = L"工程量";
    KqMfc::Fun::ClipboardSave(nullptr, text);
    EXPECT_EQ(kUtf8, kqtest::ClipboardAnsiText());
    CString back;
    KqMfc::Fun::ClipboardLoad(nullptr, back);
    EXPECT_STREQ(L"工程量", back);
}
