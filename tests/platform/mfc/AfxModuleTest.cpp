// Module state, the resource chain and run-time classes across modules, with a real extension DLL
// (linked) and a second one that is loaded and unloaded while the test runs.
#include <afx.h>
#include <afxcoll.h>
#include <gtest/gtest.h>
#include "extension/AfxTestExtension.h"

namespace
{
// Must equal the greeting in the extension's resources, and the caption below that of its dialog.
const wchar_t kGreeting[] = L"\u6269\u5C55\u6A21\u5757\u7684\u5B57\u7B26\u4E32";
const wchar_t kDialogCaption[] = L"\u6269\u5C55\u5BF9\u8BDD\u6846";

// Looks the module up without adding a reference, so the result must not be freed. It is null if
// the DLL is not loaded.
HMODULE Extension()
{
    return GetModuleHandleW(L"AfxTestExtension.dll");
}

// A class of the test program derived from a class of the extension DLL.
class CLocalCircle : public CExtCircle
{
    // Gives the class run-time type information but no way to create objects by class, which the
    // CreateObject check in the run-time class test relies on.
    DECLARE_DYNAMIC(CLocalCircle)
};
IMPLEMENT_DYNAMIC(CLocalCircle, CExtCircle)

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM)
{
    // TRUE only for the initial message, which lets the system set the focus. Everything else gets
    // the dialog's default handling.
    return message == WM_INITDIALOG;
}
} // namespace

TEST(AfxModule, StateDescribesTheApplication)
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    ASSERT_NE(nullptr, state);
    EXPECT_EQ(state, AfxGetModuleState());
    EXPECT_EQ(GetModuleHandleW(nullptr), AfxGetInstanceHandle());
    EXPECT_EQ(GetModuleHandleW(nullptr), AfxGetResourceHandle());
}

TEST(AfxModule, ExtensionResourcesJoinTheChainAfterTheApplication)
{
    ASSERT_NE(nullptr, Extension());
    EXPECT_EQ(Extension(), AfxFindStringResourceHandle(IDS_EXT_GREETING));
    CString greeting;
    EXPECT_TRUE(greeting.LoadString(IDS_EXT_GREETING));
    EXPECT_STREQ(kGreeting, greeting);
    CStringA narrow;
    EXPECT_TRUE(narrow.LoadString(IDS_EXT_GREETING));
    // The expected text goes through the same conversion to narrow characters, so the comparison
    // holds whatever the code page, even where characters are lost.
    EXPECT_STREQ(CStringA(kGreeting), narrow);
    // A resource id in place of a string pointer makes the constructor load the string.
    EXPECT_STREQ(kGreeting, CString(MAKEINTRESOURCEW(IDS_EXT_GREETING)));

    // The application's own string of the same id comes first.
    CString shadowed;
    EXPECT_TRUE(shadowed.LoadString(IDS_EXT_SHADOWED));
    EXPECT_STREQ(L"from the application", shadowed);
    // Naming a module skips the chain, which is how the string hidden by the application's can
    // still be reached.
    EXPECT_TRUE(shadowed.LoadString(Extension(), IDS_EXT_SHADOWED));
    EXPECT_STREQ(L"from the extension", shadowed);

    CString untouched(L"keep");
    // A failed load must leave the old text alone. The next id up has to stay unused for this and
    // for the buffer check below.
    EXPECT_FALSE(untouched.LoadString(IDS_EXT_GREETING + 1));
    EXPECT_STREQ(L"keep", untouched);

    wchar_t cut[4];
    // Four characters of room hold three of text and the zero, and the result counts only the
    // text. Unlike the CString load, a failure here empties the buffer.
    EXPECT_EQ(3, AfxLoadString(IDS_EXT_GREETING, cut, 4));
    EXPECT_STREQ(CString(kGreeting).Left(3), cut);
    EXPECT_EQ(0, AfxLoadString(IDS_EXT_GREETING + 1, cut, 4));
    EXPECT_STREQ(L"", cut);

    CString format;
    format.Format(IDS_EXT_GREETING);
    EXPECT_STREQ(kGreeting, format);
}

