// The exception classes through KqAfx.dll: freeing rules, messages, the macro blocks and the message
// box that ReportError shows.
#include <afx.h>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Each destructor run adds one, for stack and heap objects alike, so a test that reads the count
// sets it to zero first.
int g_destroyed = 0;

// An exception of the test whose destruction is counted and whose message is its own.
class CCountedException : public CException
{
public:
    // An exception built this way is destroyed by Delete. One built with FALSE through the other
    // constructor is left for its scope to destroy.
    CCountedException() = default;
    explicit CCountedException(BOOL autoDelete) : CException(autoDelete) {}
    ~CCountedException() override { ++g_destroyed; }
    // Declaring this overload hides the base's const one, which the using declaration below brings
    // back. The help number 77 and the two-character text occur nowhere else, so a caller that
    // gets them has reached this override.
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, PUINT helpContext = nullptr) override
    {
        if (helpContext != nullptr)
            *helpContext = 77;
        // lstrcpynW counts the terminating zero in maxChars, so it copies at most maxChars - 1
        // characters and then ends the string.
        lstrcpynW(buffer, L"\u8BA1\u6570", static_cast<int>(maxChars));
        return TRUE;
    }
    using CException::GetErrorMessage;
};

// Throws a pointer to a heap object, so whoever catches it has to see that it is freed.
void ThrowCounted()
{
    throw new CCountedException;
}
} // namespace

TEST(AfxException, DeleteFreesHeapObjectsOnly)
{
    g_destroyed = 0;
    CCountedException* heap = new CCountedException;
    heap->Delete();
    EXPECT_EQ(1, g_destroyed);
    {
        // Delete does nothing to this object: the count stays at 1 inside the block and becomes 2
        // only when the scope ends.
        CCountedException onStack(FALSE);
        onStack.Delete();
        EXPECT_EQ(1, g_destroyed);
    }
    EXPECT_EQ(2, g_destroyed);

    CException* first = nullptr;
    CException* second = nullptr;
    try
    {
        AfxThrowMemoryException();
    }
    catch (CException* e)
    {
        // The address is kept to compare it with that of the second throw.
        first = e;
        e->Delete();
    }
    try
    {
        AfxThrowMemoryException();
    }
    catch (CMemoryException* e)
    {
        second = e;
        e->Delete();
    }
    EXPECT_NE(nullptr, first);
    EXPECT_EQ(first, second) << "the out-of-memory exception is one preallocated object";
    // The object is used here after two calls of Delete, which works only because Delete does not
    // destroy the preallocated exception.
    EXPECT_TRUE(first->IsKindOf(RUNTIME_CLASS(CSimpleException)));
}

TEST(AfxException, MessagesFitTheBufferOrAreCut)
{
    struct Case
    {
        // The throwers take no arguments, so one plain function pointer type serves every row.
        void (*thrower)();
        CRuntimeClass* kind;
    } cases[] = {
        {AfxThrowMemoryException, RUNTIME_CLASS(CMemoryException)},
        {AfxThrowNotSupportedException, RUNTIME_CLASS(CNotSupportedException)},
        {AfxThrowInvalidArgException, RUNTIME_CLASS(CInvalidArgException)},
        {AfxThrowUserException, RUNTIME_CLASS(CUserException)},
    };
    for (const Case& c : cases)
    {
        try
        {
            c.thrower();
            ADD_FAILURE() << "nothing thrown";
        }
        catch (CException* e)
        {
            // The catch is by the common base, so the exact class is compared here. IsKindOf would
            // also accept a class derived from the expected one.
            EXPECT_EQ(c.kind, e->GetRuntimeClass());
            wchar_t text[128];
            // Starts at 99 so that the zero checked below must have been written by the call.
            UINT help = 99;
            EXPECT_TRUE(e->GetErrorMessage(text, 128, &help));
            EXPECT_EQ(0u, help);
            EXPECT_GT(wcslen(text), 3u);
            // The buffer starts without a zero. A length of 2 therefore means two characters of
            // text and a terminator written at index 2.
            wchar_t tiny[3] = {L'x', L'x', L'x'};
            e->GetErrorMessage(tiny, 3);
            EXPECT_EQ(2u, wcslen(tiny)) << "cut to fit with its terminating zero";
            e->Delete();
        }
    }
    // The const overload reaches a class's override of the other one.
    const CCountedException counted(FALSE);
    wchar_t text[16];
    UINT help = 0;
    EXPECT_TRUE(counted.GetErrorMessage(text, 16, &help));
    EXPECT_STREQ(L"\u8BA1\u6570", text);
    EXPECT_EQ(77u, help);

    // A default file exception has the cause none and so no message. The call returns FALSE, yet
    // it still empties the buffer: the x placed there must be gone.
    CFileException none;
    text[0] = L'x';
    EXPECT_FALSE(none.GetErrorMessage(text, 16));
    EXPECT_STREQ(L"", text);
}

