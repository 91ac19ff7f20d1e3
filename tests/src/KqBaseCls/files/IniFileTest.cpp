// The INI document classes on real files: the text format, lookups, setters, comments, refused lines,
// double-byte names, write failures and seeded mutations of INI text.
#include <gtest/gtest.h>

#include "ScratchFolder.h"

#include <KqBaseCls/files/IniFileEx.h>
#include <KqBaseCls/params/Parms.h>

#include <windows.h>
#include <clocale>
#include <random>
#include <string>

using KqFile::CIniFile;
using KqFile::CIniFileEx;

namespace
{
/// The narrow form of a path for the INI classes (ANSI code page 936 here).
std::string Narrow(const std::wstring& path)
{
    return KqFile::ToStdString(CString(path.c_str()));
}

class IniFileTest : public testing::Test
{
protected:
    /// A document read from the given bytes.
    CIniFile Read(const std::string& bytes, bool* result = nullptr)
    {
        folder.Write(L"t.ini", bytes);
        CIniFile ini(Narrow(folder.Path(L"t.ini")));
        const bool read = ini.ReadFile();
        if (result)
            *result = read;
        return ini;
    }
    std::string Written(CIniFile& ini)
    {
        ini.SetPath(Narrow(folder.Path(L"out.ini")));
        EXPECT_TRUE(ini.WriteFile());
        return folder.Read(L"out.ini");
    }

    ScratchFolder folder;
};
} // namespace

TEST_F(IniFileTest, ReadsHeaderSectionEntryAndCommentAndWritesThemBack)
{
    bool read = false;
    CIniFile ini = Read(";top\r\n[s]\r\nk=v\r\n#c\r\n", &read);
    ASSERT_TRUE(read);
    ASSERT_EQ(1u, ini.NumHeaderComments());
    const unsigned first = 0;
    EXPECT_EQ("top", ini.HeaderComment(first));
    ASSERT_EQ(1u, ini.NumKeys());
    EXPECT_EQ("s", ini.KeyName(0));
    EXPECT_EQ("v", ini.GetValueFun("s", "k", "def"));
    EXPECT_EQ(1u, ini.NumKeyComments("s"));
    EXPECT_EQ("c", ini.KeyComment(std::string("s"), first));
    EXPECT_EQ(";top\r\n\r\n[s]\r\nk=v\r\n;c\r\n", Written(ini));
}

TEST_F(IniFileTest, LinesAreClassifiedByTheirFirstMark)
{
    bool read = false;
    CIniFile ini = Read("x=1\n[S]\nk = v\na=b;c\nx[1]=2\nword only\n[abc\ny=3\n[a]b]\n\r\n", &read);
    EXPECT_TRUE(read) << "an entry before any section makes the section with the empty name";
    EXPECT_EQ("1", ini.GetValueFun("", "x", ""));
    EXPECT_EQ(" v", ini.GetValueFun("S", "k ", "")) << "blanks belong to name and value";
    EXPECT_EQ("def", ini.GetValueFun("S", "k", "def"));
    EXPECT_EQ("b;c", ini.GetValueFun("S", "a", ""));
    EXPECT_EQ(-1, ini.FindKey("abc")) << "the unclosed line is ignored";
    EXPECT_EQ(-1, ini.FindKey("[abc"));
    EXPECT_EQ("3", ini.GetValueFun("1", "y", "")) << "x[1]=2 is a section line for 1";
    EXPECT_NE(-1, ini.FindKey("a]b"));
    EXPECT_EQ(4u, ini.NumKeys());
    EXPECT_EQ(0u, ini.NumValues("a]b"));
}

TEST_F(IniFileTest, NamesCompareWithoutCaseUntilCaseSensitive)
{
    CIniFile ini = Read("[S]\r\nKey=1\r\n");
    EXPECT_EQ(0, ini.FindKey("s"));
    EXPECT_EQ(0, ini.FindValue(0, "KEY"));
    ini.CaseSensitive();
    EXPECT_EQ(-1, ini.FindKey("s"));
    EXPECT_EQ(-1, ini.FindValue(0, "key"));
    ini.CaseInsensitive();
    EXPECT_EQ("abc\xD6\xD0", ini.CheckCase("ABC\xD6\xD0"));
}

