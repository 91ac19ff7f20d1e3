// The communication operator within one process: set-up, the handshake, the INI path and what the
// hidden window does with the blocks that reach it.
#include <ProcessComm/Dialog_ProcessComm.h>
#include <ProcessComm/ProcessCommOpr.h>
#include <KQMemoryManager.h>

#include "CopyDataSink.h"

#include <ChildProcess.h>
#include <NoNewBlocks.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

const char kOprTag[] = ".\\ProcessComm\\ProcessCommOpr";

std::size_t LiveBlocksOf(const char* tag)
{
    std::size_t count = 0;
    for (const KQMemoryBlock& block : CKQMemoryManager::Instance()->GetLiveBlocks())
        count += block.source == tag;
    return count;
}

/// Opens the peer record to the tests, as an application's own derived class could.
class OprProbe : public CProcessCommOpr
{
public:
    const CCalProcessInfo* Peer() const { return m_pProcessInfo; }
};

/// What the registered callbacks saw.
struct Calls
{
    struct Call
    {
        char which;
        int workId;
        CString text;
    };
    static std::vector<Call> seen;
    static void WorkIdChange(int id, const CString& text) { seen.push_back({'c', id, text}); }
    static void DoWork(int id, const CString& text) { seen.push_back({'w', id, text}); }
};
std::vector<Calls::Call> Calls::seen;

class ProcessCommOpr : public testing::Test
{
protected:
    void SetUp() override { Calls::seen.clear(); }
    void TearDown() override
    {
        CProcessCommOpr::unregWorkIdChangeFunc();
        CProcessCommOpr::unregDoWorkInfoFunc();
    }

    /// Points `opr` at the sink and has it shake hands; returns its hidden window.
    HWND HiddenWindowOf(CProcessCommOpr& opr, int workId = 0)
    {
        opr.SetClientProcess(m_sink.Handle(), static_cast<int>(GetCurrentProcessId()), L"", workId, L"");
        m_sink.Blocks().clear();
        opr.DoShakeHand();
        if (m_sink.Blocks().size() != 1 || m_sink.Blocks()[0].bytes.size() != 16)
            return nullptr;
        return static_cast<HWND>(LongToHandle(Int32At(m_sink.Blocks()[0].bytes, 12)));
    }

    static LRESULT Deliver(HWND wnd, const Bytes& bytes)
    {
        COPYDATASTRUCT data{0, static_cast<DWORD>(bytes.size()), const_cast<std::uint8_t*>(bytes.data())};
        return SendMessageW(wnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }

    CExpectNoNewBlocks m_noLeaks;
    CopyDataSink m_sink;
};

Bytes Message(int type, int workId, const std::vector<Bytes>& texts = {})
{
    Bytes bytes;
    PutInt32(bytes, type);
    PutInt32(bytes, workId);
    for (const Bytes& text : texts)
        PutText(bytes, text);
    return bytes;
}

Bytes Ascii(const char* text)
{
    return Bytes(text, text + std::strlen(text));
}
} // namespace

TEST_F(ProcessCommOpr, SetupStringNamesThePeer)
{
    OprProbe opr;
    EXPECT_EQ(nullptr, opr.Peer());
    EXPECT_EQ(TRUE, opr.SetClientProcess(CString(L"1312::4021::a::b")));
    ASSERT_NE(nullptr, opr.Peer());
    auto* peer = const_cast<CProcessCommOpr::CCalProcessInfo*>(opr.Peer());
    EXPECT_EQ(reinterpret_cast<HWND>(1312), peer->GetProcessHWnd());
    EXPECT_EQ(4021u, peer->GetProcessID());
    EXPECT_TRUE(peer->IsValidProcessID());
    EXPECT_EQ(CString(L"a"), opr.m_sClientParam1);
    EXPECT_EQ(CString(L"b"), opr.m_sClientParam2);
    EXPECT_EQ(0, opr.m_bMainProcess);

    for (const wchar_t* wrong : {L"1312::4021::a", L"1::2::3::4::5", L"", L"1312:4021:a:b"})
    {
        opr.StartMainProcess(nullptr, L"", L"");
        EXPECT_EQ(FALSE, opr.SetClientProcess(CString(wrong))) << wrong;
        EXPECT_EQ(peer, opr.Peer()) << "a refused set-up keeps the peer";
        EXPECT_EQ(0, opr.m_bMainProcess);
    }

    // A second set-up replaces the peer record: the window and this one peer stay registered.
    EXPECT_EQ(TRUE, opr.SetClientProcess(CString(L"7::8::甲::乙")));
    EXPECT_EQ(reinterpret_cast<HWND>(7),
              const_cast<CProcessCommOpr::CCalProcessInfo*>(opr.Peer())->GetProcessHWnd());
    EXPECT_EQ(CString(L"甲"), opr.m_sClientParam1);
    EXPECT_EQ(2u, LiveBlocksOf(kOprTag));
    EXPECT_EQ(TRUE, opr.SetClientProcess(nullptr, 9, L"x", 4, L"y"));
    EXPECT_EQ(2u, LiveBlocksOf(kOprTag));
    EXPECT_EQ(4, opr.m_nWorkId);

    CProcessCommOpr::CCalProcessInfo invalid;
    invalid.SetProcessID(static_cast<unsigned long>(-1000));
    EXPECT_FALSE(invalid.IsValidProcessID());
}

