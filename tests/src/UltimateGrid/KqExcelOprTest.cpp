// CKqExcelOpr through the real COM path: CLSIDFromProgID, CoCreateInstance and IDispatch calls into a
// strict automation server that the test registers as "Excel.Application" and removes afterwards.
#include <UltimateGrid/KqExcelOpr.h>
#include <afxole.h>
#include <gtest/gtest.h>

#include "ExcelTestServer.h"
#include "ScratchFolder.h"
#include "UiTest.h"

#include <cstdlib>
#include <string>

namespace
{
const wchar_t kClassesKey[] = L"Software\\Classes";
const wchar_t kProgId[] = L"Excel.Application";

std::wstring ServerPath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(GetModuleHandleW(L"ExcelTestServer.dll"), path, MAX_PATH);
    return path;
}

void SetDefault(HKEY root, const std::wstring& subKey, const wchar_t* name, const std::wstring& value)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr));
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

// Registers the test server as "Excel.Application" in the machine's classes for its lifetime.
class ServerRegistration
{
public:
    ServerRegistration()
    {
        const std::wstring clsidKey = std::wstring(kClassesKey) + L"\\CLSID\\" + EXCEL_TEST_SERVER_CLSID;
        SetDefault(HKEY_LOCAL_MACHINE, std::wstring(kClassesKey) + L"\\" + kProgId + L"\\CLSID", nullptr,
                   EXCEL_TEST_SERVER_CLSID);
        SetDefault(HKEY_LOCAL_MACHINE, clsidKey + L"\\InprocServer32", nullptr, ServerPath());
        SetDefault(HKEY_LOCAL_MACHINE, clsidKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
        SetDefault(HKEY_LOCAL_MACHINE, clsidKey + L"\\ProgID", nullptr, kProgId);
    }
    ~ServerRegistration()
    {
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(kClassesKey) + L"\\" + kProgId).c_str());
        RegDeleteTreeW(HKEY_LOCAL_MACHINE,
                       (std::wstring(kClassesKey) + L"\\CLSID\\" + EXCEL_TEST_SERVER_CLSID).c_str());
    }
    ServerRegistration(const ServerRegistration&) = delete;
    ServerRegistration& operator=(const ServerRegistration&) = delete;
};

// A template: two sheets; the second holds one cell of each kind that Excel can answer with, starting
// at row 3 so that its used range does not begin at row 1.
const char kTemplate[] = "format\t56\n"
                         "sheet\tSheet1\n"
                         "sheet\t数据\n"
                         "cell\t3\t2\tn\t2.50\n"
                         "cell\t4\t2\tn\t0.33333333333333331\n"
                         "cell\t5\t2\ti\t7\n"
                         "cell\t3\t3\ts\t工程量\n"
                         "cell\t4\t3\td\t45000.5\n"
                         "cell\t5\t3\tb\t1\n"
                         "cell\t3\t4\tl\t12\n"
                         "cell\t4\t4\te\t2148141015\n"
                         "cell\t5\t4\tn\t-1.0005\n";

class KqExcelOprTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ExcelTestResetLog();
        ExcelTestAddAnswersNothing(FALSE);
        m_folder.Write(L"template.xls", kTemplate);
    }
    void TearDown() override
    {
        CoFreeUnusedLibraries();
        AfxOleTerm();
    }
    std::wstring Log() const { return ExcelTestCallLog(); }

    ScratchFolder m_folder;
    ServerRegistration m_registration;
};

