// The machine that the tests run on: a Chinese ANSI code page and a font that draws Chinese text.
#include <gtest/gtest.h>
#include <windows.h>
#include <clocale>

TEST(Environment, AnsiCodePageIsChinese)
{
    EXPECT_EQ(936u, GetACP());
    EXPECT_NE(nullptr, setlocale(LC_CTYPE, "chs"));
    setlocale(LC_CTYPE, "C");
}

static int CALLBACK CountFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    return 1;
}

TEST(Environment, ChineseFontIsInstalled)
{
    HDC dc = GetDC(nullptr);
    LOGFONTW lf{};
    lf.lfCharSet = GB2312_CHARSET;
    int count = 0;
    EnumFontFamiliesExW(dc, &lf, CountFont, reinterpret_cast<LPARAM>(&count), 0);
    ReleaseDC(nullptr, dc);
    EXPECT_GT(count, 0);
}
