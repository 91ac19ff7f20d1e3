// The two builders for long texts: chunks, self-appending, registration and their two file encodings.
#include <gtest/gtest.h>

#include "ScratchFolder.h"

#include <KqBaseCls/text/LargeStringBuilder.h>
#include <KQMemoryManager.h>

#include <string>

TEST(LargeStringBuilderBak, ChunksFillInOrder)
{
    CLarge_StringBuilder_Bak builder(4);
    EXPECT_EQ(4, builder.GetNodeSize());
    EXPECT_EQ(nullptr, builder.GetStringNode());
    // The old content shows that reading an empty builder overwrites the target instead of leaving
    // it as it was.
    CString text = L"held";
    builder.GetString(text);
    EXPECT_EQ(CString(), text);

    // Ten characters in chunks of four fill two chunks and leave two characters in a third.
    builder.Append(L"0123456789");
    const CLarge_StringBuilder_Bak::CStringNode* node = builder.GetStringNode();
    int counts[3] = {};
    for (int i = 0; i < 3; ++i, node = node->m_pNext)
    {
        ASSERT_NE(nullptr, node);
        counts[i] = node->m_nCharCount;
        EXPECT_EQ(&builder, node->m_pBuilder);
    }
    // The walk took three steps, so a null here proves that no empty fourth chunk was linked.
    EXPECT_EQ(nullptr, node);
    EXPECT_EQ(4, counts[0]);
    EXPECT_EQ(4, counts[1]);
    EXPECT_EQ(2, counts[2]);
    builder.GetString(text);
    EXPECT_EQ(CString(L"0123456789"), text);
    EXPECT_EQ(10, builder.GetLength());

    wchar_t raw[] = L"ab";
    // The count is in characters, not bytes: 2 stands for the four bytes of "ab".
    builder.Append(reinterpret_cast<unsigned char*>(raw), 2);
    builder.AppendLine(L"c");
    builder.GetString(text);
    EXPECT_EQ(CString(L"0123456789abc\r\n"), text);
    EXPECT_EQ(4096, CLarge_StringBuilder_Bak().GetNodeSize());
    EXPECT_EQ(4096, CLarge_StringBuilder_Bak(0).GetNodeSize()) << "a chunk must hold something";
}

TEST(LargeStringBuilderBak, AppendsOtherBuildersAndItself)
{
    CLarge_StringBuilder_Bak builder(3);
    builder.Append(L"abcd");
    CLarge_StringBuilder_Bak other(5);
    other.Append(L"xyz");
    builder.Append(&other);
    // The builder is both source and target, so the copy has to end at the seven characters held
    // when the call began, giving fourteen. Following the chain while it grows would not end.
    builder.Append(&builder);
    builder.Append(static_cast<CLarge_StringBuilder_Bak*>(nullptr));
    CString text;
    builder.GetString(text);
    EXPECT_EQ(CString(L"abcdxyzabcdxyz"), text);
}

TEST(LargeStringBuilderBak, ChunksAreRegisteredUntilEmptied)
{
    CKQMemoryManager* manager = CKQMemoryManager::Instance();
    const size_t before = manager->GetLiveCount();
    {
        CLarge_StringBuilder_Bak builder(1);
        for (int i = 0; i < 20000; ++i)
            builder.Append(L"x"); // a long chain, deleted without deep recursion
        // With one character to a chunk, 20000 appends make 20000 chunks of two registered blocks
        // each, 40000 in all.
        EXPECT_EQ(before + 2 * 20000, manager->GetLiveCount()) << "each chunk and its characters";
        builder.Empty();
        EXPECT_EQ(before, manager->GetLiveCount());
        // Refilling after Empty leaves the destructor something to release, which the last count
        // checks.
        builder.Append(L"again");
    }
    EXPECT_EQ(before, manager->GetLiveCount());
}

TEST(LargeStringBuilders, FilesDifferInEncoding)
{
    ScratchFolder folder;
    CLarge_StringBuilder_Bak chunks;
    chunks.Append(L"ab");
    EXPECT_EQ(TRUE, chunks.Print2File(folder.Path(L"bak.txt").c_str()));
    // The file is UTF-16 little-endian with a byte order mark: two bytes, then two for each
    // letter. The length 6 is given because the text contains zero bytes. The literal is split
    // because "a" would otherwise be read as another hex digit of \xFE.
    EXPECT_EQ(std::string("\xFF\xFE"
                          "a\0b\0",
                          6),
              folder.Read(L"bak.txt"));
    EXPECT_EQ(FALSE, chunks.Print2File(folder.Path(L"no-such-folder\\x.txt").c_str()));

    CLarge_StringBuilder plain;
    plain.Append(L"梁");
    plain.AppendLine(L"a");
    plain.Append(nullptr);
    EXPECT_EQ(4, plain.GetLength());
    EXPECT_EQ(1, plain.Print2File(folder.Path(L"plain.txt").c_str()));
    // This builder writes code page 936 without a mark: C1 BA is the one Chinese character.
    EXPECT_EQ("\xC1\xBA"
              "a\r\n",
              folder.Read(L"plain.txt"));
    EXPECT_EQ(0, plain.Print2File(folder.Path(L"no-such-folder\\x.txt").c_str())) << "the save's result";
    CString text;
    plain.GetString(text);
    EXPECT_EQ(CString(L"梁a\r\n"), text);
    plain.Empty();
    EXPECT_EQ(0, plain.GetLength());
}
