// Clipboard text through KqMfc::Fun: saved as CF_TEXT in the ANSI code page and read back.
#include <KqBase.h>

#include <UiTest.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

TEST(KqMfcFunClipboard, SavesAnsiTextAndLoadsItBack)
{
    CString text = L"工程量 quantity";
    KqMfc::Fun::ClipboardSave(nullptr, text);
    EXPECT_EQ("\xB9\xA4\xB3\xCC\xC1\xBF quantity", kqtest::ClipboardAnsiText());
    CString back = L"stale";
    KqMfc::Fun::ClipboardLoad(nullptr, back);
    EXPECT_STREQ(L"工程量 quantity", back);

    CString empty;
    KqMfc::Fun::ClipboardSave(nullptr, empty);
    KqMfc::Fun::ClipboardLoad(nullptr, back);
    EXPECT_TRUE(back.IsEmpty());
}