TEST(AfxException, FileExceptionCausesFollowSystemErrors)
{
    struct Case
    {
        LONG osError;
        // Expected cause. The last row is an error without a cause of its own, which falls back to
        // genericException.
        int cause;
    } cases[] = {
        {ERROR_SUCCESS, CFileException::none},
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_OUTOFMEMORY, CFileException::genericException},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cause, CFileException::OsErrorToException(c.osError)) << c.osError;
    EXPECT_EQ(CFileException::fileNotFound, CFileException::ErrnoToException(ENOENT));
    // A success code throws nothing, so the function itself tells success from failure.
    EXPECT_NO_THROW(CFileException::ThrowOsError(ERROR_SUCCESS));
    try
    {
        // The exception must carry all three facts: the translated cause, the untranslated system
        // code and the file name.
        CFileException::ThrowOsError(ERROR_LOCK_VIOLATION, L"locked.bin");
        ADD_FAILURE() << "nothing thrown";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(CFileException::lockViolation, e->m_cause);
        EXPECT_EQ(ERROR_LOCK_VIOLATION, e->m_lOsError);
        EXPECT_STREQ(L"locked.bin", e->m_strFileName);
        e->Delete();
    }
}

TEST(AfxException, MacroBlocksFreeWhatTheyCatch)
{
    g_destroyed = 0;
    bool caught = false;
    // No handler in this block calls Delete. The macros free the object when the handler is left,
    // which is why the count is 1 after END_CATCH.
    TRY
    {
        ThrowCounted();
    }
    // This handler has to be passed over, because the thrown class is not derived from
    // CFileException. Reaching it fails the test.
    CATCH(CFileException, e)
    {
        ADD_FAILURE() << e->m_cause;
    }
    AND_CATCH(CCountedException, e)
    {
        caught = e != nullptr;
    }
    END_CATCH
    EXPECT_TRUE(caught);
    EXPECT_EQ(1, g_destroyed);

    // THROW_LAST passes the exception on without freeing it.
    CException* outer = nullptr;
    // The plain try around the macro block receives the rethrown pointer. From there the macros no
    // longer own it, and the test frees it itself.
    try
    {
        TRY
        {
            ThrowCounted();
        }
        CATCH_ALL(e)
        {
            THROW_LAST();
        }
        END_CATCH_ALL
    }
    catch (CException* e)
    {
        outer = e;
    }
    // The 1 is left from the first half of the test. The second object is still alive here and
    // brings the count to 2 when it is deleted.
    EXPECT_EQ(1, g_destroyed);
    ASSERT_NE(nullptr, outer);
    outer->Delete();
    EXPECT_EQ(2, g_destroyed);
}

namespace
{
// Filled by CloseMessageBox while ReportError is still running, and read by the test once it has
// returned.
std::wstring g_boxText;

// Window enumeration callback: TRUE goes on to the next window, FALSE stops after the box has been
// found.
BOOL CALLBACK CloseMessageBox(HWND window, LPARAM)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    // #32770 is the window class of system dialogs, message boxes included. A box that is not
    // visible yet is passed over, and the next timer tick looks again.
    if (wcscmp(className, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    wchar_t text[256] = {};
    GetDlgItemTextW(window, 0xFFFF, text, 256);
    g_boxText = text;
    // Posted, not sent, so that the enumeration finishes before the box handles the command. IDOK
    // then becomes the result of ReportError.
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// Runs inside the message box's own message loop: reads the box and closes it.
void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), CloseMessageBox, 0);
}
} // namespace

TEST(AfxException, ReportErrorShowsTheMessageInABox)
{
    g_boxText.clear();
    // ReportError blocks until the box closes, so the timer must run beforehand. A timer without a
    // window gets its id from the system, and KillTimer needs that returned value.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, OnTimer);
    CFileException error(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, L"\u7F3A\u5931.txt");
    EXPECT_EQ(IDOK, error.ReportError(MB_OK));
    KillTimer(nullptr, timer);
    EXPECT_EQ(L"\u7F3A\u5931.txt was not found.", g_boxText);
}
