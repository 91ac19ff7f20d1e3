// The inter-process messages: their bytes on the wire, reading them back, cut and foreign blocks.
#include <ProcessComm/ProcessCommStruct.h>
#include <KqBaseCls/archive/KqArchiveBase.h>
#include <KQMemoryManager.h>

#include "../KqBaseCls/archive/KqArchiveTestSupport.h"
#include "CopyDataSink.h"

#include <NoNewBlocks.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{
using Type = CMessageBobyBase::MessageType;

const char kStructTag[] = ".\\ProcessComm\\ProcessCommStruct";

// "中文" in code page 936, from the code page's table: 中 D6D0, 文 CEC4.
const Bytes kZhongWenGbk = {0xD6, 0xD0, 0xCE, 0xC4};

Bytes Serialize(const CMessageBobyInfo& message)
{
    CKqArchiveBase archive;
    EXPECT_TRUE(message.SerializeTo(archive));
    return DataOf(archive);
}

/// Hands a copy of `bytes` to an archive as its whole data, the way a received block is read.
void AdoptCopy(CKqArchiveBase& archive, const Bytes& bytes)
{
    unsigned char* copy = RecordedCopy(bytes);
    archive.Attach(copy, static_cast<unsigned>(bytes.size()));
}

std::size_t LiveStructBlocks()
{
    std::size_t count = 0;
    for (const KQMemoryBlock& block : CKQMemoryManager::Instance()->GetLiveBlocks())
        count += block.source == kStructTag;
    return count;
}

template <class Body> Body& BodyOf(CMessageBobyInfo& message)
{
    return *static_cast<Body*>(message.GetMessageBody());
}

class ProcessCommStruct : public testing::Test
{
protected:
    CExpectNoNewBlocks m_noLeaks;
};
} // namespace

