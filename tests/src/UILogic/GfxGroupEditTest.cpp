// The folder bar's in-place editor, driven with real keys and clicks.
#include "FolderBarFixture.h"

#include "NoNewBlocks.h"

#include <gtest/gtest.h>

namespace
{

using kqtest::BarNote;
using kqtest::FolderBarFixture;

class GroupEdit : public FolderBarFixture
{
protected:
    // The editor is the bar's child with control id 1. The result is null while no edit is open,
    // and the tests use that to see that an edit has ended.
    HWND Editor() const { return ::GetDlgItem(m_bar->m_hWnd, 1); }
    /// Replaces the editor's text by typing, then presses the key.
    void TypeAndPress(const std::wstring& text, WORD key)
    {
        // Real keys go to the focused window, so typing must wait for the editor. The null check
        // matters because GetFocus can also return null, which would equal a missing editor. A
        // failed assertion here leaves only this method; the calling test runs on.
        ASSERT_TRUE(Pump([&] { return ::GetFocus() == Editor() && Editor() != nullptr; }));
        ::SendMessageW(Editor(), EM_SETSEL, 0, -1);
        // Delete empties the editor even when there is nothing to type, so an empty text really is
        // committed as empty and not as the old label.
        kqtest::PressKey(VK_DELETE);
        kqtest::TypeText(text);
        ASSERT_TRUE(Pump([&] { return ::GetWindowTextLengthW(Editor()) == static_cast<int>(text.size()); }));
        kqtest::PressKey(key);
        ASSERT_TRUE(Pump([&] { return Editor() == nullptr; })) << "the edit ends";
        // Messages that are still queued after the editor has gone are handled here, so that
        // callers can count the notes at once.
        kqtest::PumpPending();
    }
};

TEST_F(GroupEdit, EnterCommitsAnItemLabelWhenTheOwnerAgrees)
{
    Fill(1, 3);
    // A nonzero answer lets the bar take the new text. Zero for the other codes keeps this
    // agreement to item labels alone.
    s_reply = [](const BarNote& note) { return note.code == BAR_NOTIFY_ITEMLABEL ? LRESULT(1) : LRESULT(0); };
    m_bar->StartItemEdit(1);
    TypeAndPress(L"框架梁", VK_RETURN);
    const auto notes = NotesOf(BAR_NOTIFY_ITEMLABEL);
    ASSERT_EQ(notes.size(), 1u) << "reported once";
    EXPECT_EQ(notes[0].index, 1);
    EXPECT_EQ(notes[0].text, L"框架梁");
    EXPECT_EQ(m_bar->GetItemText(1), CString(L"框架梁"));
}

TEST_F(GroupEdit, EscapeAndEmptyTextsAndRefusalsLeaveTheTextAlone)
{
    Fill(2, 3);
    // It starts after Fill, so that the folders and items, which stay, are allocated before it.
    CExpectNoNewBlocks noLeaks; // each editor frees itself
    m_bar->StartItemEdit(0);
    TypeAndPress(L"不要", VK_ESCAPE);
    m_bar->StartItemEdit(0);
    TypeAndPress(L"", VK_RETURN);
    // Neither Escape nor an empty text gets as far as asking the owner, unlike the refused folder
    // name below, which is reported once and then dropped.
    EXPECT_TRUE(s_notes.empty());
    EXPECT_EQ(m_bar->GetItemText(0), CString(L"I0"));

    // A folder name (a multi-line editor, so Enter is taken before the control sees it); the owner refuses.
    m_bar->StartGroupEdit(1);
    TypeAndPress(L"基础", VK_RETURN);
    const auto notes = NotesOf(BAR_NOTIFY_FOLDERLABEL);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].index, 1);
    EXPECT_EQ(notes[0].text, L"基础");
    EXPECT_EQ(m_bar->GetFolderName(1), CString(L"F1"));
}

TEST_F(GroupEdit, AnEndOfEditMessageThatNamesNoEditorIsIgnored)
{
    Fill(1, 3);
    // The owner agrees to everything, so a note sent by mistake could also change a text.
    s_reply = [](const BarNote&) { return LRESULT(1); };
    m_bar->StartItemEdit(0);
    ASSERT_TRUE(Pump([&] { return ::GetFocus() == Editor(); }));
    // Any sender can post the bar's message; an address that is not a live editor is never read.
    int notAnEditor = 0;
    ::SendMessageW(m_bar->m_hWnd, BAR_NOTIFY_MESSAGE, BAR_NOTIFY_ITEMLABEL,
                   reinterpret_cast<LPARAM>(&notAnEditor));
    ::SendMessageW(m_bar->m_hWnd, BAR_NOTIFY_MESSAGE, BAR_NOTIFY_FOLDERLABEL, LPARAM(0x10));
    EXPECT_TRUE(s_notes.empty());
    ASSERT_NE(Editor(), nullptr) << "the real edit goes on";
    TypeAndPress(L"框架柱", VK_RETURN);
    ASSERT_EQ(NotesOf(BAR_NOTIFY_ITEMLABEL).size(), 1u);
    EXPECT_EQ(m_bar->GetItemText(0), CString(L"框架柱"));
}