TEST_F(ProcessCommOpr, CommIniPathComesFromTheCommandLine)
{
    const struct
    {
        const wchar_t* commandLine;
        std::wstring path;
    } cases[] = {
        {L"work.exe /KQStart:\"D:\\job\\c.ini\" /fast", L"D:\\job\\c.ini"},
        {L"work.exe /KQStart:\"D:\\工程\\通信.ini\"", L"D:\\工程\\通信.ini"},
        {L"work.exe /KQStart:\"D:\\job\\c.ini", L""},
        {L"work.exe /fast", kqtest::ProgramFolder() + L"\\Comm.ini"},
        {L"work.exe /KQStart:D:\\job\\c.ini", kqtest::ProgramFolder() + L"\\Comm.ini"},
    };
    CProcessCommOpr opr;
    for (const auto& c : cases)
    {
        CString path = L"old";
        EXPECT_EQ(TRUE, opr.GetCommIniPath(c.commandLine, path));
        EXPECT_STREQ(c.path.c_str(), path.GetString()) << c.commandLine;
    }
}

TEST_F(ProcessCommOpr, HandshakeNamesThisProcessAndItsHiddenWindow)
{
    CProcessCommOpr opr;
    opr.SetClientProcess(m_sink.Handle(), static_cast<int>(GetCurrentProcessId()), L"", 42, L"");
    EXPECT_EQ(TRUE, opr.DoShakeHand());
    ASSERT_EQ(1u, m_sink.Blocks().size());
    const Bytes& bytes = m_sink.Blocks()[0].bytes;
    ASSERT_EQ(16u, bytes.size());
    EXPECT_EQ(1, Int32At(bytes, 0));
    EXPECT_EQ(42, Int32At(bytes, 4));
    EXPECT_EQ(static_cast<std::int32_t>(GetCurrentProcessId()), Int32At(bytes, 8));

    // The window is this process's, hidden, and built from the library's template.
    const HWND hidden = static_cast<HWND>(LongToHandle(Int32At(bytes, 12)));
    DWORD owner = 0;
    GetWindowThreadProcessId(hidden, &owner);
    EXPECT_EQ(GetCurrentProcessId(), owner);
    EXPECT_FALSE(IsWindowVisible(hidden));
    CWnd* object = CWnd::FromHandlePermanent(hidden);
    ASSERT_NE(nullptr, object);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDialog_ProcessComm)));
    wchar_t text[32] = {};
    GetWindowTextW(hidden, text, 32);
    EXPECT_STREQ(L"Dialog", text);
    GetDlgItemTextW(hidden, IDOK, text, 32);
    EXPECT_STREQ(L"确定", text);
    GetDlgItemTextW(hidden, IDCANCEL, text, 32);
    EXPECT_STREQ(L"取消", text);
}