TEST_F(KqExcelOprTest, WorkbookRoundTripReleasesEveryReference)
{
    const std::wstring saved = m_folder.Path(L"saved.xls");
    {
        CKqExcelOpr excel;
        ASSERT_TRUE(excel.StartExcelEx());
        EXPECT_NE(nullptr, AfxOleGetMessageFilter());
        excel.OpenBook(m_folder.Path(L"template.xls"));
        ASSERT_EQ(2, excel.GetSheetCount());
        EXPECT_EQ(CString(L"数据"), excel.GetSheetName(2));

        excel.LoadSheet(CString(L"数据"));
        EXPECT_EQ(3, excel.GetRowCount()) << "rows 3 to 5 are used";
        EXPECT_EQ(3, excel.GetColCount()) << "columns B to D are used";
        // Only doubles, strings and VT_INT become text: a date, a Boolean, a VT_I4 and an error value
        // (#DIV/0!) do not.
        const struct
        {
            int column, row;
            const wchar_t* text;
        } cells[] = {
            {2, 3, L"2.5"}, {2, 4, L"0.333"}, {2, 5, L"7"}, {3, 3, L"工程量"}, {3, 4, L""},
            {3, 5, L""},    {4, 5, L"-1"},    {1, 1, L""},  {4, 3, L""},       {4, 4, L""},
        };
        for (const auto& cell : cells)
            EXPECT_EQ(std::wstring(cell.text), excel.GetCell(cell.column, cell.row).GetString())
                << cell.column << "," << cell.row;

        excel.SetCell(1, 6, L"0012");
        excel.SetCell(5, 6, L"桩基");
        EXPECT_EQ(CString(L"0012"), excel.GetCell(1, 6));
        EXPECT_EQ(L"0012", excel.GetText(L"A6"));
        EXPECT_EQ(L"桩基", excel.GetText(L"E6"));
        EXPECT_EQ(4, excel.GetRowCount());
        EXPECT_EQ(5, excel.GetColCount());

        // A missing name is appended after the last sheet and made current.
        excel.LoadSheet(CString(L"新表"));
        ASSERT_EQ(3, excel.GetSheetCount());
        EXPECT_EQ(CString(L"新表"), excel.GetSheetName(3));
        excel.SetCell(2, 2, L"新值");
        // The existing one is found again by its exact name; one that differs in letter case only is
        // the same sheet to Excel, which keeps names unique regardless of case.
        excel.LoadSheet(CString(L"Sheet1"));
        EXPECT_EQ(CString(L""), excel.GetCell(2, 2));
        excel.SetCell(2, 2, L"一");
        excel.LoadSheet(CString(L"SHEET1"));
        EXPECT_EQ(3, excel.GetSheetCount());
        EXPECT_EQ(CString(L"Sheet1"), excel.GetSheetName(1));
        EXPECT_EQ(CString(L"一"), excel.GetCell(2, 2));

        excel.SaveBook(saved);
        excel.CloseBook();
        excel.CloseExcel();
        excel.ReleaseExcel();
        EXPECT_EQ(0, ExcelTestLiveObjects());
        excel.ReleaseExcel();
    }
    EXPECT_EQ(0, ExcelTestLiveObjects());

    const std::wstring log = Log();
    const std::wstring expected[] = {
        L"Workbooks.Add(BSTR '" + m_folder.Path(L"template.xls") + L"')",
        L"Worksheets.Item(I4 2)",
        L"Worksheets.Add(missing, DISPATCH, missing, missing)",
        L"Worksheet.Name=BSTR '新表'",
        L"Range.Item(I4 6, I4 1)",
        L"Range.NumberFormat=BSTR '@'",
        L"Range.Value2=BSTR '0012'",
        L"Worksheet.Range(BSTR 'A6', BSTR 'A6')",
        L"Workbook.SaveAs(BSTR '" + saved +
            L"', I4 56, missing, missing, missing, missing, I4 1, missing, missing, missing, missing, "
            L"missing)",
        L"Workbook.Close(I2 0, missing, missing)\nWorkbooks.Close\nApplication.Quit\n",
    };
    for (const std::wstring& call : expected)
        EXPECT_NE(std::wstring::npos, log.find(call)) << "missing call: " << testing::PrintToString(call);

    // The saved workbook opens again as a template, in the same format, with what was written.
    CKqExcelOpr again;
    ASSERT_TRUE(again.StartExcelEx());
    again.OpenBook(saved);
    ASSERT_EQ(3, again.GetSheetCount());
    EXPECT_EQ(CString(L"新表"), again.GetSheetName(3));
    again.LoadSheet(2);
    EXPECT_EQ(CString(L"0012"), again.GetCell(1, 6));
    EXPECT_EQ(CString(L"2.5"), again.GetCell(2, 3));
    again.LoadSheet(3);
    EXPECT_EQ(CString(L"新值"), again.GetCell(2, 2));
    again.CloseBook();
    again.ReleaseExcel();
    EXPECT_EQ(0, ExcelTestLiveObjects());
}

