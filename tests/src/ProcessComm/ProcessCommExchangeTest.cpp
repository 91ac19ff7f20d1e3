// Two real processes talk: this test stands for the main process, ProcessCommPeer.exe for a worker.
#include <ProcessComm/ProcessCommOpr.h>
#include <KqBaseCls/archive/KqArchiveBase.h>
#include <KQMemoryManager.h>

#include "CopyDataSink.h"

#include <ChildProcess.h>
#include <NoNewBlocks.h>
#include <UiTest.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace
{
using Bytes = std::vector<std::uint8_t>;

const DWORD kPeerAnswerMs = 10000;
/// A cold start of a second program under the emulator can take seconds.
const DWORD kPeerStartMs = 30000;

/// Starts the worker process with the sink's handle, this process's id, two parameters and the work id.
bool StartPeer(kqtest::ChildProcess& peer, HWND sink, int workId)
{
    const std::wstring exe = kqtest::ProgramFolder() + L"\\ProcessCommPeer.exe";
    return peer.Start(L"\"" + exe + L"\" \"" + std::to_wstring(HandleToLong(sink)) + L"::" +
                      std::to_wstring(GetCurrentProcessId()) + L"::参数一::参数二\" " +
                      std::to_wstring(workId));
}

/// A block as the receiving application reads it: through the archive and a fresh holder.
struct Decoded
{
    CMessageBobyInfo message;
    bool ok = false;
    explicit Decoded(const Bytes& bytes)
    {
        CKqArchiveBase archive;
        archive.TryLoadGZipBuf(const_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
        ok = message.SerializeFrom(archive);
    }
    CMessageBobyBase& Body() { return *message.GetMessageBody(); }
    template <class T> T& As() { return *static_cast<T*>(message.GetMessageBody()); }
};

/// Sends a work command or a work-identifier change through the library's sending operation.
bool SendCommand(CProcessCommOpr& from, CMessageBobyBase::MessageType type, const CString& text)
{
    CMessageBobyInfo message;
    message.SetMessageType(type);
    if (type == CMessageBobyBase::MessageType_DoWork)
        static_cast<CMessageBoby_DoWork*>(message.GetMessageBody())->SetWorkCommand(text);
    else
        static_cast<CMessageBoby_WorkIdChange*>(message.GetMessageBody())->SetIniPath(text);
    return from.SendMessageW(message);
}
} // namespace

TEST(ProcessCommExchange, WorkerShakesHandsWorksAndReports)
{
    CExpectNoNewBlocks noLeaks;
    CopyDataSink sink;
    kqtest::ChildProcess peer;
    ASSERT_TRUE(StartPeer(peer, sink.Handle(), 7));

    // The handshake: type 1, the worker's work identifier, its process id and its hidden window.
    ASSERT_TRUE(kqtest::PumpUntil([&] { return !sink.Blocks().empty(); }, kPeerStartMs));
    const Bytes hand = sink.Blocks()[0].bytes;
    ASSERT_EQ(16u, hand.size());
    EXPECT_EQ(1, Int32At(hand, 0));
    EXPECT_EQ(7, Int32At(hand, 4));
    EXPECT_EQ(static_cast<std::int32_t>(peer.Id()), Int32At(hand, 8));
    const HWND hidden = static_cast<HWND>(LongToHandle(Int32At(hand, 12)));
    DWORD owner = 0;
    GetWindowThreadProcessId(hidden, &owner);
    ASSERT_EQ(peer.Id(), owner);

    CProcessCommOpr mainEnd;
    mainEnd.SetClientProcess(hidden, static_cast<int>(peer.Id()), L"", 3, L"");
    mainEnd.StartMainProcess(sink.Handle(), L"", L"");

    // A work command: the worker's progress and result arrive while this thread still waits in its
    // send, since the worker answers from inside its callback.
    sink.Blocks().clear();
    {
        CopyDataSink::SendScope waiting(sink);
        ASSERT_TRUE(SendCommand(mainEnd, CMessageBobyBase::MessageType_DoWork, L"计算 墙体"));
    }
    ASSERT_EQ(2u, sink.Blocks().size());
    EXPECT_TRUE(sink.Blocks()[0].duringSend);
    EXPECT_TRUE(sink.Blocks()[1].duringSend);
    Decoded progress(sink.Blocks()[0].bytes);
    ASSERT_TRUE(progress.ok);
    ASSERT_EQ(CMessageBobyBase::MessageType_Process, progress.Body().GetMessageType());
    EXPECT_EQ(7, progress.Body().GetSimWorkId());
    EXPECT_EQ(50, progress.As<CMessageBoby_Process>().GetPos());
    EXPECT_EQ(CString(L"处理中：计算 墙体"), progress.As<CMessageBoby_Process>().GetPosInfo());
    Decoded result(sink.Blocks()[1].bytes);
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(CMessageBobyBase::MessageType_WorkResult, result.Body().GetMessageType());
    EXPECT_EQ(3, result.As<CMessageBoby_WorkResult>().GetResult()) << "the callback got the sender's id";
    EXPECT_EQ(CString(L"完成：计算 墙体"), result.As<CMessageBoby_WorkResult>().GetSResult());

    // A work-identifier change: the worker stamps its next messages with the new identifier.
    sink.Blocks().clear();
    mainEnd.SetWorkId(9);
    ASSERT_TRUE(SendCommand(mainEnd, CMessageBobyBase::MessageType_WorkIdChange, L"D:\\任务\\c.ini"));
    ASSERT_EQ(1u, sink.Blocks().size());
    Decoded changed(sink.Blocks()[0].bytes);
    ASSERT_TRUE(changed.ok);
    EXPECT_EQ(9, changed.Body().GetSimWorkId());
    EXPECT_EQ(CString(L"D:\\任务\\c.ini"), changed.As<CMessageBoby_WorkResult>().GetSResult());

    // The set-up string's two texts reached the worker through its command line.
    sink.Blocks().clear();
    ASSERT_TRUE(SendCommand(mainEnd, CMessageBobyBase::MessageType_DoWork, L"params"));
    ASSERT_EQ(1u, sink.Blocks().size());
    Decoded params(sink.Blocks()[0].bytes);
    ASSERT_TRUE(params.ok);
    EXPECT_EQ(CString(L"参数一|参数二"), params.As<CMessageBoby_WorkResult>().GetSResult());

    ASSERT_TRUE(SendCommand(mainEnd, CMessageBobyBase::MessageType_DoWork, L"quit"));
    EXPECT_EQ(0u, peer.WaitForExit(kPeerAnswerMs)) << "the worker ends, leaving nothing registered";
}

// Any process on the desktop can send to the hidden window: mutated blocks must not bring the worker
// down or stop it from answering.
TEST(ProcessCommExchange, WorkerSurvivesMutatedBlocks)
{
    CExpectNoNewBlocks noLeaks;
    CopyDataSink sink;
    kqtest::ChildProcess peer;
    ASSERT_TRUE(StartPeer(peer, sink.Handle(), 1));
    ASSERT_TRUE(kqtest::PumpUntil([&] { return !sink.Blocks().empty(); }, kPeerStartMs));
    ASSERT_EQ(16u, sink.Blocks()[0].bytes.size());
    const HWND hidden = static_cast<HWND>(LongToHandle(Int32At(sink.Blocks()[0].bytes, 12)));

    Bytes work;
    PutInt32(work, 5);
    PutInt32(work, 1);
    PutText(work, {0xBC, 0xC6, 0xCB, 0xE3}); // "计算" in code page 936
    Bytes change;
    PutInt32(change, 4);
    PutInt32(change, 2);
    PutText(change, {'c', '.', 'i', 'n', 'i'});
    const Bytes seeds[] = {work, change, sink.Blocks()[0].bytes};

    const unsigned seed = 4021;
    std::mt19937 random(seed);
    for (int round = 0; round < 300; ++round)
    {
        Bytes bytes = seeds[random() % std::size(seeds)];
        switch (random() % 4)
        {
        case 0:
            bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1:
            bytes.resize(random() % bytes.size());
            break;
        case 2:
        {
            const std::uint32_t huge = random() % 2 ? 0xFFFFFFFFu : 0x80000000u;
            std::memcpy(bytes.data() + 8, &huge, 4);
            break;
        }
        default:
            for (auto& byte : bytes)
                byte = static_cast<std::uint8_t>(random());
        }
        COPYDATASTRUCT data{0, static_cast<DWORD>(bytes.size()), bytes.empty() ? nullptr : bytes.data()};
        DWORD_PTR answer = 0;
        ASSERT_NE(0, SendMessageTimeoutW(hidden, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL,
                                         kPeerAnswerMs, &answer))
            << "the worker stopped answering; seed " << seed << " round " << round;
    }

    CProcessCommOpr mainEnd;
    mainEnd.SetClientProcess(hidden, static_cast<int>(peer.Id()), L"", 5, L"");
    sink.Blocks().clear();
    ASSERT_TRUE(SendCommand(mainEnd, CMessageBobyBase::MessageType_DoWork, L"ping"));
    ASSERT_FALSE(sink.Blocks().empty());
    Decoded last(sink.Blocks().back().bytes);
    ASSERT_TRUE(last.ok);
    EXPECT_EQ(CString(L"完成：ping"), last.As<CMessageBoby_WorkResult>().GetSResult());

    ASSERT_TRUE(SendCommand(mainEnd, CMessageBobyBase::MessageType_DoWork, L"quit"));
    EXPECT_EQ(0u, peer.WaitForExit(kPeerAnswerMs));
}