TEST_F(IniFileTest, SecondBytesOfDoubleByteCharactersAreNeverMarksOrLetters)
{
    // 0x81 0x5D is one character whose second byte reads as "]"; 0x81 0x41 and 0x81 0x61 are two different
    // characters whose second bytes read as "A" and "a".
    CIniFile ini = Read("[\x81\x41]\r\nk=1\r\n[\x81\x61]\r\nk=2\r\n[\x81\x5D\r\nk=3\r\n");
    EXPECT_EQ(2u, ini.NumKeys()) << "the line without its own closing bracket is ignored";
    EXPECT_EQ("3", ini.GetValueFun("\x81\x61", "k", ""));
    EXPECT_EQ("1", ini.GetValueFun("\x81\x41", "k", ""));
    EXPECT_EQ(-1, ini.FindKey("\x81"));
    EXPECT_EQ("\x81\x41", ini.CheckCase("\x81\x41"));
}

TEST_F(IniFileTest, RefusedLinesAndTheNoCheckReader)
{
    const std::string text = "[s]\r\n\tx=1\r\n\r\n\xD6\xD0=2\r\n";
    setlocale(LC_CTYPE, "C");
    folder.Write(L"t.ini", text);
    CIniFileEx checked;
    checked.SetTPath(folder.Path(L"t.ini").c_str());
    EXPECT_TRUE(checked.ReadFile());
    EXPECT_EQ(TRUE, checked.HasInvalidLine());
    CStringArray lines;
    lines.Add(L"kept");
    checked.GetInvalidLine(lines);
    checked.GetInvalidLine(lines);
    ASSERT_EQ(5, lines.GetSize());
    EXPECT_EQ(CString(L"\tx=1"), lines[1]);
    EXPECT_EQ(CString(L"中=2"), lines[2]);
    EXPECT_EQ(0u, checked.NumValues("s"));
    checked.Erase();
    EXPECT_EQ(TRUE, checked.HasInvalidLine()) << "Erase keeps the refused lines";

    CIniFileEx unchecked;
    unchecked.SetTPath(folder.Path(L"t.ini").c_str());
    EXPECT_TRUE(unchecked.ReadFileNoCheck());
    EXPECT_EQ(FALSE, unchecked.HasInvalidLine());
    EXPECT_EQ(CString(L"1"), unchecked.GetValueT(L"s", L"\tx"));
    EXPECT_EQ(CString(L"2"), unchecked.GetValueT(L"s", L"中"));
    EXPECT_EQ(CString(), unchecked.GetValueT(L"s", L"missing"));

    // A zero byte is no mark: the line holding only one is dropped, not taken for a comment.
    folder.Write(L"zero.ini", std::string("[s]\r\n\0abc\r\nk\0=1\r\n", 17));
    CIniFileEx zero;
    zero.SetTPath(folder.Path(L"zero.ini").c_str());
    EXPECT_TRUE(zero.ReadFileNoCheck());
    EXPECT_EQ(0u, zero.NumKeyComments(std::string("s")));
    EXPECT_EQ(1u, zero.NumValues(std::string("s")));
}

TEST_F(IniFileTest, ReadingTwiceAddsToTheDocument)
{
    folder.Write(L"t.ini", ";h\r\n[s]\r\nk=1\r\n;c\r\n");
    CIniFile ini(Narrow(folder.Path(L"t.ini")));
    ASSERT_TRUE(ini.ReadFile());
    ASSERT_TRUE(ini.ReadFile());
    EXPECT_EQ(2u, ini.NumKeys());
    EXPECT_EQ(1u, ini.NumValues(0u));
    EXPECT_EQ(2u, ini.NumKeyComments(0u));
    EXPECT_EQ(0u, ini.NumValues(1u));
    EXPECT_EQ(1u, ini.NumHeaderComments());
    CIniFile copy = ini;
    copy.SetValue(0u, 0u, "changed");
    EXPECT_EQ("1", ini.GetValue(0u, 0u, "")) << "copies are deep";
}