TEST_F(GroupEdit, ClickingElsewhereCommitsAFolderName)
{
    Fill(2, 3);
    s_reply = [](const BarNote& note)
    { return note.code == BAR_NOTIFY_FOLDERLABEL ? LRESULT(1) : LRESULT(0); };
    m_bar->StartGroupEdit(0);
    ASSERT_TRUE(Pump([&] { return ::GetFocus() == Editor(); }));
    ::SendMessageW(Editor(), EM_SETSEL, 0, -1);
    kqtest::TypeText(L"二层");
    ASSERT_TRUE(Pump([&] { return ::GetWindowTextLengthW(Editor()) == 2; }));
    CRect inside;
    m_bar->GetInsideRect(inside);
    // The point lies in the item area, 3 pixels from its left and bottom edges, and so not on a
    // folder header.
    kqtest::Click(Screen(CPoint(inside.left + 3, inside.bottom - 3)));
    ASSERT_TRUE(Pump([&] { return Editor() == nullptr; }));
    EXPECT_EQ(NotesOf(BAR_NOTIFY_FOLDERLABEL).size(), 1u);
    EXPECT_EQ(m_bar->GetFolderName(0), CString(L"二层"));
}

TEST_F(GroupEdit, OnlyTheKeysEndAnEditAndAnItemThatWentIsNotReported)
{
    Fill(1, 3);
    s_reply = [](const BarNote&) { return LRESULT(1); };
    m_bar->StartItemEdit(2);
    ASSERT_TRUE(Pump([&] { return ::GetFocus() == Editor(); }));
    // Messages that merely carry 13 or 27 in wParam leave the editor open.
    ::PostMessageW(Editor(), WM_USER + 5, VK_RETURN, 0);
    ::PostMessageW(Editor(), WM_KEYUP, VK_ESCAPE, 0);
    // A typed character comes after the posted messages; once the editor holds it, they were handled.
    const int before = ::GetWindowTextLengthW(Editor());
    kqtest::TypeText(L"梁");
    // The editor opens without its text selected, so the character is added to \"I2\": the length
    // goes from 2 to 3. A closed editor would fail the first half of the condition.
    ASSERT_TRUE(Pump([&] { return Editor() != nullptr && ::GetWindowTextLengthW(Editor()) == before + 1; }));

    // The item goes while its editor is still open, so Enter finds no item with index 2. The owner
    // would agree, so only the bar itself can hold the label back.
    m_bar->RemoveItem(2);
    TypeAndPress(L"已删", VK_RETURN);
    EXPECT_TRUE(NotesOf(BAR_NOTIFY_ITEMLABEL).empty());
    EXPECT_EQ(m_bar->Labels(), (std::vector<std::wstring>{L"I0", L"I1"}));
}

TEST_F(GroupEdit, ALongLargeViewLabelWidensTheEditorThenMakesItTaller)
{
    Fill(1, 2);
    m_bar->StartItemEdit(0);
    ASSERT_TRUE(Pump([&] { return ::GetFocus() == Editor(); }));
    CRect client;
    m_bar->GetClientRect(client);
    ::SendMessageW(Editor(), EM_SETSEL, 0, -1);
    kqtest::PressKey(VK_DELETE);
    // A word too long for one line may widen the editor, to the bar's edge at most ...
    const std::wstring word = L"KJL-0123456789-ABCDEFGHIJKLMNOPQRSTUV";
    kqtest::TypeText(word);
    ASSERT_TRUE(Pump([&] { return ::GetWindowTextLengthW(Editor()) == static_cast<int>(word.size()); }));
    CRect rect;
    ::GetWindowRect(Editor(), rect);
    // GetWindowRect gives screen coordinates; the limits are in the bar's client coordinates.
    m_bar->ScreenToClient(rect);
    EXPECT_LE(rect.right, client.right);
    // The height is taken after the long word has been entered, so the later comparison measures
    // only what the additional words bring about.
    const int oneLine = rect.Height();
    // ... then more words make it taller, to the bar's bottom at most.
    const std::wstring more = L" 钢筋混凝土框架梁 钢筋混凝土框架梁 钢筋混凝土框架梁";
    // This text is added to the word, not typed over it: 37 + 27 = 64 characters in the end.
    kqtest::TypeText(more);
    ASSERT_TRUE(Pump(
        [&] { return ::GetWindowTextLengthW(Editor()) == static_cast<int>(word.size() + more.size()); }));
    ::GetWindowRect(Editor(), rect);
    m_bar->ScreenToClient(rect);
    EXPECT_GT(rect.Height(), oneLine);
    EXPECT_LE(rect.right, client.right);
    EXPECT_LE(rect.bottom, client.bottom);
    kqtest::PressKey(VK_ESCAPE);
    ASSERT_TRUE(Pump([&] { return Editor() == nullptr; }));
}

} // namespace

