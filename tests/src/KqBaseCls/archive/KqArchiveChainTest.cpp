// The archive's chain of nodes, its cursor, seeking and the hand-over of buffers.
#include "KqArchiveTestSupport.h"

#include <functional>
#include <numeric>

namespace
{

Bytes Sequence(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    return bytes;
}

std::vector<int> UsedSizes(const CKqArchiveBase& archive)
{
    std::vector<int> sizes;
    for (auto* node = archive.GetArchiveRootNode(); node; node = node->GetNextStringNode())
        sizes.push_back(node->GetUseSize());
    return sizes;
}

/// The bytes that the chain holds, node by node: the first used-size bytes of each.
Bytes ChainBytes(const CKqArchiveBase::CArchiveNode* node)
{
    Bytes bytes;
    for (; node; node = node->GetNextStringNode())
        bytes.insert(bytes.end(), node->GetBuffer(), node->GetBuffer() + node->GetUseSize());
    return bytes;
}

bool InChain(const CKqArchiveBase& archive, const CKqArchiveBase::CArchiveNode* wanted)
{
    for (auto* node = archive.GetArchiveRootNode(); node; node = node->GetNextStringNode())
        if (node == wanted)
            return true;
    return false;
}

CKqArchiveBase::CArchiveNode* NodeAt(CKqArchiveBase& archive, int index)
{
    auto* node = const_cast<CKqArchiveBase::CArchiveNode*>(archive.GetArchiveRootNode());
    while (node && index-- > 0)
        node = node->GetNextStringNode();
    return node;
}

/// Frees nodes that a caller took over from an archive, as their new owner must.
void FreeNodes(CKqArchiveBase::CArchiveNode* first)
{
    if (!first)
        return;
    CKQMemoryManager::Instance()->RemoveMemoryInfo(first, kTestTag, __LINE__);
    delete first;
}

} // namespace

using ArchiveChain = ArchiveTest;

TEST_F(ArchiveChain, GrowsByWholeNodesAndKeepsTheBytesInOrder)
{
    CKqArchiveBase archive;
    EXPECT_EQ(1024, archive.GetNodeSize());
    EXPECT_EQ(0, archive.GetDataLen());
    EXPECT_EQ(nullptr, archive.GetData());
    const Bytes first = Sequence(1000), second = Sequence(100);
    Write(archive, first);
    Write(archive, second);
    EXPECT_EQ((std::vector<int>{1024, 76}), UsedSizes(archive));
    EXPECT_EQ(1100, archive.GetDataLen());
    EXPECT_EQ(Concat({first, second}), DataOf(archive));

    CKqArchiveBase small(16);
    Write(small, Sequence(40));
    EXPECT_EQ((std::vector<int>{16, 16, 8}), UsedSizes(small));
    small.Release();
    EXPECT_EQ(1024, small.GetNodeSize());
    EXPECT_EQ(nullptr, small.GetArchiveRootNode());
    EXPECT_EQ(0, small.GetDataLen());
    Write(small, Sequence(3));
    EXPECT_EQ(Sequence(3), DataOf(small)) << "a released archive is usable again";
}

TEST_F(ArchiveChain, ReadsCrossNodesAndAreBoundedByTheLastNodesCapacity)
{
    CKqArchiveBase archive(10);
    const Bytes data = Sequence(25);
    Write(archive, data);
    archive.SeekToStart();
    Bytes back(25);
    ASSERT_TRUE(archive.ReadData(back.data(), 25));
    EXPECT_EQ(data, back);
    EXPECT_TRUE(archive.IsEnd());

    // Bytes between the end of the data and the end of the last node read as zeros.
    CKqArchiveBase fresh;
    const int value = 0x01020304;
    fresh.AddData(value);
    fresh.SeekToStart();
    unsigned char eight[8] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    ASSERT_TRUE(fresh.ReadData(eight, 8));
    EXPECT_EQ((Bytes{4, 3, 2, 1, 0, 0, 0, 0}), Bytes(eight, eight + 8));
    unsigned char rest[2000];
    EXPECT_FALSE(fresh.ReadData(rest, sizeof rest)) << "past the last node";

    // An adopted buffer's node holds exactly the buffer.
    CKqArchiveBase adopted;
    unsigned char* buffer = RecordedCopy({4, 3, 2, 1});
    adopted.Attach(buffer, 4);
    EXPECT_EQ(nullptr, buffer);
    EXPECT_FALSE(adopted.ReadData(eight, 8));

    CKqArchiveBase empty;
    EXPECT_FALSE(empty.ReadData(eight, 1));
}