TEST(AfxModule, DialogTemplateIsFoundInTheExtension)
{
    HINSTANCE found = AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_EXT_DIALOG), RT_DIALOG);
    ASSERT_EQ(Extension(), found);
    HWND dialog = CreateDialogParamW(found, MAKEINTRESOURCEW(IDD_EXT_DIALOG), nullptr, QuietDialog, 0);
    ASSERT_NE(nullptr, dialog);
    wchar_t caption[64] = {};
    GetWindowTextW(dialog, caption, 64);
    EXPECT_STREQ(kDialogCaption, caption);
    DestroyWindow(dialog);
    // A resource that no module holds leads back to the current resource handle.
    EXPECT_EQ(AfxGetResourceHandle(), AfxFindResourceHandle(MAKEINTRESOURCEW(4242), RT_DIALOG));
}

TEST(AfxModule, CurrentResourceHandleIsSearchedFirst)
{
    // The handle is state shared by the whole program, so it has to be put back or later tests
    // would search in the wrong order. Only EXPECT checks stand in between, so a failed one does
    // not skip the restoring call.
    const HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(Extension());
    EXPECT_EQ(Extension(), AfxGetResourceHandle());
    CString shadowed;
    EXPECT_TRUE(shadowed.LoadString(IDS_EXT_SHADOWED));
    EXPECT_STREQ(L"from the extension", shadowed);
    AfxSetResourceHandle(saved);
    EXPECT_TRUE(shadowed.LoadString(IDS_EXT_SHADOWED));
    EXPECT_STREQ(L"from the application", shadowed);
}

TEST(AfxModule, LoadingAndUnloadingAnExtensionAddsAndRemovesItsResources)
{
    CString text;
    EXPECT_FALSE(text.LoadString(IDS_LOADABLE_TEXT));
    // The second round shows that unloading left the chain able to take the same DLL again.
    for (int round = 0; round < 2; ++round)
    {
        HMODULE loadable = LoadLibraryW(L"AfxTestLoadable.dll");
        ASSERT_NE(nullptr, loadable);
        EXPECT_EQ(loadable, AfxFindStringResourceHandle(IDS_LOADABLE_TEXT));
        EXPECT_TRUE(text.LoadString(IDS_LOADABLE_TEXT));
        EXPECT_STREQ(L"\u53EF\u52A0\u8F7D", text);
        ASSERT_TRUE(FreeLibrary(loadable));
        // Null proves that the DLL has really gone and was not kept loaded by another reference.
        // Only then do the failed lookups below mean that its resources left the chain.
        EXPECT_EQ(nullptr, GetModuleHandleW(L"AfxTestLoadable.dll"));
        EXPECT_EQ(AfxGetResourceHandle(), AfxFindStringResourceHandle(IDS_LOADABLE_TEXT));
        EXPECT_FALSE(CString().LoadString(IDS_LOADABLE_TEXT));
    }
    // The linked extension is still registered.
    EXPECT_EQ(Extension(), AfxFindStringResourceHandle(IDS_EXT_GREETING));
}

namespace
{
// The argument points to a local variable of the test, which stays valid because the test waits
// for the thread to end. The exit code is 1 if a load fails and 0 after all rounds.
DWORD WINAPI LoadAndUnload(void* rounds)
{
    for (int i = 0; i < *static_cast<int*>(rounds); ++i)
    {
        HMODULE loadable = LoadLibraryW(L"AfxTestLoadable.dll");
        if (loadable == nullptr)
            return 1;
        // Releases the reference taken in the same round, so that the next load can run the DLL's
        // entry point again.
        FreeLibrary(loadable);
    }
    return 0;
}
} // namespace

TEST(AfxModule, SearchingWhileAnotherThreadLoadsExtensionsDoesNotDeadlock)
{
    // Loading runs the extension's entry point under the system's loader lock, and that entry point
    // registers with the chain; a search of the chain on this thread must not wait for the loader
    // while it keeps the registering thread waiting.
    int rounds = 500;
    HANDLE worker = CreateThread(nullptr, 0, LoadAndUnload, &rounds, 0, nullptr);
    ASSERT_NE(nullptr, worker);
    int found = 0;
    // A timeout of zero only polls, so this thread keeps searching for as long as the worker loads
    // and unloads. A deadlock would show as a test that never ends.
    while (WaitForSingleObject(worker, 0) == WAIT_TIMEOUT)
    {
        CString text;
        found += text.LoadString(IDS_EXT_GREETING) ? 1 : 0;
        // The result is ignored, because at any moment the DLL may or may not be loaded. The call
        // is there to send a search through the changing chain.
        text.LoadString(IDS_LOADABLE_TEXT);
    }
    // Starts as a failure, so the check below also fails if the exit code cannot be read.
    DWORD code = 1;
    GetExitCodeThread(worker, &code);
    CloseHandle(worker);
    EXPECT_EQ(0u, code);
    EXPECT_GT(found, 0);
}

