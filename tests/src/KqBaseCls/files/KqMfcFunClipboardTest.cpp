// Clipboard text through KqMfc::Fun: saved as CF_TEXT in the ANSI code page and read back.
#include <KqBase.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace
{
// Reads the raw CF_TEXT bytes as another program would.
std::string RawClipboardText()
{
    std::string text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HGLOBAL block = GetClipboardData(CF_TEXT))
    {
        if (const char* data = static_cast<const char*>(GlobalLock(block)))
        {
            text = data;
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return text;
}
} // namespace

TEST(KqMfcFunClipboard, SavesAnsiTextAndLoadsItBack)
{
    CString text = L"工程量 quantity";
    KqMfc::Fun::ClipboardSave(nullptr, text);
    EXPECT_EQ("\xB9\xA4\xB3\xCC\xC1\xBF quantity", RawClipboardText());
    CString back = L"stale";
    KqMfc::Fun::ClipboardLoad(nullptr, back);
    EXPECT_STREQ(L"工程量 quantity", back);

    CString empty;
    KqMfc::Fun::ClipboardSave(nullptr, empty);
    KqMfc::Fun::ClipboardLoad(nullptr, back);
    EXPECT_TRUE(back.IsEmpty());
}
