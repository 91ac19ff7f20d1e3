// The folder browser: the real shell dialog opened, looked at and answered from a watcher thread.
#include <ScratchFolder.h>
#include <UiTest.h>

#include <UILogic/BrowseDirDialog.h>

#include <gtest/gtest.h>

#include <objbase.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace
{

/// The texts of a window's static children.
std::vector<std::wstring> StaticTexts(HWND dialog)
{
    std::vector<std::wstring> texts;
    for (HWND child = ::FindWindowExW(dialog, nullptr, L"Static", nullptr); child;
         child = ::FindWindowExW(dialog, child, L"Static", nullptr))
        texts.push_back(kqtest::ItemText(dialog, ::GetDlgCtrlID(child)));
    return texts;
}

/// Waits for the browse dialog, records its static texts, then presses the button.
class BrowseAnswer
{
public:
    explicit BrowseAnswer(int button)
        : m_thread(
              [this, button]
              {
                  HWND dialog = kqtest::WaitForWindow(
                      [] { return kqtest::FindProcessWindow(GetCurrentProcessId(), L""); }, 15000);
                  if (!dialog)
                      return;
                  // The initial selection is made once the tree is filled: wait until OK is enabled.
                  kqtest::WaitForWindow(
                      [&] { return ::IsWindowEnabled(::GetDlgItem(dialog, IDOK)) ? dialog : nullptr; }, 5000);
                  m_texts = StaticTexts(dialog);
                  m_seen = true;
                  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
              })
    {
    }
    ~BrowseAnswer()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool m_seen = false;
    std::vector<std::wstring> m_texts;

private:
    std::thread m_thread;
};

class BrowseDirDialogTest : public testing::Test
{
protected:
    void SetUp() override { ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override { ::CoUninitialize(); }
};

TEST_F(BrowseDirDialogTest, AcceptingTheInitialFolderReturnsItsPath)
{
    ScratchFolder folder;
    CBrowseDirDialog browse;
    browse.m_strInitDir = folder.Path().c_str();
    int result = -1;
    {
        BrowseAnswer answer(IDOK);
        result = browse.DoBrowse();
    }
    EXPECT_EQ(1, result);
    EXPECT_EQ(CString(folder.Path().c_str()).MakeLower(), CString(browse.m_strPath).MakeLower());

    CBrowseDirDialog copy(browse);
    EXPECT_EQ(browse.m_strPath, copy.m_strPath);
}

TEST_F(BrowseDirDialogTest, AnEmptyTitleShowsOpenAndCancelReturnsZero)
{
    CBrowseDirDialog browse;
    browse.m_strPath = L"unchanged";
    BrowseAnswer answer(IDCANCEL);
    EXPECT_EQ(0, browse.DoBrowse());
    answer.Join();
    ASSERT_TRUE(answer.m_seen);
    EXPECT_NE(answer.m_texts.end(), std::find(answer.m_texts.begin(), answer.m_texts.end(), L"打开"));
    EXPECT_EQ(CString(L"unchanged"), browse.m_strPath);
}

TEST_F(BrowseDirDialogTest, ARootThatCannotBeParsedShowsNoDialog)
{
    CBrowseDirDialog browse;
    browse.m_strRoot = L"Q:\\no such drive\\no such folder";
    EXPECT_EQ(0, browse.DoBrowse());
    EXPECT_EQ(nullptr, kqtest::FindProcessWindow(GetCurrentProcessId(), L""));
}

} // namespace
