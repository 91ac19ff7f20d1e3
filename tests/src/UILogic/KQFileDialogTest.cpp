// The checked file dialog, opened for real and answered from a watcher thread with real clicks on its
// OK and Cancel buttons: accepted, refused (extension and folder-like items), excluded and cancelled.
#include <FileBytes.h>
#include <ScratchFolder.h>

#include <UILogic/KQFileDialog.h>
#include <UiTest.h>

#include <gtest/gtest.h>

#include <objbase.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace
{

constexpr const wchar_t* kTitle = L"选择工程文件";
constexpr const wchar_t* kFolderMessage = L"请选择一个文件";
// Unlike the title and the folder message, this text is not passed to the dialog: it must equal
// what the dialog code itself shows, or the comparisons of m_messages fail.
constexpr const wchar_t* kExtensionMessage = L"文件名不能使用字符 .";
constexpr const wchar_t* kFilter = L"工程文件 (*.abc)|*.abc|所有文件 (*.*)|*.*||";

/// What the watcher thread does with the dialog: each step gets the dialog's frame.
class DialogScript
{
public:
    using Step = std::function<void(DialogScript&, HWND)>;

    // The thread starts at once, before the dialog is opened, and waits for the frame anew for
    // each step, since an excluded name brings up a second dialog.
    explicit DialogScript(std::vector<Step> steps)
        : m_thread(
              [this, steps = std::move(steps)]
              {
                  for (const Step& step : steps)
                  {
                      HWND frame = WaitForFrame();
                      if (!frame)
                          return;
                      step(*this, frame);
                  }
                  CloseLeftovers();
              })
    {
    }
    ~DialogScript() { Join(); }
    // Run joins first and the destructor again, so the second call must do nothing. Destroying a
    // thread that is still joinable would end the process.
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    /// A script that went wrong must not leave a modal window behind: cancels whatever dialog or
    /// message box of the process is still shown.
    static void CloseLeftovers()
    {
        // The wait polls until the lambda returns a window. Null after a cancel means look again,
        // so a message box and the dialog under it can close one after the other; the desktop
        // window merely says that nothing is left.
        kqtest::WaitForWindow(
            []() -> HWND
            {
                HWND window = kqtest::FindProcessWindow(GetCurrentProcessId(), L"");
                if (!window)
                    return ::GetDesktopWindow();
                ::PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
                return nullptr;
            },
            3000);
    }
    /// The file dialog's frame once it is shown and its list is filled (bounded wait).
    static HWND WaitForFrame()
    {
        return kqtest::WaitForWindow(
            []() -> HWND
            {
                HWND frame = kqtest::FindProcessWindow(GetCurrentProcessId(), kTitle);
                // A matching title is not enough: the frame counts as ready once control 1 exists
                // inside 0x461. While 0x461 is missing the outer call gets a null parent, returns
                // null and the polling goes on.
                return frame && ::GetDlgItem(::GetDlgItem(frame, 0x461), 1) ? frame : nullptr;
            },
            15000);
    }
    /// Puts a name into the name box.
    static void SetName(HWND frame, const wchar_t* name)
    {
        // The edit is sought inside the combo box of 0x47C, with control 0x480 as the fallback.
        // The text is sent and not posted, so the name is in place before OK is clicked.
        HWND edit =
            ::FindWindowExW(::FindWindowExW(::GetDlgItem(frame, 0x47C), nullptr, L"ComboBox", nullptr),
                            nullptr, L"Edit", nullptr);
        ::SendMessageW(edit ? edit : ::GetDlgItem(frame, 0x480), WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>(name));
    }
    static void ClickButton(HWND frame, int id) { kqtest::Click(kqtest::CentreOf(::GetDlgItem(frame, id))); }
    /// Waits for the message box owned by the frame, records its text and answers it.
    void AnswerMessageBox(HWND frame)
    {
        HWND box = kqtest::WaitForWindow(
            [frame]() -> HWND
            {
                HWND window = nullptr;
                // The file dialog and its message box share the class #32770, so the box is told
                // apart by its owner. Passing the last window back in continues the search after
                // it.
                while ((window = ::FindWindowExW(nullptr, window, L"#32770", nullptr)) != nullptr)
                    if (window != frame && ::IsWindowVisible(window) &&
                        ::GetWindow(window, GW_OWNER) == frame)
                        return window;
                return nullptr;
            },
            5000);
        if (!box)
        {
            m_messages.push_back(L"<none>");
            return;
        }
        m_messages.push_back(kqtest::MessageBoxText(box));
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
        // The dead handle is returned just as a non-null sign that the box has gone. The next step
        // must not begin while the box still blocks the frame.
        kqtest::WaitForWindow([box]() -> HWND { return ::IsWindow(box) ? nullptr : box; }, 5000);
    }
    /// Types a name, presses OK, and expects a message box about it.
    static Step Refused(const wchar_t* name)
    {
        // The lambda keeps the pointer, not a copy of the text, so the name has to outlive the
        // script; the literals passed in the tests do.
        return [name](DialogScript& s, HWND frame)
        {
            SetName(frame, name);
            ClickButton(frame, IDOK);
            s.AnswerMessageBox(frame);
        };
    }
    /// Types a name and presses OK; the dialog is expected to close (or to come again).
    static Step Accepted(const wchar_t* name)
    {
        return [name](DialogScript&, HWND frame)
        {
            SetName(frame, name);
            ClickButton(frame, IDOK);
            // Waiting for the old frame to go keeps the next step from finding it again and typing
            // into a dialog that is closing.
            kqtest::WaitForWindow([frame]() -> HWND { return ::IsWindow(frame) ? nullptr : frame; }, 5000);
        };
    }
    static Step Cancelled()
    {
        // The command is posted to the frame instead of clicking the button, so this also ends a
        // dialog whose Cancel button is disabled.
        return [](DialogScript&, HWND frame)
        {
            ::PostMessageW(frame, WM_COMMAND, IDCANCEL, 0);
            kqtest::WaitForWindow([frame]() -> HWND { return ::IsWindow(frame) ? nullptr : frame; }, 5000);
        };
    }

    std::vector<std::wstring> m_messages;
    bool m_cancelEnabled = true;

private:
    // Declared last, since members are built in this order: the thread may use m_messages and
    // m_cancelEnabled as soon as it starts.
    std::thread m_thread;
};

class KQFileDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        CreateDirectoryW(m_folder.Path(L"子目录").c_str(), nullptr);
        kqtest::WriteBytes(m_folder.Path(L"existing.abc"), "x");
        m_info.bOpenFileDialog = TRUE;
        m_info.strTitle = kTitle;
        m_info.strInitialDir = m_folder.Path().c_str();
        m_info.lpszFilter = kFilter;
        m_info.strDefExt = L".abc";
        m_info.strFolderMsg = kFolderMessage;
    }
    void TearDown() override { ::CoUninitialize(); }
    // Blocks in the dialog's message loop while the script answers from its own thread, so the
    // script must exist before this call. After the join its results can be read without a lock.
    int Run(DialogScript& script, int mode)
    {
        const int result = m_ex.GetFilePath(m_info, m_path, mode);
        script.Join();
        return result;
    }

    ScratchFolder m_folder;
    CKQFileDialogEx::FileDialogInfo m_info;
    CKQFileDialogEx m_ex;
    CString m_path;
};