TEST_F(KqExcelOprTest, FailedCallsReachTheCallerAsOleExceptions)
{
    CKqExcelOpr excel;
    ASSERT_TRUE(excel.StartExcelEx());
    excel.OpenBook(m_folder.Path(L"template.xls"));
    excel.LoadSheet(1);
    excel.SetCell(1, 1, L"保留");

    // A status alone: the sheet index is beyond the sheets, after the current sheet was released.
    SCODE status = S_OK;
    try
    {
        excel.LoadSheet(99);
    }
    catch (COleException* e)
    {
        status = e->m_sc;
        e->Delete();
    }
    EXPECT_EQ(DISP_E_BADINDEX, status);
    status = S_OK;
    try
    {
        excel.GetCell(1, 1);
    }
    catch (COleException* e)
    {
        status = e->m_sc;
        e->Delete();
    }
    EXPECT_EQ(E_UNEXPECTED, status) << "no current sheet is left";

    // Excel's description of the failure.
    CString description;
    try
    {
        excel.SaveBook(m_folder.Path(L"no such folder\\out.xls"));
    }
    catch (COleDispatchException* e)
    {
        description = e->m_strDescription;
        EXPECT_EQ(CString(L"Excel"), e->m_strSource);
        e->Delete();
    }
    EXPECT_NE(-1, description.Find(L"Cannot access")) << description.GetString();

    // A template that cannot be opened leaves the workbook as it was; so does an answer of no workbook.
    description.Empty();
    try
    {
        excel.OpenBook(m_folder.Path(L"missing.xls"));
    }
    catch (COleDispatchException* e)
    {
        description = e->m_strDescription;
        e->Delete();
    }
    EXPECT_FALSE(description.IsEmpty());
    ExcelTestAddAnswersNothing(TRUE);
    excel.OpenBook(m_folder.Path(L"template.xls"));
    ExcelTestAddAnswersNothing(FALSE);
    EXPECT_EQ(2, excel.GetSheetCount());
    excel.LoadSheet(1);
    EXPECT_EQ(CString(L"保留"), excel.GetCell(1, 1));

    excel.CloseBook();
    excel.CloseExcel();
    excel.ReleaseExcel();
    EXPECT_EQ(0, ExcelTestLiveObjects());
}

TEST_F(KqExcelOprTest, CopiesHoldTheirOwnReferences)
{
    CKqExcelOpr original;
    ASSERT_TRUE(original.StartExcelEx());
    original.OpenBook(m_folder.Path(L"template.xls"));
    original.LoadSheet(2);
    {
        CKqExcelOpr copy(original);
        original.ReleaseExcel();
        EXPECT_EQ(CString(L"2.5"), copy.GetCell(2, 3));
        original = copy;
    }
    EXPECT_EQ(CString(L"工程量"), original.GetCell(3, 3));
    original.ReleaseExcel();
    EXPECT_EQ(0, ExcelTestLiveObjects());
}

TEST_F(KqExcelOprTest, TheDriverRefusesUnknownMembersAndWrongInvokeKinds)
{
    _Application app;
    ASSERT_TRUE(app.CreateDispatch(kProgId));
    const struct
    {
        const wchar_t* member;
        WORD kind;
        SCODE status;
    } calls[] = {
        {L"Visible", DISPATCH_PROPERTYGET, DISP_E_UNKNOWNNAME},
        {L"Quit", DISPATCH_PROPERTYGET, DISP_E_MEMBERNOTFOUND},
        {L"Workbooks", DISPATCH_PROPERTYPUT, DISP_E_MEMBERNOTFOUND},
    };
    for (const auto& call : calls)
    {
        SCODE status = S_OK;
        try
        {
            long ignored = 0;
            if (call.kind == DISPATCH_PROPERTYPUT)
                app.SetProperty(kqexcel::MemberId(app, call.member), VT_I4, 1L);
            else
                app.InvokeHelper(kqexcel::MemberId(app, call.member), call.kind, VT_I4, &ignored, nullptr);
        }
        catch (COleException* e)
        {
            status = e->m_sc;
            e->Delete();
        }
        EXPECT_EQ(call.status, status) << testing::PrintToString(std::wstring(call.member));
    }
    Workbooks books(app.GetWorkbooks());
    SCODE status = S_OK;
    try
    {
        // Add wants a file name, not a number.
        books.Add(COleVariant(12L));
    }
    catch (COleException* e)
    {
        status = e->m_sc;
        e->Delete();
    }
    EXPECT_EQ(DISP_E_TYPEMISMATCH, status);
    books.ReleaseDispatch();
    app.ReleaseDispatch();
    EXPECT_EQ(0, ExcelTestLiveObjects());
}

