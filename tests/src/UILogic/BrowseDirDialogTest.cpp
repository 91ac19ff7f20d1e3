// The folder browser: the real shell dialog opened, looked at and answered from a watcher thread.
#include <ScratchFolder.h>
#include <UiTest.h>

#include <UILogic/BrowseDirDialog.h>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <string>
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

/// The root of the drive that holds the system, such as "C:\\".
std::wstring SystemDriveRoot()
{
    wchar_t windows[MAX_PATH] = {};
    ::GetSystemWindowsDirectoryW(windows, MAX_PATH);
    return std::wstring(windows).substr(0, 3);
}

/// The text of the tree's selected item in the browse dialog; empty when there is none.
std::wstring SelectedTreeText(HWND dialog)
{
    HWND tree = ::FindWindowExW(dialog, nullptr, WC_TREEVIEWW, nullptr);
    if (!tree)
        return {};
    const auto item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (!item)
        return {};
    wchar_t text[MAX_PATH] = {};
    TVITEMW record{};
    record.mask = TVIF_TEXT;
    record.hItem = item;
    record.pszText = text;
    record.cchTextMax = MAX_PATH;
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record));
    return text;
}

/// Waits for the browse dialog, records its static texts, then presses the button. With a selection
/// named, it first waits until the tree's selected item shows that name.
class BrowseAnswer
{
public:
    explicit BrowseAnswer(int button, std::wstring selection = L"")
        : m_thread(
              [this, button, selection]
              {
                  HWND dialog = kqtest::WaitForWindow(
                      [] { return kqtest::FindProcessWindow(GetCurrentProcessId(), L""); }, 15000);
                  if (!dialog)
                      return;
                  // The initial selection is made once the tree is filled: wait until OK is enabled.
                  kqtest::WaitForWindow(
                      [&] { return ::IsWindowEnabled(::GetDlgItem(dialog, IDOK)) ? dialog : nullptr; }, 5000);
                  if (!selection.empty())
                      kqtest::WaitForWindow(
                          [&]
                          {
                              m_selected = SelectedTreeText(dialog);
                              return m_selected == selection ? dialog : nullptr;
                          },
                          5000);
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
    std::wstring m_selected;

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
    // A folder on the system drive itself: the tree shows the user's profile folder twice (on the desktop
    // and under its drive), and selecting a folder below it sometimes stopped at the desktop's copy.
    ScratchFolder folder(SystemDriveRoot());
    CBrowseDirDialog browse;
    browse.m_strInitDir = folder.Path().c_str();
    int result = -1;
    std::wstring selected;
    {
        const std::wstring& path = folder.Path();
        BrowseAnswer answer(IDOK, path.substr(path.find_last_of(L'\\') + 1));
        result = browse.DoBrowse();
        answer.Join();
        selected = answer.m_selected;
    }
    EXPECT_EQ(1, result);
    EXPECT_EQ(std::wstring(CString(folder.Path().c_str()).MakeLower()),
              std::wstring(CString(browse.m_strPath).MakeLower()))
        << "the tree's selection was " << selected;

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
