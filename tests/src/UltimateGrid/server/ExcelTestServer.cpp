// The strict automation server of the Excel tests: the application, workbook collection and workbook
// objects over the model, the class factory and the functions that the tests call. The COM objects
// never hold each other, only the model, so a reference that a client forgets to give back shows as a
// live object.
#include "ExcelTestServer.h"
#include "ExcelTestBook.h"
#include "ExcelTestObject.h"
#include "ExcelTestSheets.h"

namespace
{
using namespace exceltest;

// The one class that DllGetClassObject answers for; a client has to ask for this same value.
const CLSID kServerClsid = {0x5B0E6C71, 0x3D2A, 0x4F88, {0x9A, 0x41, 0xC6, 0xE2, 0xD7, 0xB0, 0x9F, 0x13}};

// Counts the references to the factory and the LockServer locks together, since the factory has no
// count of its own.
LONG serverLocks = 0;
// While set, Workbooks.Add succeeds but hands back an empty result.
bool addAnswersNothing = false;

// Shares the Book with the application's list, so the object stays usable as a COM object after
// the book has left that list; the open flag then tells that it is closed.
class BookObject final : public Object
{
public:
    BookObject(std::shared_ptr<App> app, std::shared_ptr<Book> book)
        : Object(L"Workbook", std::move(app)), m_book(std::move(book))
    {
    }

protected:
    // Object::Invoke passes the position in Members as the index, so these values must keep the
    // order of that table.
    enum
    {
        kWorksheets,
        kFileFormat,
        kSaveAs,
        kClose
    };
    const std::vector<Member>& Members() const override
    {
        static const std::vector<Member> members = {{L"Worksheets", DISPATCH_PROPERTYGET, 0, 0},
                                                    {L"FileFormat", DISPATCH_PROPERTYGET, 0, 0},
                                                    {L"SaveAs", DISPATCH_METHOD, 0, 12},
                                                    {L"Close", DISPATCH_METHOD, 0, 3}};
        return members;
    }

    Fault Call(int index, const Args& args, const VARIANT*, VARIANT& answer) override
    {
        // Checked ahead of every member, so a second Close fails too, as does any call after
        // Workbooks.Close.
        if (!m_book->open)
            return Described(L"The workbook is closed.");
        switch (index)
        {
        case kWorksheets:
            Answer(answer, NewSheetsObject(m_app, m_book));
            return {};
        case kFileFormat:
            Answer(answer, m_book->format);
            return {};
        case kSaveAs:
            return SaveAs(args);
        default:
            return Close(args);
        }
    }

private:
    // Filename, FileFormat, Password, WriteResPassword, ReadOnlyRecommended, CreateBackup, AccessMode,
    // ConflictResolution, AddToMru, TextCodepage, TextVisualLayout, Local.
    Fault SaveAs(const Args& args)
    {
        enum
        {
            kFilename,
            kFormat,
            kAccessMode = 6
        };
        HRESULT hr = args.Expect(kFilename, {VT_BSTR}, false);
        if (SUCCEEDED(hr))
            hr = args.Expect(kFormat, {VT_I4, VT_I2}, true);
        // Covers the arguments from the third on, as far as the call supplied them. Apart from the
        // access mode at position 6 they must be left out. The loop ends at the first failure, so
        // the status and the reported argument index belong to the same argument.
        for (size_t i = kFormat + 1; SUCCEEDED(hr) && i < args.Count(); ++i)
            hr = i == kAccessMode ? args.Expect(i, {VT_I4, VT_I2}, true) : args.ExpectMissing(i);
        if (FAILED(hr))
            return Status(hr);
        if (!args.Missing(kAccessMode) && (args.Integer(kAccessMode) < 1 || args.Integer(kAccessMode) > 3))
            return Described(L"SaveAs method failed: bad access mode.");
        // Without a format argument the book is written in its current format.
        const long format = args.Missing(kFormat) ? m_book->format : args.Integer(kFormat);
        if (format != kFormatWorkbook && format != kFormatBinary)
            return Described(L"SaveAs method failed: unknown file format.");
        if (!SaveBookFile(args.Text(kFilename), *m_book, format))
            return Described(L"Cannot access '" + args.Text(kFilename) + L"'.");
        return {};
    }

    Fault Close(const Args& args)
    {
        HRESULT hr = args.Expect(0, {VT_BOOL, VT_I2, VT_I4}, true);
        if (SUCCEEDED(hr))
            hr = args.ExpectMissing(1);
        if (SUCCEEDED(hr))
            hr = args.ExpectMissing(2);
        if (FAILED(hr))
            return Status(hr);
        if (!args.Missing(0) && args.Integer(0) != 0)
            return Described(L"The test server closes workbooks without saving only.");
        // The flag is cleared on the shared Book, so whoever else holds it sees the close as well;
        // removing it from the list alone would not tell them.
        m_book->open = false;
        auto& books = m_app->books;
        // Books are matched by identity, not by content. The loop must end after the erase, which
        // invalidates the iterator.
        for (auto it = books.begin(); it != books.end(); ++it)
            if (*it == m_book)
            {
                books.erase(it);
                break;
            }
        return {};
    }