TEST_F(ArchiveChain, SeeksByDataPositionAndWritesStillAppend)
{
    CKqArchiveBase archive;
    Write(archive, Sequence(2048));
    archive.SeekTo(1024);
    EXPECT_EQ(1024, archive.GetCurPos());
    CKqArchiveBase::CArchiveNode* node = nullptr;
    unsigned offset = 99;
    archive.GetSeekPos(node, offset);
    EXPECT_EQ(archive.GetArchiveRootNode()->GetNextStringNode(), node);
    EXPECT_EQ(0u, offset) << "a position at a node boundary lands at the start of the next node";
    EXPECT_FALSE(archive.IsEnd());

    archive.SeekTo(5000);
    EXPECT_TRUE(archive.IsEnd());
    EXPECT_EQ(2048, archive.GetCurPos());

    archive.SeekTo(10);
    archive.SeekStep(1020);
    EXPECT_EQ(1030, archive.GetCurPos());
    unsigned char byte = 0;
    ASSERT_TRUE(archive.ReadData(&byte, 1));
    EXPECT_EQ(Sequence(2048)[1030], byte);

    archive.SeekTo(100);
    Write(archive, {0xEE});
    EXPECT_EQ(2049, archive.GetDataLen());
    EXPECT_EQ(0xEE, DataOf(archive).back()) << "a write after a seek lands at the end";
    EXPECT_TRUE(archive.IsEnd());

    // A step past the end stops at the end of the data.
    archive.SeekTo(2000);
    archive.SeekStep(0xFFFFFFFFu);
    EXPECT_TRUE(archive.IsEnd());
    EXPECT_EQ(2049, archive.GetCurPos());

    // A node of another archive is not a cursor of this one.
    CKqArchiveBase other;
    Write(other, Sequence(10));
    archive.SeekTo(const_cast<CKqArchiveBase::CArchiveNode*>(other.GetArchiveRootNode()), 3);
    EXPECT_EQ(2049, archive.GetCurPos());
}

TEST_F(ArchiveChain, AdoptsBuffersAndGivesThemBack)
{
    const Bytes content = Sequence(64);
    {
        CKqArchiveBase archive;
        unsigned char* buffer = RecordedCopy(content);
        unsigned char* const original = buffer;
        archive.Attach(buffer, 64);
        EXPECT_EQ(64, archive.GetNodeSize());
        EXPECT_EQ(content, DataOf(archive));
        archive.Detach();
        EXPECT_EQ(0, archive.GetDataLen());
        EXPECT_TRUE(CKQMemoryManager::Instance()->IsRegistered(original)) << "Detach must not free it";
        EXPECT_EQ(content, Bytes(original, original + 64));
        FreeBlock(original);
    }
    {
        unsigned char* original = nullptr;
        {
            CKqArchiveBase archive;
            unsigned char* buffer = RecordedCopy(content);
            original = buffer;
            archive.Attach(buffer, 64);
        }
        EXPECT_FALSE(CKQMemoryManager::Instance()->IsRegistered(original)) << "destruction frees it";
    }
    {
        // An archive that grew past its adopted buffer still gives the buffer back.
        CKqArchiveBase archive;
        unsigned char* buffer = RecordedCopy(content);
        unsigned char* const original = buffer;
        archive.Attach(buffer, 64);
        Write(archive, Sequence(100));
        EXPECT_EQ(164, archive.GetDataLen());
        EXPECT_EQ(Concat({content, Sequence(100)}), DataOf(archive));
        archive.Detach();
        EXPECT_TRUE(CKQMemoryManager::Instance()->IsRegistered(original));
        FreeBlock(original);
    }
}

TEST_F(ArchiveChain, TakesOverAnotherArchivesChain)
{
    CKqArchiveBase source(8), target;
    Write(source, Sequence(20));
    Write(target, Sequence(5));
    target.Attach(source);
    EXPECT_EQ(nullptr, source.GetArchiveRootNode());
    EXPECT_EQ(0, source.GetDataLen());
    EXPECT_EQ(8, target.GetNodeSize());
    EXPECT_EQ(0, target.GetCurPos());
    unsigned char first = 0;
    ASSERT_TRUE(target.ReadData(&first, 1));
    EXPECT_EQ(Sequence(1)[0], first);
    Write(target, {0x55});
    EXPECT_EQ(Concat({Sequence(20), {0x55}}), DataOf(target)) << "the nodes now belong to the target";

    target.Attach(target);
    EXPECT_EQ(21, target.GetDataLen()) << "attaching an archive to itself keeps its data";
}