TEST_F(KQFileDialogTest, WithModeZeroOnlyTheDefaultExtensionPassesTheOkCheck)
{
    // The extension check heeds case: with .abc as the default, plan.txt and plan.ABC are both
    // refused, and the dialog stays open for the next name.
    DialogScript script({DialogScript::Refused(L"plan.txt"), DialogScript::Refused(L"plan.ABC"),
                         DialogScript::Accepted(L"plan.abc")});
    ASSERT_EQ(1, Run(script, 0));
    EXPECT_EQ((std::vector<std::wstring>{kExtensionMessage, kExtensionMessage}), script.m_messages);
    EXPECT_EQ(CString(m_folder.Path(L"plan.abc").c_str()), m_path);
    CString title, extension;
    EXPECT_EQ(1, m_ex.GetFileTitle(title));
    EXPECT_EQ(CString(L"plan"), title);
    EXPECT_EQ(1, m_ex.GetFileExt(extension));
    EXPECT_EQ(CString(L"abc"), extension);
    EXPECT_EQ(1, m_ex.GetSelComboIndex());
}

TEST_F(KQFileDialogTest, ADefaultExtensionWithoutItsDotRefusesEveryDottedName)
{
    m_info.strDefExt = L"abc";
    // plan.abc passes with .abc as the default and is refused with abc, so the dot is part of the
    // comparison. A refusal leaves the dialog open, hence the cancel that ends it with 0.
    DialogScript script({DialogScript::Refused(L"plan.abc"), DialogScript::Cancelled()});
    EXPECT_EQ(0, Run(script, 0));
    EXPECT_EQ(std::vector<std::wstring>{kExtensionMessage}, script.m_messages);
}