TEST_F(IniFileTest, TypedValuesPassThroughTheirFormats)
{
    CIniFile ini;
    EXPECT_FALSE(ini.SetValue(0u, 0u, "x"));
    EXPECT_TRUE(ini.SetValueF(CString(L"s"), CString(L"f"), 0.5));
    EXPECT_TRUE(ini.SetValueB(CString(L"s"), CString(L"b"), true));
    EXPECT_TRUE(ini.SetValueI(CString(L"s"), CString(L"i"), -42));
    EXPECT_TRUE(ini.SetValue(CString(L"s"), CString(L"t"), CString(L"true")));
    EXPECT_EQ("0.500000", ini.GetValueFun("s", "f"));
    EXPECT_EQ("1", ini.GetValueFun("s", "b"));
    EXPECT_NEAR(0.123457, ini.GetValueF(std::string("s"), std::string("missing"), 0.1234567), 1e-12);
    EXPECT_EQ(1e300, ini.GetValueF(std::string("s"), std::string("missing"), 1e300))
        << "a default whose \"%f\" text is hundreds of digits long comes back whole";
    EXPECT_TRUE(ini.SetValueF(CString(L"s"), CString(L"big"), -1e300));
    EXPECT_EQ(-1e300, ini.GetValueF(CString(L"s"), CString(L"big"), 0.0));
    EXPECT_EQ(-42, ini.GetValueI(CString(L"s"), CString(L"i"), 0));
    EXPECT_FALSE(ini.GetValueB(CString(L"s"), CString(L"t"), true)) << "atoi of the word true is 0";
    EXPECT_TRUE(ini.GetValueB(CString(L"s"), CString(L"missing"), true));
    EXPECT_FALSE(ini.SetValue(CString(L"s"), CString(L"new"), CString(L"1"), false));
    EXPECT_FALSE(ini.SetValue(CString(L"none"), CString(L"new"), CString(L"1"), false));
    EXPECT_EQ(1u, ini.NumKeys());

    int a = 0;
    int b = 0;
    char format[] = "%d,%d";
    ini.SetValueV("s", "pair", format, 3, 4);
    EXPECT_EQ(2u, ini.GetValueV("s", "pair", format, &a, &b));
    EXPECT_EQ(3, a);
    EXPECT_EQ(4, b);
    EXPECT_EQ(0u, ini.GetValueV("s", "missing", format, &a, &b));
}

TEST_F(IniFileTest, FormattedValuesCannotOverflow)
{
    CIniFile ini;
    char format[] = "%s";
    const std::string fits(2047, 'x');
    const std::string tooLong(2048, 'x');
    EXPECT_TRUE(ini.SetValueV("s", "k", format, fits.c_str()));
    EXPECT_EQ(fits, ini.GetValueFun("s", "k"));
    EXPECT_FALSE(ini.SetValueV("s", "k", format, tooLong.c_str()));
    EXPECT_EQ(fits, ini.GetValueFun("s", "k")) << "nothing stored on failure";
}

TEST_F(IniFileTest, DeletionsKeepTheOrderOfWhatRemains)
{
    CIniFile ini = Read("[s]\r\n;c1\r\na=1\r\n;c2\r\nb=2\r\n;c3\r\n");
    EXPECT_TRUE(ini.DeleteValue("s", "a"));
    EXPECT_FALSE(ini.DeleteValue("s", "a"));
    EXPECT_TRUE(ini.DeleteKeyComment("s", 1u));
    EXPECT_FALSE(ini.DeleteKeyComment("s", 5u));
    EXPECT_EQ("[s]\r\n;c1\r\nb=2\r\n;c3\r\n", Written(ini));
    EXPECT_TRUE(ini.DeleteKeyComments("s"));
    EXPECT_EQ("[s]\r\nb=2\r\n", Written(ini));
    EXPECT_TRUE(ini.DeleteKey("S"));
    EXPECT_FALSE(ini.DeleteKey("s"));
    EXPECT_EQ("", Written(ini));
}

TEST_F(IniFileTest, ADeletedEntryTakesOnlyItsOwnLineOut)
{
    struct Case
    {
        const char* file;
        const char* deleted;
        const char* written;
    };
    // An entry before a comment, the last of two entries after a comment, and one between comments.
    const Case cases[] = {
        {"[s]\r\na=1\r\n;c\r\nb=2\r\n", "a", "[s]\r\n;c\r\nb=2\r\n"},
        {"[s]\r\n;c\r\na=1\r\nb=2\r\n", "b", "[s]\r\n;c\r\na=1\r\n"},
        {"[s]\r\n;c1\r\na=1\r\n;c2\r\nb=2\r\n;c3\r\nd=4\r\n", "b",
         "[s]\r\n;c1\r\na=1\r\n;c2\r\n;c3\r\nd=4\r\n"},
    };
    for (const Case& c : cases)
    {
        CIniFile ini = Read(c.file);
        EXPECT_TRUE(ini.DeleteValue("s", c.deleted)) << c.file;
        EXPECT_EQ(c.written, Written(ini)) << c.file;
    }
}