TEST_F(ArchiveChain, NodeSizeZeroStillGrows)
{
    CKqArchiveBase zero(0);
    Write(zero, Sequence(3000));
    EXPECT_EQ(Sequence(3000), DataOf(zero));

    CKqArchiveBase emptied;
    unsigned char* buffer = RecordedCopy({});
    emptied.Attach(buffer, 0);
    EXPECT_EQ(0, emptied.GetNodeSize());
    Write(emptied, Sequence(10));
    EXPECT_EQ(Sequence(10), DataOf(emptied));
    emptied.SeekToStart();
    Bytes back(10);
    ASSERT_TRUE(emptied.ReadData(back.data(), 10));
    EXPECT_EQ(Sequence(10), back);
}

TEST_F(ArchiveChain, LongChainsAreWalkedWithoutRecursion)
{
    // A node a byte: recursion over this chain would overflow the stack.
    constexpr std::size_t kNodes = 300000;
    CKqArchiveBase archive(1);
    const Bytes data = Sequence(kNodes);
    Write(archive, data);
    archive.SeekTo(kNodes / 2);
    EXPECT_EQ(static_cast<int>(kNodes / 2), archive.GetCurPos());
    archive.SeekToStart();
    Bytes back(kNodes);
    ASSERT_TRUE(archive.ReadData(back.data(), static_cast<unsigned>(kNodes)));
    EXPECT_EQ(data, back);
    archive.SeekToStart();
    archive.SeekStep(static_cast<unsigned>(kNodes - 1));
    EXPECT_EQ(static_cast<int>(kNodes - 1), archive.GetCurPos());

    CKqArchiveBase other;
    other.Attach(archive);
    EXPECT_EQ(static_cast<int>(kNodes), other.GetDataLen());
}

TEST_F(ArchiveChain, RegistersItsNodesAndBuffersUnderItsSourceTag)
{
    CKqArchiveBase archive(8);
    Write(archive, Sequence(20));
    std::size_t tagged = 0;
    for (const KQMemoryBlock& block : CKQMemoryManager::Instance()->GetLiveBlocks())
        if (block.source == ".\\KqBaseCls\\KqArchiveBase")
            ++tagged;
    EXPECT_EQ(6u, tagged) << "three nodes and their three buffers";
    archive.Release();
    for (const KQMemoryBlock& block : CKQMemoryManager::Instance()->GetLiveBlocks())
        EXPECT_NE(".\\KqBaseCls\\KqArchiveBase", block.source);
}

TEST_F(ArchiveChain, NodesRefuseToAdoptOrGiveBackWhileOthersFollow)
{
    CKqArchiveBase archive(4);
    Write(archive, Sequence(6));
    auto* root = const_cast<CKqArchiveBase::CArchiveNode*>(archive.GetArchiveRootNode());
    unsigned char* buffer = RecordedCopy({9, 9});
    EXPECT_FALSE(root->Attach(buffer, 2));
    EXPECT_FALSE(root->Detach());
    EXPECT_EQ(Sequence(6), DataOf(archive)) << "nothing changed";
    FreeBlock(buffer);

    // The last node adopts, and gives back only what it adopted.
    CKqArchiveBase::CArchiveNode* last = root->GetNextStringNode();
    EXPECT_FALSE(last->Detach()) << "its own buffer is not a caller's";
    unsigned char* adopted = RecordedCopy({7, 7, 7});
    EXPECT_TRUE(last->Attach(adopted, 3));
    const Bytes written = Sequence(6);
    EXPECT_EQ(Concat({Bytes(written.begin(), written.begin() + 4), {7, 7, 7}}), DataOf(archive));
    EXPECT_TRUE(last->Detach());
    EXPECT_EQ(0, last->GetUseSize());
    FreeBlock(adopted);
}

