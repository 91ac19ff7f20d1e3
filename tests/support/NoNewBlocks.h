// A scope that fails the running test when blocks registered with the memory register during the
// scope are still registered at its end, and names each of them with its allocation site.
#pragma once

#include <KQMemoryManager.h>

#include <gtest/gtest.h>

#include <string>

class CExpectNoNewBlocks
{
public:
    CExpectNoNewBlocks() : m_before(CKQMemoryManager::Instance()->GetLiveBlocks()) {}
    ~CExpectNoNewBlocks()
    {
        const unsigned long long last = m_before.empty() ? 0 : m_before.back().serial;
        std::string leaks;
        for (const KQMemoryBlock& block : CKQMemoryManager::Instance()->GetLiveBlocks())
            if (block.serial > last)
                leaks += "\n  " + block.source + "(" + std::to_string(block.line) + ")";
        EXPECT_TRUE(leaks.empty()) << "blocks still registered:" << leaks;
    }
    CExpectNoNewBlocks(const CExpectNoNewBlocks&) = delete;
    CExpectNoNewBlocks& operator=(const CExpectNoNewBlocks&) = delete;

private:
    std::vector<KQMemoryBlock> m_before;
};