namespace
{

TEST_F(GroupEdit, SmallViewEditorFollowsTheTextWidthAndAFolderEditorKeepsItsSize)
{
    Fill(2, 2);
    m_bar->SetSmallIconView(true);
    CRect client;
    m_bar->GetClientRect(client);
    // The editor changes size as text arrives, so its rectangle is read afresh on each call.
    auto editorRect = [&]
    {
        CRect rect;
        ::GetWindowRect(Editor(), rect);
        m_bar->ScreenToClient(rect);
        return rect;
    };
    m_bar->StartItemEdit(1);
    ASSERT_TRUE(Pump([&] { return ::GetFocus() == Editor(); }));
    ::SendMessageW(Editor(), EM_SETSEL, 0, -1);
    kqtest::PressKey(VK_DELETE);
    const std::wstring text = L"钢筋混凝土框架梁钢筋混凝土框架梁钢筋混凝土";
    kqtest::TypeText(text);
    ASSERT_TRUE(Pump([&] { return ::GetWindowTextLengthW(Editor()) == static_cast<int>(text.size()); }));
    EXPECT_EQ(editorRect().right, client.right - 1) << "never past the bar's edge less one";
    ::SendMessageW(Editor(), EM_SETSEL, 0, -1);
    // With everything selected, one typed character replaces all 21, so the length falls to 1
    // without a Delete.
    kqtest::TypeText(L"梁");
    ASSERT_TRUE(Pump([&] { return ::GetWindowTextLengthW(Editor()) == 1; }));
    EXPECT_LT(editorRect().right, client.right / 2) << "it shrinks with the text";
    kqtest::PressKey(VK_ESCAPE);
    ASSERT_TRUE(Pump([&] { return Editor() == nullptr; }));

    m_bar->StartGroupEdit(0);
    ASSERT_TRUE(Pump([&] { return ::GetFocus() == Editor(); }));
    // The size before typing is the reference: 21 characters are added to \"F0\", 23 in all, and
    // the rectangle must not change.
    const CRect before = editorRect();
    kqtest::TypeText(text);
    // Every character has been handled, growing step included, once the editor holds them all.
    ASSERT_TRUE(Pump([&] { return ::GetWindowTextLengthW(Editor()) == static_cast<int>(text.size()) + 2; }));
    EXPECT_EQ(editorRect(), before);
    kqtest::PressKey(VK_ESCAPE);
    ASSERT_TRUE(Pump([&] { return Editor() == nullptr; }));
}

TEST_F(GroupEdit, StartingASecondEditCommitsTheFirst)
{
    Fill(1, 3);
    s_reply = [](const BarNote&) { return LRESULT(1); };
    m_bar->StartItemEdit(0);
    ASSERT_TRUE(Pump([&] { return ::GetFocus() == Editor(); }));
    ::SendMessageW(Editor(), EM_SETSEL, 0, -1);
    kqtest::TypeText(L"甲");
    ASSERT_TRUE(Pump([&] { return ::GetWindowTextLengthW(Editor()) == 1; }));
    // The first editor is still open here, with no Enter pressed. Opening the second must commit
    // item 0 by itself.
    m_bar->StartItemEdit(2);
    kqtest::PumpPending();
    ASSERT_EQ(NotesOf(BAR_NOTIFY_ITEMLABEL).size(), 1u);
    EXPECT_EQ(m_bar->GetItemText(0), CString(L"甲"));
    kqtest::PressKey(VK_ESCAPE);
    ASSERT_TRUE(Pump([&] { return Editor() == nullptr; }));
    // The count is still 1 after Escape, so the second edit added no note of its own.
    EXPECT_EQ(NotesOf(BAR_NOTIFY_ITEMLABEL).size(), 1u);
}

} // namespace