TEST_F(ArchiveChain, NodeLevelChangesLeaveLengthDataAndNextWriteWithTheChain)
{
    using Node = CKqArchiveBase::CArchiveNode;
    struct Case
    {
        const char* name;
        // Changes the archive's chain; returns the nodes that the caller took over, if any.
        std::function<Node*(CKqArchiveBase&)> change;
    };
    const Case cases[] = {
        {"cut after the node at the cursor",
         [](CKqArchiveBase& archive)
         {
             archive.SeekToStart();
             Node* node = nullptr;
             unsigned offset = 0;
             archive.GetSeekPos(node, offset);
             Node* rest = node->GetNextStringNode();
             node->ClearNextStringNode();
             return rest;
         }},
        {"cut before the node at the cursor",
         [](CKqArchiveBase& archive)
         {
             Node* rest = NodeAt(archive, 2);
             NodeAt(archive, 1)->ClearNextStringNode();
             return rest;
         }},
        {"cut before a node that the cursor is then set to",
         [](CKqArchiveBase& archive)
         {
             Node* rest = NodeAt(archive, 1);
             NodeAt(archive, 0)->ClearNextStringNode();
             archive.SeekTo(rest, 1);
             return rest;
         }},
        {"cut at the last node",
         [](CKqArchiveBase& archive)
         {
             NodeAt(archive, 2)->ClearNextStringNode();
             return static_cast<Node*>(nullptr);
         }},
        {"a middle node shortened",
         [](CKqArchiveBase& archive)
         {
             NodeAt(archive, 1)->SetUseSize(1);
             return static_cast<Node*>(nullptr);
         }},
        {"the last node lengthened to its capacity",
         [](CKqArchiveBase& archive)
         {
             NodeAt(archive, 2)->SetUseSize(4);
             return static_cast<Node*>(nullptr);
         }},
        {"the last node emptied with the cursor in it",
         [](CKqArchiveBase& archive)
         {
             NodeAt(archive, 2)->SetUseSize(0);
             return static_cast<Node*>(nullptr);
         }},
        {"the last node adopts a smaller buffer with the cursor beyond it",
         [](CKqArchiveBase& archive)
         {
             archive.SeekTo(10u);
             EXPECT_TRUE(NodeAt(archive, 2)->Attach(RecordedCopy({7}), 1));
             Node* cursor = nullptr;
             unsigned offset = 0;
             archive.GetSeekPos(cursor, offset);
             EXPECT_EQ(NodeAt(archive, 2), cursor);
             EXPECT_EQ(1u, offset) << "within the one byte adopted";
             return static_cast<Node*>(nullptr);
         }},
        {"the last node adopts and gives back",
         [](CKqArchiveBase& archive)
         {
             unsigned char* adopted = RecordedCopy({7, 7, 7});
             EXPECT_TRUE(NodeAt(archive, 2)->Attach(adopted, 3));
             EXPECT_TRUE(NodeAt(archive, 2)->Detach());
             FreeBlock(adopted);
             return static_cast<Node*>(nullptr);
         }},
        {"the cursor set to a node of the archive that no chain holds",
         [](CKqArchiveBase& archive)
         {
             Node* loose =
                 CKQMemoryManager::Instance()->AddMemoryInfo(new Node(&archive, true), kTestTag, __LINE__);
             archive.SeekTo(loose, 2);
             return loose;
         }},
    };
    const Bytes tail = {0xA1, 0xA2, 0xA3};
    for (const Case& c : cases)
    {
        CKqArchiveBase archive(4);
        Write(archive, Sequence(10));
        Node* taken = c.change(archive);
        const Bytes takenBefore = ChainBytes(taken);

        const Bytes held = ChainBytes(archive.GetArchiveRootNode());
        EXPECT_EQ(static_cast<int>(held.size()), archive.GetDataLen()) << c.name;
        EXPECT_EQ(held, DataOf(archive)) << c.name;
        Node* cursor = nullptr;
        unsigned offset = 0;
        archive.GetSeekPos(cursor, offset);
        EXPECT_TRUE(!cursor || InChain(archive, cursor)) << c.name;
        EXPECT_LE(offset, 4u) << c.name;

        Write(archive, tail);
        EXPECT_EQ(Concat({held, tail}), DataOf(archive)) << c.name;
        EXPECT_EQ(static_cast<int>(held.size() + tail.size()), archive.GetDataLen()) << c.name;
        EXPECT_TRUE(archive.IsEnd()) << c.name;
        EXPECT_EQ(takenBefore, ChainBytes(taken)) << c.name << ": the nodes taken over stay as they were";

        // The caller's nodes go, and the archive goes on without them.
        FreeNodes(taken);
        Write(archive, tail);
        EXPECT_EQ(Concat({held, tail, tail}), DataOf(archive)) << c.name;
        archive.SeekToStart();
        Bytes first(held.empty() ? 1 : std::min<std::size_t>(held.size(), 4));
        EXPECT_TRUE(archive.ReadData(first.data(), static_cast<unsigned>(first.size()))) << c.name;
    }
}