TEST_F(KQFileDialogTest, WithModeOneNoDotPasses)
{
    m_info.strDefExt = L"abc";
    m_info.bOpenFileDialog = FALSE; // the save dialog adds the default extension
    // The check looks at the typed name. plan has no dot and passes, and the extension is added
    // afterwards, so the result is the very plan.abc that was refused when typed.
    DialogScript script({DialogScript::Refused(L"plan.abc"), DialogScript::Accepted(L"plan")});
    ASSERT_EQ(1, Run(script, 1));
    EXPECT_EQ(std::vector<std::wstring>{kExtensionMessage}, script.m_messages);
    EXPECT_EQ(m_folder.Path(L"plan.abc"), std::wstring(m_path.GetString()));
}

TEST_F(KQFileDialogTest, AFolderLikeItemIsRefusedWithTheCallersMessageAndNeverReturned)
{
    DialogScript script({DialogScript::Refused(L"子目录"), DialogScript::Cancelled()});
    m_path = L"unchanged";
    EXPECT_EQ(0, Run(script, 0));
    EXPECT_EQ(std::vector<std::wstring>{kFolderMessage}, script.m_messages);
    EXPECT_EQ(CString(L"unchanged"), m_path);
    CString title;
    EXPECT_EQ(0, m_ex.GetFileTitle(title)) << "nothing was accepted";
}

TEST_F(KQFileDialogTest, WithoutAFolderMessageNoTypedNameIsRefused)
{
    // The empty message turns off the extension check as well as the folder part: plan.txt passes
    // here with the same default extension and mode that refused it in the first test.
    m_info.strFolderMsg.Empty();
    DialogScript script({DialogScript::Accepted(L"plan.txt")});
    ASSERT_EQ(1, Run(script, 0));
    EXPECT_TRUE(script.m_messages.empty());
    EXPECT_EQ(CString(m_folder.Path(L"plan.txt").c_str()), m_path);
}

TEST_F(KQFileDialogTest, AnExcludedNameShowsTheDialogAgainAndTheComparisonHeedsCase)
{
    // Names are separated by | and compared without the extension: a.abc matches a and is turned
    // down, while A.abc matches neither a nor b. Both dialogs belong to the same Run call.
    m_info.strExcludeNames = L"a|b";
    DialogScript script({DialogScript::Accepted(L"a.abc"), DialogScript::Accepted(L"A.abc")});
    ASSERT_EQ(1, Run(script, 0));
    EXPECT_TRUE(script.m_messages.empty()) << "no message for an excluded name";
    CString title;
    m_ex.GetFileTitle(title);
    EXPECT_EQ(CString(L"A"), title);
}

/// The system-data folder: the parent of the folder that holds the library.
std::wstring SysDataFolder()
{
    wchar_t module[MAX_PATH] = {};
    ::GetModuleFileNameW(::GetModuleHandleW(L"KqBase.dll"), module, MAX_PATH);
    std::wstring folder = module;
    // The first cut drops the file name, the second the folder it is in: C:\app\bin\KqBase.dll
    // becomes C:\app\bin and then C:\app, without a trailing backslash.
    for (int up = 0; up < 2; ++up)
        folder.erase(folder.find_last_of(L'\\'));
    return folder;
}