TEST_F(ProcessCommOpr, SendingNeedsAPeer)
{
    CMessageBobyInfo message;
    message.SetMessageType(CMessageBobyBase::MessageType_Process);
    CMessageBobyInfo empty;

    CProcessCommOpr opr;
    EXPECT_TRUE(opr.SendMessageW(message)) << "no peer: nothing sent, yet the message was good";
    EXPECT_FALSE(opr.SendMessageW(empty));

    // A peer that the system's send would widen to every top-level window reaches no window, not even
    // this top-level sink: the broadcast handle and -1, however the set-up string spells them.
    for (const wchar_t* setup : {L"65535::1::a::b", L"+65535::1::a::b", L"-1::1::a::b", L" -1::1::a::b",
                                 L"-0001::1::a::b", L"4294967295::1::a::b"})
    {
        ASSERT_EQ(TRUE, opr.SetClientProcess(CString(setup))) << setup;
        EXPECT_TRUE(opr.SendMessageW(message)) << setup;
        EXPECT_TRUE(m_sink.Blocks().empty()) << setup;
        m_sink.Blocks().clear();
    }
    // The same handles given whole, also in the low 32 bits alone of a wider value.
    for (const INT_PTR wide : {INT_PTR{0xFFFF}, INT_PTR{-1}, INT_PTR{0xFFFFFFFF}, INT_PTR{0x10000FFFF}})
    {
        opr.SetClientProcess(reinterpret_cast<HWND>(wide), 1, L"", 1, L"");
        EXPECT_TRUE(opr.SendMessageW(message)) << wide;
        EXPECT_TRUE(m_sink.Blocks().empty()) << wide;
        m_sink.Blocks().clear();
    }

    opr.SetClientProcess(m_sink.Handle(), static_cast<int>(GetCurrentProcessId()), L"", 1, L"");
    EXPECT_TRUE(opr.SendMessageW(message));
    EXPECT_FALSE(opr.SendMessageW(empty));
    ASSERT_EQ(1u, m_sink.Blocks().size());
    EXPECT_EQ((Bytes{2, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}), m_sink.Blocks()[0].bytes);
}

TEST_F(ProcessCommOpr, HiddenWindowDispatchesWorkMessages)
{
    CProcessCommOpr opr;
    const HWND hidden = HiddenWindowOf(opr);
    ASSERT_NE(nullptr, hidden);

    // With no callback registered a work command is accepted and nothing happens.
    EXPECT_EQ(TRUE, Deliver(hidden, Message(5, 3, {Ascii("run")})));

    CProcessCommOpr::regWorkIdChangeFunc(&Calls::WorkIdChange);
    CProcessCommOpr::regDoWorkInfoFunc(&Calls::DoWork);
    const struct
    {
        Bytes block;
        LRESULT result;
        char which; // 0: no callback
        int workId;
        const wchar_t* text;
    } cases[] = {
        {Message(5, 3, {Ascii("run")}), TRUE, 'w', 3, L"run"},
        {Message(5, 8, {{0xD6, 0xD0, 0xCE, 0xC4}}), TRUE, 'w', 8, L"中文"},
        {Message(4, 5, {Ascii("D:\\a.ini")}), TRUE, 'c', 5, L"D:\\a.ini"},
        {Message(4, 6, {Bytes{}}), TRUE, 'c', 6, L""},
        {Message(5, 2), TRUE, 'w', 2, L""},            // cut after the work identifier
        {Bytes{5, 0, 0, 0, 7, 0}, TRUE, 'w', -1, L""}, // cut inside it
        {Message(1, 1), TRUE, 0, 0, nullptr},
        {Message(2, 1, {Ascii("x")}), TRUE, 0, 0, nullptr},
        {Message(3, 1), TRUE, 0, 0, nullptr},
        {Message(9, 1, {Ascii("run")}), FALSE, 0, 0, nullptr},
        {Message(0, 1), FALSE, 0, 0, nullptr},
        {Bytes{5, 0}, FALSE, 0, 0, nullptr},
    };
    for (const auto& c : cases)
    {
        Calls::seen.clear();
        const Bytes sent = c.block;
        EXPECT_EQ(c.result, Deliver(hidden, sent));
        EXPECT_EQ(c.block, sent) << "the sender's block is left as it was";
        if (c.which == 0)
        {
            EXPECT_TRUE(Calls::seen.empty());
            continue;
        }
        ASSERT_EQ(1u, Calls::seen.size());
        EXPECT_EQ(c.which, Calls::seen[0].which);
        EXPECT_EQ(c.workId, Calls::seen[0].workId);
        EXPECT_STREQ(c.text, Calls::seen[0].text.GetString());
    }

    // Empty and null blocks are refused.
    Calls::seen.clear();
    COPYDATASTRUCT none{0, 0, nullptr};
    EXPECT_EQ(FALSE, SendMessageW(hidden, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&none)));
    COPYDATASTRUCT nullData{0, 8, nullptr};
    EXPECT_EQ(FALSE, SendMessageW(hidden, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&nullData)));
    std::uint8_t byte = 5;
    COPYDATASTRUCT zeroLength{0, 0, &byte};
    EXPECT_EQ(FALSE, SendMessageW(hidden, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&zeroLength)));
    EXPECT_EQ(FALSE, SendMessageW(hidden, WM_COPYDATA, 0, 0));
    EXPECT_TRUE(Calls::seen.empty());
}
