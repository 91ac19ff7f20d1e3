// The scope locks hold the caller's critical section exactly as long as they live, on every way out.
#include <KqBaseCls/threads/KQSessionLock.h>
#include <KqBaseCls/threads/KQ_RITICAL_SECTION.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace
{

/// A critical section owned by the test, with a probe that asks from another thread whether it is held.
class Section
{
public:
    Section() { InitializeCriticalSection(&m_section); }
    ~Section() { DeleteCriticalSection(&m_section); }
    CRITICAL_SECTION* Get() { return &m_section; }

    bool HeldElsewhere()
    {
        bool held = false;
        std::thread probe(
            [&]
            {
                held = !TryEnterCriticalSection(&m_section);
                if (!held)
                    LeaveCriticalSection(&m_section);
            });
        probe.join();
        return held;
    }

private:
    CRITICAL_SECTION m_section;
};

template <class Lock> class ScopeLock : public testing::Test
{
};
using LockTypes = testing::Types<kqcommon::CKQSession_Lock, CKQ_RITICAL_SECTION>;
TYPED_TEST_SUITE(ScopeLock, LockTypes);

TYPED_TEST(ScopeLock, NestedLocksLeaveOnceEachAndFreeTheSectionAtTheOutermost)
{
    Section section;
    {
        TypeParam outer(section.Get());
        EXPECT_TRUE(section.HeldElsewhere());
        {
            TypeParam inner(section.Get());
            EXPECT_EQ(2, section.Get()->RecursionCount);
        }
        EXPECT_EQ(1, section.Get()->RecursionCount);
        EXPECT_TRUE(section.HeldElsewhere());
    }
    EXPECT_FALSE(section.HeldElsewhere());
}

TYPED_TEST(ScopeLock, ExceptionUnwindingLeavesTheSection)
{
    Section section;
    EXPECT_THROW(
        {
            TypeParam lock(section.Get());
            throw std::runtime_error("fail inside the scope");
        },
        std::runtime_error);
    EXPECT_FALSE(section.HeldElsewhere());
}

TYPED_TEST(ScopeLock, NullSectionTouchesNothing)
{
    // Constructing and destroying with null must neither crash nor change a section held elsewhere.
    Section section;
    EnterCriticalSection(section.Get());
    {
        TypeParam lock(nullptr);
    }
    EXPECT_EQ(1, section.Get()->RecursionCount);
    LeaveCriticalSection(section.Get());
}

TEST(CKQ_RITICAL_SECTION, ReenterAndLeaveInsideTheScopeKeepsTheObjectsHold)
{
    Section section;
    {
        CKQ_RITICAL_SECTION lock(section.Get());
        lock.KQEnterCriticalSection();
        EXPECT_EQ(2, section.Get()->RecursionCount);
        lock.KQLeaveCriticalSection();
        EXPECT_TRUE(section.HeldElsewhere());
    }
    EXPECT_FALSE(section.HeldElsewhere());
}

} // namespace