namespace
{

/// Makes the next edit window that this thread creates fail: its WM_CREATE answers -1, or the creation
/// is refused before the window gets any message. Unhooks when it goes.
class CFailNextEdit
{
public:
    // The two ways end differently. After -1 from WM_CREATE the system destroys a window that
    // already has its procedure, which then sees the destroy messages; a refused creation never
    // gets that far. The editor object must be freed exactly once in both.
    enum class Way
    {
        CreateAnswersMinusOne,
        CreationRefused
    };
    explicit CFailNextEdit(Way way)
    {
        // A hook procedure gets no object pointer, so its state is static and only one instance
        // may live at a time. The way is set before the hook can run.
        s_way = way;
        s_hook = ::SetWindowsHookExW(WH_CBT, &Hook, nullptr, ::GetCurrentThreadId());
    }
    ~CFailNextEdit() { ::UnhookWindowsHookEx(s_hook); }
    CFailNextEdit(const CFailNextEdit&) = delete;
    CFailNextEdit& operator=(const CFailNextEdit&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        wchar_t name[16] = {};
        // For this code wParam is the new window's handle. Class names ignore case, hence the
        // comparison. There is no counter: each edit window that the thread creates while the hook
        // is in place is caught.
        if (code == HCBT_CREATEWND && ::GetClassNameW(reinterpret_cast<HWND>(wParam), name, 16) > 0 &&
            lstrcmpiW(name, L"Edit") == 0)
        {
            // A nonzero result for HCBT_CREATEWND makes the system give up the window, and the
            // creating call returns null.
            if (s_way == Way::CreationRefused)
                return 1;
            // The framework's own hook has run first and put its procedure in place; go in front of it.
            s_previous = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
                reinterpret_cast<HWND>(wParam), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FailingCreate)));
        }
        return ::CallNextHookEx(s_hook, code, wParam, lParam);
    }
    static LRESULT CALLBACK FailingCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Only WM_CREATE is answered here. The rest, the destroy messages included, goes on to the
        // framework's procedure, which needs them to let go of the window.
        if (message == WM_CREATE)
            return -1;
        return ::CallWindowProcW(s_previous, window, message, wParam, lParam);
    }
    static inline Way s_way = Way::CreateAnswersMinusOne;
    static inline HHOOK s_hook = nullptr;
    static inline WNDPROC s_previous = nullptr;
};

TEST_F(GroupEdit, AnEditorWhoseWindowCannotBeMadeIsFreedOnceAndTheBarGoesOn)
{
    Fill(2, 3);
    s_reply = [](const BarNote&) { return LRESULT(1); };
    const struct
    {
        const char* what;
        CFailNextEdit::Way way;
        bool folder;
    } cases[] = {
        {"folder name, WM_CREATE fails", CFailNextEdit::Way::CreateAnswersMinusOne, true},
        {"item label, WM_CREATE fails", CFailNextEdit::Way::CreateAnswersMinusOne, false},
        {"folder name, creation refused", CFailNextEdit::Way::CreationRefused, true},
        {"item label, creation refused", CFailNextEdit::Way::CreationRefused, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        {
            // Locals are destroyed in reverse order, so the hook is removed before the block check
            // ends. Pumping inside this scope lets a delayed release of the editor count as well.
            CExpectNoNewBlocks noLeaks;
            CFailNextEdit failing(c.way);
            if (c.folder)
                m_bar->StartGroupEdit(1);
            else
                m_bar->StartItemEdit(1);
            kqtest::PumpPending();
            EXPECT_EQ(Editor(), nullptr) << "the edit does not start";
        }
        // The bar still edits: a later edit starts and commits.
        m_bar->StartItemEdit(0);
        TypeAndPress(L"梁", VK_RETURN);
        EXPECT_EQ(m_bar->GetItemText(0), CString(L"梁"));
        // The old label is put back so that the next round's \"梁\" must come from its own edit.
        m_bar->SetItemText(0, L"I0");
    }
    const auto notes = NotesOf(BAR_NOTIFY_ITEMLABEL);
    // Each of the four rounds has one successful item edit, which makes four notes; a failed edit
    // that reported itself would raise the number.
    EXPECT_EQ(notes.size(), std::size(cases)) << "only the later edits are reported";
    EXPECT_TRUE(NotesOf(BAR_NOTIFY_FOLDERLABEL).empty());
    EXPECT_EQ(m_bar->GetFolderName(1), CString(L"F1"));
}

} // namespace
