// The growable C-heap builder: growth by step, the zero tail, emptying, and the mended edge cases.
#include <gtest/gtest.h>

#include <KqBaseCls/text/StringBuilder.h>

#include <climits>
#include <cstring>
#include <string>

TEST(StringBuilder, GrowsByItsStepAndKeepsZerosBehindTheText)
{
    CStringBuilder builder;
    EXPECT_EQ(nullptr, builder.GetString());
    CString text = L"held";
    builder.GetString(text);
    EXPECT_EQ(CString(), text);

    builder.Append(L"ab", 4096);
    EXPECT_EQ(2, builder.GetLength());
    const wchar_t expected[] = {L'a', L'b', 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(expected, builder.GetString(), sizeof expected));
    builder.AppendLine(L"x", 4096);
    builder.GetString(text);
    EXPECT_EQ(CString(L"abx\r\n"), text);
    builder.Append(L'!');
    builder.Append(nullptr, 4096);
    builder.Append(L"", 4096);
    EXPECT_EQ(6, builder.GetLength());

    builder.Empty(0);
    EXPECT_EQ(0, builder.GetLength());
    ASSERT_NE(nullptr, builder.GetString()) << "the buffer is kept";
    EXPECT_EQ(L'\0', builder.GetString()[0]);
    builder.Empty(1);
    EXPECT_EQ(nullptr, builder.GetString());
}

TEST(StringBuilder, CapacityFollowsTheStepRule)
{
    // Three characters (6 bytes) with step 10: 10 bytes leave no 4 spare bytes beyond 6, 20 do. Observed
    // through the zero tail: every byte up to the capacity is zero.
    CStringBuilder builder;
    builder.Append(L"abc", 10);
    const wchar_t* before = builder.GetString();
    builder.Append(L"d", 10); // 8 + 4 < 20: no growth
    EXPECT_EQ(before, builder.GetString());
    builder.SetAutoIncrease(1000);
    builder.Append(L"efghij", 2); // the auto-increase overrides the step
    CString text;
    builder.GetString(text);
    EXPECT_EQ(CString(L"abcdefghij"), text);
}

TEST(StringBuilder, NonPositiveStepsAndItsOwnTextAreSafe)
{
    for (int step : {0, -8})
    {
        CStringBuilder builder;
        for (int i = 0; i < 100; ++i)
            builder.Append(L"xy", step);
        EXPECT_EQ(200, builder.GetLength()) << step;
    }
    CStringBuilder builder;
    builder.Append(L"abc", 8);
    for (int i = 0; i < 6; ++i)
        builder.Append(builder.GetString(), 8); // the buffer moves while its own text is copied
    CString text;
    builder.GetString(text);
    EXPECT_EQ(3 * 64, text.GetLength());
    EXPECT_EQ(CString(L"abcabcabc"), text.Left(9));
    EXPECT_EQ(CString(L"abcabc"), text.Right(6));
}

TEST(StringBuilder, GrowthBeyondItsRangeFailsAndKeepsTheText)
{
    CStringBuilder builder;
    builder.Append(L"abc", 10);
    bool raised = false;
    try
    {
        builder.Append(L"0123456789", INT_MAX); // one step past the largest buffer
    }
    catch (CMemoryException* error)
    {
        raised = true;
        error->Delete();
    }
    EXPECT_TRUE(raised);
    CString text;
    builder.GetString(text);
    EXPECT_EQ(CString(L"abc"), text);
    builder.Append(L"d", 10);
    builder.GetString(text);
    EXPECT_EQ(CString(L"abcd"), text);
}
