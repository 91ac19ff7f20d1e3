// The memory register through KQBaseOpr18.dll: identity of the returned pointer, listing, and use from
// many threads at once.
#include <KQMemoryManager.h>

#include <NoNewBlocks.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <thread>
#include <vector>

namespace
{
CKQMemoryManager& Register()
{
    return *CKQMemoryManager::Instance();
}
} // namespace

TEST(MemoryManager, AddReturnsItsArgumentAndAcceptsNull)
{
    const std::size_t before = Register().GetLiveCount();
    int* block = new int[4];
    EXPECT_EQ(block, Register().AddMemoryInfo(block, ".\\Tests\\MemoryManagerTest", __LINE__));
    void* untyped = block;
    EXPECT_EQ(untyped, Register().AddMemoryInfo(untyped, ".\\Tests\\MemoryManagerTest", __LINE__));
    EXPECT_EQ(before + 1, Register().GetLiveCount()) << "a second registration replaces the first";
    EXPECT_EQ(nullptr, Register().AddMemoryInfo(static_cast<int*>(nullptr), "x", 1));
    EXPECT_EQ(before + 1, Register().GetLiveCount()) << "null is not recorded";
    Register().RemoveMemoryInfo(block, ".\\Tests\\MemoryManagerTest", __LINE__);
    delete[] block;
    EXPECT_EQ(before, Register().GetLiveCount());
}

TEST(MemoryManager, RemoveTreatsTheAddressAsAKeyOnly)
{
    const std::size_t before = Register().GetLiveCount();
    // Addresses that fault when read: null, a page that is never mapped, and a page already released.
    void* freed = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(nullptr, freed);
    Register().AddMemoryInfo(freed, "t", 1);
    VirtualFree(freed, 0, MEM_RELEASE);
    Register().RemoveMemoryInfo(freed, "t", 2);
    Register().RemoveMemoryInfo(nullptr, "t", 3);
    Register().RemoveMemoryInfo(reinterpret_cast<const void*>(0x10), "t", 4);
    Register().RemoveMemoryInfo(freed, "t", 5);
    EXPECT_FALSE(Register().IsRegistered(freed));
    EXPECT_EQ(before, Register().GetLiveCount());
}

TEST(MemoryManager, ListsLiveBlocksInOrderWithCopiedTags)
{
    char tag[32];
    std::strcpy(tag, ".\\Folder\\First");
    int first = 0, second = 0;
    Register().AddMemoryInfo(&first, tag, 10);
    std::strcpy(tag, "overwritten");
    Register().AddMemoryInfo(&second, ".\\Folder\\Second", 20);

    std::vector<KQMemoryBlock> mine;
    for (const KQMemoryBlock& block : Register().GetLiveBlocks())
        if (block.address == &first || block.address == &second)
            mine.push_back(block);
    ASSERT_EQ(2u, mine.size());
    EXPECT_EQ(&first, mine[0].address);
    EXPECT_EQ(".\\Folder\\First", mine[0].source);
    EXPECT_EQ(10, mine[0].line);
    EXPECT_EQ(&second, mine[1].address);
    EXPECT_EQ(".\\Folder\\Second", mine[1].source);
    EXPECT_LT(mine[0].serial, mine[1].serial);
    EXPECT_GE(Register().ReportLiveBlocks(), 2u);

    Register().RemoveMemoryInfo(&first, "t", 1);
    Register().RemoveMemoryInfo(&second, "t", 1);
    EXPECT_FALSE(Register().IsRegistered(&first));
}

TEST(MemoryManager, ManyThreadsRegisterAndForgetAtOnce)
{
    constexpr int kThreads = 8;
    constexpr int kBlocks = 2000;
    const std::size_t before = Register().GetLiveCount();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            []
            {
                std::vector<int*> blocks;
                for (int i = 0; i < kBlocks; ++i)
                    blocks.push_back(Register().AddMemoryInfo(new int(i), ".\\Tests\\Threads", i));
                for (int* block : blocks)
                {
                    EXPECT_TRUE(Register().IsRegistered(block));
                    Register().RemoveMemoryInfo(block, ".\\Tests\\Threads", 0);
                    delete block;
                }
            });
    // A reader lists the register while the writers change it.
    threads.emplace_back(
        []
        {
            for (int i = 0; i < 50; ++i)
                for (const KQMemoryBlock& block : Register().GetLiveBlocks())
                    ASSERT_FALSE(block.source.empty());
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(before, Register().GetLiveCount());
}

TEST(MemoryManager, RegisteredArrayGuardForgetsAndFrees)
{
    const std::size_t before = Register().GetLiveCount();
    {
        CKQRegisteredArray<char> guard(Register().AddMemoryInfo(new char[8], "t", 1));
        EXPECT_TRUE(Register().IsRegistered(guard.Get()));
        guard.Reset(Register().AddMemoryInfo(new char[8], "t", 2));
        EXPECT_EQ(before + 1, Register().GetLiveCount());
    }
    EXPECT_EQ(before, Register().GetLiveCount());
}

TEST(MemoryManager, NoNewBlocksScopeNamesWhatIsLeft)
{
    static int leaked;
    EXPECT_NONFATAL_FAILURE(
        {
            CExpectNoNewBlocks scope;
            CKQMemoryManager::Instance()->AddMemoryInfo(&leaked, ".\\Tests\\Leaky", 42);
        },
        ".\\Tests\\Leaky(42)");
    Register().RemoveMemoryInfo(&leaked, "t", 1);
    CExpectNoNewBlocks clean;
    int kept = 0;
    Register().AddMemoryInfo(&kept, "t", 1);
    Register().RemoveMemoryInfo(&kept, "t", 1);
}
