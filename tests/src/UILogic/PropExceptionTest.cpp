// The property exception carries its message unchanged to the catcher, into a buffer and into a box.
#include <UiTest.h>

#include <KQMemoryManager.h>
#include <UILogic/PropException.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace
{

TEST(CPropException, ThrownByPointerAndCaughtAsAFrameworkException)
{
    try
    {
        throw CKQMemoryManager::Instance()->AddMemoryInfo(new CPropException(L"梁截面尺寸不能为空", 7),
                                                          ".\\Test", 1);
    }
    catch (CException* error)
    {
        ASSERT_TRUE(error->IsKindOf(RUNTIME_CLASS(CPropException)));
        EXPECT_STREQ("CPropException", error->GetRuntimeClass()->m_lpszClassName);
        CString message;
        static_cast<CPropException*>(error)->GetErrorMessage(message);
        EXPECT_EQ(CString(L"梁截面尺寸不能为空"), message);
        EXPECT_TRUE(CKQMemoryManager::Instance()->IsRegistered(error));
        static_cast<CPropException*>(error)->Delete();
        EXPECT_FALSE(CKQMemoryManager::Instance()->IsRegistered(error)) << "Delete unregisters";
    }
}

TEST(CPropException, TheBufferMustHoldTheTerminatingZero)
{
    CPropException error(L"abcd", 1);
    wchar_t buffer[16];
    struct Case
    {
        UINT size;
        BOOL result;
        const wchar_t* text;
    };
    const Case cases[] = {{4, FALSE, L"xxxxxxxxxxxxxxx"}, {5, TRUE, L"abcd"}, {0, FALSE, L"xxxxxxxxxxxxxxx"}};
    for (const Case& c : cases)
    {
        std::wmemset(buffer, L'x', 15);
        buffer[15] = L'\0';
        UINT help = 42;
        EXPECT_EQ(c.result, error.GetErrorMessage(buffer, c.size, &help)) << c.size;
        EXPECT_STREQ(c.text, buffer) << c.size;
        EXPECT_EQ(42u, help) << "the help context is not written";
    }
}

TEST(CPropException, DeleteFreesAnUnregisteredObjectWhateverItsAutoDeleteFlag)
{
    static int destroyed = 0;
    struct Observed : CPropException
    {
        ~Observed() override { ++destroyed; }
    };
    auto* error = new Observed;
    error->m_bAutoDelete = FALSE;
    error->Delete();
    EXPECT_EQ(1, destroyed);
}

TEST(CPropException, ReportErrorShowsTheMessageTextItselfAlsoWhenEmpty)
{
    for (const wchar_t* text : {L"钢筋直径超出范围", L""})
    {
        kqtest::MessageBoxWatcher watcher;
        CPropException error(text, 0);
        EXPECT_EQ(IDOK, error.ReportError(MB_OK, 0));
        const std::vector<kqtest::MessageBoxWatcher::Box> boxes = watcher.Boxes();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(std::wstring(text), boxes[0].text);
    }
}

} // namespace