// The thread's message filter as COM sees it (the one that CoRegisterMessageFilter holds).
IMessageFilter* RegisteredFilter()
{
    IMessageFilter* filter = nullptr;
    CoRegisterMessageFilter(nullptr, &filter);
    CoRegisterMessageFilter(filter, nullptr);
    if (filter != nullptr)
        filter->Release();
    return filter;
}

TEST_F(KqExcelOprTest, StartingExcelMakesTheThreadWaitForABusyExcelWithoutAsking)
{
    constexpr DWORD kLongWaitMs = 600000;
    IMessageFilter* filter = RegisteredFilter();
    ASSERT_NE(nullptr, filter);
    {
        // The framework's defaults: a server busy for long makes the user choose; cancelling cancels.
        kqtest::MessageBoxWatcher boxes(IDCANCEL);
        EXPECT_EQ(static_cast<DWORD>(-1),
                  filter->RetryRejectedCall(nullptr, kLongWaitMs, SERVERCALL_RETRYLATER));
        EXPECT_EQ(1u, boxes.Count());
    }
    CKqExcelOpr excel;
    ASSERT_TRUE(excel.StartExcelEx());
    {
        kqtest::MessageBoxWatcher boxes(IDCANCEL);
        EXPECT_EQ(100u, filter->RetryRejectedCall(nullptr, kLongWaitMs, SERVERCALL_RETRYLATER))
            << "asked again after the framework's delay, without a dialog";
        EXPECT_EQ(static_cast<DWORD>(-1), filter->RetryRejectedCall(nullptr, 0, SERVERCALL_REJECTED));
        EXPECT_EQ(static_cast<DWORD>(PENDINGMSG_WAITDEFPROCESS),
                  filter->MessagePending(nullptr, kLongWaitMs, PENDINGTYPE_TOPLEVEL));
        EXPECT_EQ(0u, boxes.Count()) << "neither the busy nor the not-responding dialog";
    }
    // While the thread is busy, calls into it are told to come back later.
    AfxOleGetMessageFilter()->BeginBusyState();
    EXPECT_EQ(static_cast<DWORD>(SERVERCALL_RETRYLATER),
              filter->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr));
    AfxOleGetMessageFilter()->EndBusyState();
    EXPECT_EQ(static_cast<DWORD>(SERVERCALL_ISHANDLED),
              filter->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr));
    excel.ReleaseExcel();
    EXPECT_EQ(0, ExcelTestLiveObjects());
}

// Run only as the child process of the test below.
TEST(KqExcelOprStartTest, DISABLED_StartExcelInChild)
{
    // Exit codes other than StartExcel's 1 tell the parent what went wrong here.
    constexpr int kNoOle = 3;
    if (!AfxOleInit())
        std::exit(kNoOle);
    kqtest::MessageBoxWatcher boxes;
    CKqExcelOpr excel;
    excel.StartExcel();
    // Reaching this line means the process was not ended.
    std::exit(0);
}

TEST(KqExcelOprStartTest, StartExcelEndsTheProcessWithCodeOneWhenExcelCannotBeCreated)
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring command =
        std::wstring(L"\"") + program +
        L"\" --gtest_also_run_disabled_tests --gtest_filter=KqExcelOprStartTest.DISABLED_StartExcelInChild";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 60000));
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(1u, code);
}

TEST(KqExcelOprStartTest, ExcelThatCannotBeCreatedIsReportedAndFails)
{
    ASSERT_TRUE(AfxOleInit());
    {
        kqtest::MessageBoxWatcher boxes;
        CKqExcelOpr excel;
        EXPECT_FALSE(excel.StartExcelEx());
        ASSERT_EQ(1u, boxes.Count());
        EXPECT_EQ(L"Couldn't start Excel and get Application object.", boxes.Boxes()[0].text);
    }
    AfxOleTerm();
}
} // namespace