TEST_F(ProcessCommStruct, MessagesHaveTheirWireBytes)
{
    CMessageBobyInfo result;
    ASSERT_TRUE(result.SetMessageType(CMessageBobyBase::MessageType_WorkResult));
    BodyOf<CMessageBoby_WorkResult>(result).SetResult(7);
    BodyOf<CMessageBoby_WorkResult>(result).SetSResult(L"OK");
    result.SetWorkId(3);
    EXPECT_EQ((Bytes{3, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0, 0x4F, 0x4B}), Serialize(result));

    CMessageBobyInfo change;
    ASSERT_TRUE(change.SetMessageType(CMessageBobyBase::MessageType_WorkIdChange));
    change.SetWorkId(0x01020304);
    EXPECT_EQ((Bytes{4, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0, 0}), Serialize(change));

    // Texts travel in the ANSI code page.
    CMessageBobyInfo work;
    ASSERT_TRUE(work.SetMessageType(CMessageBobyBase::MessageType_DoWork));
    BodyOf<CMessageBoby_DoWork>(work).SetWorkCommand(L"中文");
    Bytes expected{5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    PutText(expected, kZhongWenGbk);
    EXPECT_EQ(expected, Serialize(work)) << "an unstamped message carries the work identifier -1";

    // The window handle travels as its 32 significant bits, sign-extended again on the way in.
    CMessageBobyInfo hand;
    ASSERT_TRUE(hand.SetMessageType(CMessageBobyBase::MessageType_ShakeHand));
    const HWND wideHandle = static_cast<HWND>(LongToHandle(-16));
    BodyOf<CMessageBoby_ShakeHand>(hand).SetProcessId(0x1234);
    BodyOf<CMessageBoby_ShakeHand>(hand).SetHWnd(wideHandle);
    hand.SetWorkId(2);
    const Bytes handBytes = Serialize(hand);
    EXPECT_EQ((Bytes{1, 0, 0, 0, 2, 0, 0, 0, 0x34, 0x12, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF}), handBytes);
    CKqArchiveBase archive;
    AdoptCopy(archive, handBytes);
    CMessageBobyInfo back;
    ASSERT_TRUE(back.SerializeFrom(archive));
    EXPECT_EQ(wideHandle, BodyOf<CMessageBoby_ShakeHand>(back).GetHWnd());
}

TEST_F(ProcessCommStruct, EveryTypeReadsBackWhatWasWritten)
{
    const CString text = L"第3层 墙体：完成 100%";
    for (int type = 1; type <= 5; ++type)
    {
        SCOPED_TRACE(type);
        CMessageBobyInfo message;
        ASSERT_TRUE(message.SetMessageType(static_cast<Type>(type)));
        CMessageBobyBase* body = message.GetMessageBody();
        switch (type)
        {
        case 1:
            static_cast<CMessageBoby_ShakeHand*>(body)->SetProcessId(4021);
            static_cast<CMessageBoby_ShakeHand*>(body)->SetHWnd(reinterpret_cast<HWND>(1312));
            break;
        case 2:
            static_cast<CMessageBoby_Process*>(body)->SetPos(55);
            static_cast<CMessageBoby_Process*>(body)->SetPosInfo(text);
            break;
        case 3:
            static_cast<CMessageBoby_WorkResult*>(body)->SetResult(-8);
            static_cast<CMessageBoby_WorkResult*>(body)->SetSResult(text);
            break;
        case 4:
            static_cast<CMessageBoby_WorkIdChange*>(body)->SetIniPath(text);
            break;
        case 5:
            static_cast<CMessageBoby_DoWork*>(body)->SetWorkCommand(text);
            break;
        }
        message.SetWorkId(99);

        CKqArchiveBase archive;
        AdoptCopy(archive, Serialize(message));
        CMessageBobyInfo back;
        ASSERT_TRUE(back.SerializeFrom(archive));
        CMessageBobyBase* got = back.GetMessageBody();
        ASSERT_NE(nullptr, got);
        EXPECT_EQ(type, got->GetMessageType());
        EXPECT_EQ(99, got->GetSimWorkId());
        switch (type)
        {
        case 1:
            EXPECT_EQ(4021, static_cast<CMessageBoby_ShakeHand*>(got)->GetProcessId());
            EXPECT_EQ(reinterpret_cast<HWND>(1312), static_cast<CMessageBoby_ShakeHand*>(got)->GetHWnd());
            break;
        case 2:
            EXPECT_EQ(55, static_cast<CMessageBoby_Process*>(got)->GetPos());
            EXPECT_EQ(text, static_cast<CMessageBoby_Process*>(got)->GetPosInfo());
            break;
        case 3:
            EXPECT_EQ(-8, static_cast<CMessageBoby_WorkResult*>(got)->GetResult());
            EXPECT_EQ(text, static_cast<CMessageBoby_WorkResult*>(got)->GetSResult());
            break;
        case 4:
            EXPECT_EQ(text, static_cast<CMessageBoby_WorkIdChange*>(got)->GetIniPath());
            break;
        case 5:
            EXPECT_EQ(text, static_cast<CMessageBoby_DoWork*>(got)->GetWorkCommand());
            break;
        }
    }
}

TEST_F(ProcessCommStruct, CutBlocksGiveWhatCouldBeRead)
{
    // A block that holds only the type: every field keeps its initial value.
    {
        CKqArchiveBase archive;
        AdoptCopy(archive, Bytes{2, 0, 0, 0});
        CMessageBobyInfo message;
        ASSERT_TRUE(message.SerializeFrom(archive));
        auto& progress = BodyOf<CMessageBoby_Process>(message);
        EXPECT_EQ(CMessageBobyBase::MessageType_Process, progress.GetMessageType());
        EXPECT_EQ(-1, progress.GetSimWorkId());
        EXPECT_EQ(-1, progress.GetPos());
        EXPECT_TRUE(progress.GetPosInfo().IsEmpty());
    }
    // A handshake without its numbers: both become -1.
    {
        CKqArchiveBase archive;
        AdoptCopy(archive, Bytes{1, 0, 0, 0, 5, 0, 0, 0, 9, 0});
        CMessageBobyInfo message;
        ASSERT_TRUE(message.SerializeFrom(archive));
        auto& hand = BodyOf<CMessageBoby_ShakeHand>(message);
        EXPECT_EQ(5, hand.GetSimWorkId());
        EXPECT_EQ(-1, hand.GetProcessId());
        EXPECT_EQ(static_cast<HWND>(LongToHandle(-1)), hand.GetHWnd());
    }
    // A text whose length is read but whose bytes are missing comes out empty; the number before it
    // is kept.
    {
        CKqArchiveBase archive;
        AdoptCopy(archive, Bytes{3, 0, 0, 0, 4, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0, 'r', 'u'});
        CMessageBobyInfo message;
        ASSERT_TRUE(message.SerializeFrom(archive));
        auto& result = BodyOf<CMessageBoby_WorkResult>(message);
        EXPECT_EQ(4, result.GetSimWorkId());
        EXPECT_EQ(9, result.GetResult());
        EXPECT_TRUE(result.GetSResult().IsEmpty());
    }
}

TEST_F(ProcessCommStruct, UnknownTypesAreRefusedAndTheBodyKept)
{
    const Bytes refused[] = {
        {9, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0}, {6, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF}, {5, 0}};
    for (const Bytes& bytes : refused)
    {
        CMessageBobyInfo fresh;
        {
            CKqArchiveBase archive;
            AdoptCopy(archive, bytes);
            EXPECT_FALSE(fresh.SerializeFrom(archive));
        }
        EXPECT_EQ(nullptr, fresh.GetMessageBody());

        CMessageBobyInfo holding;
        ASSERT_TRUE(holding.SetMessageType(CMessageBobyBase::MessageType_DoWork));
        CMessageBobyBase* before = holding.GetMessageBody();
        CKqArchiveBase archive;
        AdoptCopy(archive, bytes);
        EXPECT_FALSE(holding.SerializeFrom(archive));
        EXPECT_EQ(before, holding.GetMessageBody());
        EXPECT_EQ(CMessageBobyBase::MessageType_DoWork, holding.GetMessageBody()->GetMessageType());
        EXPECT_FALSE(holding.SetMessageType(static_cast<Type>(9)));
        EXPECT_EQ(before, holding.GetMessageBody());
    }
}

TEST_F(ProcessCommStruct, HolderOwnsExactlyOneBody)
{
    CMessageBobyInfo message;
    CKqArchiveBase archive;
    EXPECT_FALSE(message.SerializeTo(archive)) << "no body, nothing to write";
    EXPECT_EQ(0, archive.GetDataLen());
    message.SetWorkId(5); // without a body: nothing happens

    ASSERT_TRUE(message.SetMessageType(CMessageBobyBase::MessageType_Process));
    ASSERT_TRUE(message.SetMessageType(CMessageBobyBase::MessageType_WorkResult));
    EXPECT_EQ(CMessageBobyBase::MessageType_WorkResult, message.GetMessageBody()->GetMessageType());
    EXPECT_EQ(1u, LiveStructBlocks()) << "the first body was released";
}

// Blocks from a peer may be anything: mutated messages must decode or be refused, never crash, and
// be refused exactly when the leading type is not one of the five.
TEST_F(ProcessCommStruct, MutatedMessagesDecodeOrAreRefused)
{
    std::vector<Bytes> seeds;
    for (int type = 1; type <= 5; ++type)
    {
        CMessageBobyInfo message;
        message.SetMessageType(static_cast<Type>(type));
        if (type == 2)
            BodyOf<CMessageBoby_Process>(message).SetPosInfo(L"进度：一层");
        if (type == 5)
            BodyOf<CMessageBoby_DoWork>(message).SetWorkCommand(L"计算工程量");
        message.SetWorkId(type);
        seeds.push_back(Serialize(message));
    }

    const unsigned seed = 20261229;
    std::mt19937 random(seed);
    const std::uint32_t extremes[] = {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0u, 1u, 5u};
    for (int round = 0; round < 4000; ++round)
    {
        Bytes bytes = seeds[random() % seeds.size()];
        const int edits = 1 + random() % 4;
        for (int e = 0; e < edits && !bytes.empty(); ++e)
        {
            const std::size_t at = random() % bytes.size();
            switch (random() % 4)
            {
            case 0:
                bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            case 1:
                bytes.resize(at);
                break;
            case 2:
                bytes.insert(bytes.begin() + at, static_cast<std::uint8_t>(random()));
                break;
            default:
            {
                const std::uint32_t value = extremes[random() % std::size(extremes)];
                for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
                    bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
            }
            }
        }
        if (bytes.empty())
            continue;
        CKqArchiveBase archive;
        AdoptCopy(archive, bytes);
        CMessageBobyInfo message;
        const bool known = bytes.size() >= 4 && Int32At(bytes, 0) >= 1 && Int32At(bytes, 0) <= 5;
        ASSERT_EQ(known, message.SerializeFrom(archive)) << "seed " << seed << " round " << round;
    }
}