TEST(AfxModule, TermWithoutRegistrationsIsHarmless)
{
    AFX_EXTENSION_MODULE unused = {};
    // A null instance is refused and nothing is registered. Ending the unused module must then
    // leave the registrations of others alone, which the last line checks.
    EXPECT_FALSE(AfxInitExtensionModule(unused, nullptr));
    AfxTermExtensionModule(unused);
    EXPECT_EQ(Extension(), AfxFindStringResourceHandle(IDS_EXT_GREETING));
}

TEST(AfxRuntimeClass, ClassesOfAnExtensionWorkAcrossModules)
{
    CRuntimeClass* circle = RUNTIME_CLASS(CExtCircle);
    EXPECT_STREQ("CExtCircle", circle->m_lpszClassName);
    EXPECT_EQ(static_cast<int>(sizeof(CExtCircle)), circle->m_nObjectSize);
    EXPECT_EQ(RUNTIME_CLASS(CExtShape), circle->GetBaseClass());
    EXPECT_EQ(RUNTIME_CLASS(CObject), RUNTIME_CLASS(CExtShape)->GetBaseClass());
    // CObject is the root, and its null base is what ends a walk up the chain of classes.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->GetBaseClass());
    EXPECT_TRUE(circle->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(RUNTIME_CLASS(CExtShape)->IsDerivedFrom(circle));
    EXPECT_FALSE(circle->IsDerivedFrom(nullptr));

    // The class is known only through its run-time description here. The caller owns the new
    // object and deletes it through the base pointer.
    CObject* made = circle->CreateObject();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(circle, made->GetRuntimeClass());
    CExtShape* shape = DYNAMIC_DOWNCAST(CExtShape, made);
    ASSERT_NE(nullptr, shape);
    EXPECT_STREQ(L"\u5706", shape->Name());
    // The object is an exact CExtCircle, so a cast to the class derived from it gives null.
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CLocalCircle, made));
    delete made;
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CLocalCircle)->CreateObject());

    CLocalCircle local;
    EXPECT_TRUE(local.IsKindOf(RUNTIME_CLASS(CExtShape)));
    // The check runs inside the extension, on an object whose class it has never seen. The walk
    // through the base classes crosses from the program into the DLL.
    EXPECT_TRUE(ExtIsShape(&local));
    EXPECT_STREQ("CLocalCircle", local.GetRuntimeClass()->m_lpszClassName);
    const CObject* asObject = &local;
    EXPECT_EQ(&local, DYNAMIC_DOWNCAST(CLocalCircle, asObject));
    CStringArray notAShape;
    EXPECT_FALSE(ExtIsShape(&notAShape));
    // A null object counts as no shape and is not an error.
    EXPECT_FALSE(ExtIsShape(nullptr));
}

TEST(AfxRuntimeClass, ExceptionsThrownInAnExtensionAreCaughtByBase)
{
    // The thrower is declared not to return, so a flag set by the handler tells whether it threw.
    bool caught = false;
    try
    {
        ExtThrowFileException(L"C:\\\u6587\u4EF6.txt");
    }
    catch (CException* e)
    {
        caught = true;
        // Guards the static_cast below, which checks nothing itself.
        ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CFileException)));
        CFileException* file = static_cast<CFileException*>(e);
        EXPECT_EQ(CFileException::accessDenied, file->m_cause);
        EXPECT_STREQ(L"C:\\\u6587\u4EF6.txt", file->m_strFileName);
        // The object was created inside the DLL, and Delete frees it from the program's side.
        e->Delete();
    }
    EXPECT_TRUE(caught) << "nothing thrown";
}