/// The names of the sub-folders of a folder.
std::vector<std::wstring> ChildFolders(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && wcscmp(found.cFileName, L".") != 0 &&
            wcscmp(found.cFileName, L"..") != 0)
            names.emplace_back(found.cFileName);
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

/// Removes the empty sub-folders of a folder (a folder that holds anything stays).
void RemoveEmptyChildren(const std::wstring& folder)
{
    // RemoveDirectoryW fails on a folder that is not empty, and the ignored result is what keeps
    // existing content in place.
    for (const std::wstring& name : ChildFolders(folder))
        ::RemoveDirectoryW((folder + L"\\" + name).c_str());
}

std::wstring Lower(std::wstring text)
{
    ::CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

TEST_F(KQFileDialogTest, CancelCanBeLockedAndTheDefaultFolderIsOneFolderMadeUnderTheProjectFolder)
{
    const std::wstring project = SysDataFolder() + L"\\工程库";
    // Remembered because the loop both creates and removes this real folder, and the end has to
    // put it back.
    const bool projectWasThere = ::GetFileAttributesW(project.c_str()) != INVALID_FILE_ATTRIBUTES;
    m_info.strInitialDir.Empty();
    m_info.bEnableCancel = FALSE;
    // The dialog may make the folder it shows the current one, which keeps it from being removed.
    wchar_t startCurrent[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, startCurrent);
    for (const bool parentExists : {true, false})
    {
        ::SetCurrentDirectoryW(startCurrent);
        SCOPED_TRACE(parentExists ? "project folder present" : "project folder missing");
        RemoveEmptyChildren(project);
        if (parentExists)
            ::CreateDirectoryW(project.c_str(), nullptr);
        else
            ::RemoveDirectoryW(project.c_str());
        // Removal works on an empty folder alone, so if the project folder holds anything the
        // missing case stops here instead of testing the wrong state.
        ASSERT_EQ(parentExists, ::GetFileAttributesW(project.c_str()) != INVALID_FILE_ATTRIBUTES);
        const std::vector<std::wstring> before = ChildFolders(project);
        // Declared before the script, whose thread writes into it by reference; it must outlive
        // the join.
        wchar_t shown[MAX_PATH] = {};
        DialogScript script(
            {[&](DialogScript& s, HWND frame)
             {
                 s.m_cancelEnabled = ::IsWindowEnabled(::GetDlgItem(frame, IDCANCEL)) != FALSE;
                 ::SendMessageW(frame, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(shown));
             },
             DialogScript::Cancelled()});
        EXPECT_EQ(0, Run(script, 0));
        EXPECT_FALSE(script.m_cancelEnabled);
        if (parentExists)
        {
            // <system data>\工程库\<one part>, made by the dialog.
            const std::wstring prefix = Lower(project + L"\\");
            const std::wstring start = Lower(shown);
            ASSERT_EQ(prefix, start.substr(0, prefix.size())) << "the dialog starts in " << start;
            // Cut from the original spelling at the lowered prefix's length, because the names in
            // before keep their case.
            const std::wstring part = std::wstring(shown).substr(prefix.size());
            EXPECT_FALSE(part.empty());
            EXPECT_EQ(std::wstring::npos, part.find(L'\\')) << "exactly one part below the project folder";
            EXPECT_EQ(std::find(before.begin(), before.end(), part), before.end())
                << "it was not there before";
            EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(shown)) << "the default folder was made";
        }
        else
        {
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(project.c_str()))
                << "nothing is made where the project folder is missing";
        }
    }
    ::SetCurrentDirectoryW(startCurrent);
    RemoveEmptyChildren(project);
    if (projectWasThere)
        ::CreateDirectoryW(project.c_str(), nullptr);
    else
        ::RemoveDirectoryW(project.c_str());
}

} // namespace