    std::shared_ptr<Book> m_book;
};

class BooksObject final : public Object
{
public:
    explicit BooksObject(std::shared_ptr<App> app) : Object(L"Workbooks", std::move(app)) {}

protected:
    enum
    {
        kAdd,
        kClose
    };
    const std::vector<Member>& Members() const override
    {
        static const std::vector<Member> members = {{L"Add", DISPATCH_METHOD, 0, 1},
                                                    {L"Close", DISPATCH_METHOD, 0, 0}};
        return members;
    }

    Fault Call(int index, const Args& args, const VARIANT*, VARIANT& answer) override
    {
        if (index == kClose)
        {
            // Clients may still hold workbook objects. Clearing the list drops only the
            // application's references, so each book must be marked closed first for those objects
            // to refuse further calls.
            for (const auto& book : m_app->books)
                book->open = false;
            m_app->books.clear();
            return {};
        }
        const HRESULT hr = args.Expect(0, {VT_BSTR}, true);
        if (FAILED(hr))
            return Status(hr);
        auto book = std::make_shared<Book>();
        // Without a template the new book gets one empty sheet, "Sheet1". With one, the file is
        // loaded into a fresh book that is dropped on failure, so the application's list is
        // untouched.
        if (args.Missing(0))
            book->sheets.push_back(std::make_shared<Sheet>(Sheet{L"Sheet1", {}}));
        else if (!LoadBook(args.Text(0), *book))
            return Described(L"Cannot open the template '" + args.Text(0) + L"'.");
        // Comes after the argument and template checks, so those still fail as usual. The answer
        // stays VT_EMPTY and no book joins the list, yet Invoke logs the call as a success.
        if (addAnswersNothing)
            return {};
        m_app->books.push_back(book);
        // The new object starts with a count of one, and that reference passes to the caller
        // through the answer, so no AddRef is needed.
        Answer(answer, new BookObject(m_app, book));
        return {};
    }
};

// The root of the model: each application object makes its own App, so two of them share no books
// and quitting one leaves the other running.
class AppObject final : public Object
{
public:
    AppObject() : Object(L"Application", std::make_shared<App>()) {}

protected:
    const std::vector<Member>& Members() const override
    {
        static const std::vector<Member> members = {{L"Workbooks", DISPATCH_PROPERTYGET, 0, 0},
                                                    {L"Quit", DISPATCH_METHOD, 0, 0}};
        return members;
    }

    // Quit only sets the flag. From then on Object::Invoke answers RPC_E_DISCONNECTED for every
    // object that shares this App, a second Quit included.
    Fault Call(int index, const Args&, const VARIANT*, VARIANT& answer) override
    {
        if (index == 0)
            Answer(answer, new BooksObject(m_app));
        else
            m_app->quit = true;
        return {};
    }
};

// There is a single static instance, so Release only counts down and must never delete it.
class Factory final : public IClassFactory
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory))
        {
            *ppv = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++serverLocks); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--serverLocks); }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        *ppv = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        auto* app = new AppObject();
        const HRESULT hr = app->QueryInterface(riid, ppv);
        // Gives back the reference from construction. When QueryInterface succeeded, the count
        // goes from 2 to 1 and the client owns the object; when it failed, it goes from 1 to 0 and
        // the object is deleted.
        app->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        serverLocks += lock ? 1 : -1;
        return S_OK;
    }
};

Factory factory;
} // namespace
extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    if (!IsEqualCLSID(clsid, kServerClsid))
        return CLASS_E_CLASSNOTAVAILABLE;
    // The successful query adds to serverLocks, so the DLL reports itself as in use until the
    // client releases the factory.
    return factory.QueryInterface(riid, ppv);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    // Both counts are needed: objects do not touch serverLocks, and the factory is not among
    // liveObjects.
    return liveObjects == 0 && serverLocks == 0 ? S_OK : S_FALSE;
}

LONG ExcelTestLiveObjects()
{
    return liveObjects;
}

// The pointer leads into callLog itself, so it holds only until the next logged call or reset;
// copy the text to keep it longer.
const wchar_t* ExcelTestCallLog()
{
    return callLog.c_str();
}

// Clears the text only; the count of live objects carries on.
void ExcelTestResetLog()
{
    callLog.clear();
}

// The setting lasts until it is switched off again; resetting the log does not change it.
void ExcelTestAddAnswersNothing(BOOL on)
{
    addAnswersNothing = on != FALSE;
}