TEST_F(IniFileTest, MissingFilesAndUnwritablePathsFail)
{
    CIniFile missing(Narrow(folder.Path(L"none.ini")));
    EXPECT_FALSE(missing.ReadFile());
    CIniFile ini(Narrow(folder.Path(L"no-such-folder\\out.ini")));
    ini.SetValue(CString(L"s"), CString(L"k"), CString(L"v"));
    EXPECT_FALSE(ini.WriteFile());
    CreateDirectoryW(folder.Path(L"folder.ini").c_str(), nullptr);
    ini.SetPath(Narrow(folder.Path(L"folder.ini")));
    EXPECT_FALSE(ini.WriteFile()) << "a folder is no file to write";
}

TEST_F(IniFileTest, ChineseFileNamesAndText)
{
    CIniFile ini(Narrow(folder.Path(L"配置.ini")));
    ini.SetValue(CString(L"构件"), CString(L"名称"), CString(L"梁"));
    ASSERT_TRUE(ini.WriteFile());
    EXPECT_EQ("[\xB9\xB9\xBC\xFE]\r\n\xC3\xFB\xB3\xC6=\xC1\xBA\r\n", folder.Read(L"配置.ini"));
    CIniFileEx back;
    back.SetTPath(folder.Path(L"配置.ini").c_str());
    ASSERT_TRUE(back.ReadFileNoCheck());
    EXPECT_EQ(CString(L"梁"), back.GetValueT(L"构件", L"名称"));
}

TEST_F(IniFileTest, SectionNamesAndParameterExport)
{
    CIniFileEx ini;
    CStringArray names;
    names.Add(L"old");
    EXPECT_EQ(0u, ini.GetSegName(names));
    EXPECT_EQ(0, names.GetSize());

    CParms parms;
    parms.Add(CParm(L"keep", L"1", L""));
    ini.GetKeyValue(L"s", parms);
    EXPECT_EQ(1, parms.GetCount()) << "an empty document leaves the list alone";

    ini.SetValue(CString(L"s"), CString(L"b"), CString(L"2"));
    ini.SetValue(CString(L"s"), CString(L"a"), CString(L"1"));
    ini.GetKeyValue(L"missing", parms);
    EXPECT_EQ(1, parms.GetCount());
    ini.GetKeyValue(L"S", parms);
    CArray<CParm*, CParm*&> sorted;
    parms.GetParmsSorted(sorted);
    ASSERT_EQ(2, sorted.GetSize());
    EXPECT_EQ(CString(L"b"), sorted[0]->GetParmName());
    EXPECT_EQ(CString(L"a"), sorted[1]->GetParmName());
    EXPECT_EQ(CParm::PT_Text, sorted[1]->GetType());
    EXPECT_EQ(CString(), sorted[1]->GetDes());
    EXPECT_EQ(1u, ini.GetSegName(names));
    EXPECT_EQ(CString(L"s"), names[0]);
}

TEST_F(IniFileTest, SeededMutationsOfIniTextNeverBreakTheReader)
{
    const std::string seed = ";head\r\n[sec]\r\nname=value\r\n#note\r\n[\xD6\xD0\xCE\xC4]\r\nk=\xB9\xFA\r\n";
    const char alphabet[] = "[]=;#\r\n\t abcAZ\x81\xD6\xFE\x5D\x5B\x01";
    std::mt19937 random(1229);
    for (int round = 0; round < 1000; ++round)
    {
        std::string text = seed;
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int e = 0; e < edits; ++e)
        {
            const size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % (sizeof alphabet - 1)];
            if (random() % 2 || at == text.size())
                text.insert(at, 1, c);
            else
                text[at] = c;
        }
        CIniFile ini = Read(text);
        const std::string once = Written(ini);
        CIniFile again = Read(once);
        ASSERT_EQ(ini.NumKeys(), again.NumKeys()) << round;
        for (unsigned k = 0; k < ini.NumKeys(); ++k)
        {
            ASSERT_EQ(ini.KeyName(k), again.KeyName(k)) << round;
            ASSERT_LE(again.NumValues(k), ini.NumValues(k)) << round;
        }
    }
}
