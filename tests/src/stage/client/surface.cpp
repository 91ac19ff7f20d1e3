// Reaches every operation of the foundation's public surface through the staged headers and import
// libraries, so that the link fails when one of them is declared but not exported. A few calls run
// and are checked; the rest only have to link.
#include <KqBase.h>
#include <ProcessComm/Dialog_ProcessComm.h>

#include <Dialog_Common.h>
#include <KQMemoryManager.h>
#include <KQWinHTTP.h>
#include <KqCast.h>
#include <KqError.h>
#include <KqKernelFun.h>
#include <ModuleVersion.h>
#include <Timing.h>
#include <ZipArchiveManager.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// A client page derived from the family's base dialog, with its own run-time class and message map.
class CClientPage : public CDialog_Common
{
    // Pairs with IMPLEMENT_DYNAMIC below; together they supply the class record that
    // RUNTIME_CLASS(CClientPage) needs in UseSiblings.
    DECLARE_DYNAMIC(CClientPage)

public:
    CClientPage() : CDialog_Common(1) {}
    void SetSize() override { CDialog_Common::SetSize(); }
    BOOL OnParentOK() override { return CDialog_Common::OnParentOK(); }
    BOOL PreTranslateMessage(MSG* message) override { return CDialog_Common::PreTranslateMessage(message); }

protected:
    // The map has no entries of its own, but it still chains to the map of CDialog_Common, so the
    // base's map must be reachable from outside the library.
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CClientPage, CDialog_Common)
BEGIN_MESSAGE_MAP(CClientPage, CDialog_Common)
END_MESSAGE_MAP()

// A client archive that sees every raw write, as derived archives may.
class CCountingArchive : public CKqArchiveBase
{
public:
    // Counts the size and then forwards, so the bytes are still stored. Declaring this overload
    // hides the typed ones of the base, which is why the using declaration follows. The count is
    // complete only if every typed write comes through this virtual method, and UseArchive checks
    // that.
    void AddData(const void* data, unsigned size) override
    {
        m_written += size;
        CKqArchiveBase::AddData(data, size);
    }
    using CKqArchiveBase::AddData;
    // Running total of bytes passed to the raw writer. UseArchive compares it with GetDataLen and
    // returns it as its result.
    unsigned m_written = 0;
};

// Drops the memory manager's record of a block and leaves the freeing to the caller. Call it
// before delete[]: once freed, the address may be given out again, and a late removal could then
// hit the record of another block.
void Forget(void* block)
{
    CKQMemoryManager::Instance()->RemoveMemoryInfo(block, ".\\Client", __LINE__);
}

// Does nothing; it only has the signature that both callback registrations in UseProcessComm
// accept.
void OnText(int, const CString&) {}

// Sibling services.
void UseSiblings()
{
    CKQMemoryManager* memory = CKQMemoryManager::Instance();
    // A single object, so it is released with plain delete; the converted strings below are arrays
    // and need delete[].
    int* block = new int(0);
    memory->AddMemoryInfo(block, ".\\Client", __LINE__);
    memory->RemoveMemoryInfo(block, ".\\Client", __LINE__);
    delete block;
    (void)KqCast::ToInt(1.0);
    (void)KqCast::ToInt(1u);
    (void)KqCast::ToLong(1.0);
    {
        // The braces end the timer's life here, so its destructor runs before the conversions
        // start.
        CTiming timing(CString(L"Client::UseSiblings"), true, CString(L"Client"), false);
    }

    // Each conversion returns a new array that belongs to the caller, so each result is first
    // forgotten and then deleted as an array.
    char* narrow = KqKernel::Fun::KQ_T2A(L"a");
    Forget(narrow);
    delete[] narrow;
    wchar_t* wide = KqKernel::Fun::KQ_A2T("a");
    Forget(wide);
    delete[] wide;
    char* utf8 = KqKernel::Fun::KQ_W2UTF8(L"a");
    Forget(utf8);
    delete[] utf8;
    wchar_t* back = KqKernel::Fun::KQ_UTF82W("a");
    Forget(back);
    delete[] back;
    unsigned char source[4] = {}, target[64] = {};
    // Goes in as the room in target, 64 bytes, and comes back as the compressed size, which the
    // decompression then takes as its input length. Likewise restored starts at 4, the room in
    // source.
    unsigned long length = sizeof target;
    KqKernel::Fun::gzcompress(source, sizeof source, target, &length);
    unsigned long restored = sizeof source;
    KqKernel::Fun::gzdecompress(target, length, source, &restored);
    CStringArray parts;
    // The separator is a whole string here, so two characters can act as one delimiter.
    KqKernel::Fun::SplitCString(L"a::b", parts, CString(L"::"));
    (void)KqKernel::Fun::GetAppPath();
    KQERROR::PrintInfo(CString(L"client"), 1u);
    KQERROR::PrintInfo(CString(L"client"), 1002u, 0);
    KQERROR::PrintInfo(CString(L"client"), 10u, KQERROR::ErrorStyle_Info);

    CKQWinHTTP http;
    CString reply;
    CStringArray names, values;
    http.PostMultipartDataToHTTP(reply, L"ftp://nowhere", names, values, CString(), 0);
    CZipArchiveManager zip;
    zip.ZipFile(L"", L"", L"", 0);
    CModuleVersion version;
    // Written with the W suffix, the name stays the same whether or not the Windows macro
    // GetFileVersionInfo is in effect.
    version.GetFileVersionInfoW(L"");
    int major = 0, minor = 0, build = 0, revision = 0;
    version.GetVersion(major, minor, build, revision);
    (void)RUNTIME_CLASS(CClientPage);
}

// Text, number, file, path, clipboard and system helpers.
void UseHelpers()
{
    using namespace KqMfc::Fun;
    // Both conversions finish before the loop body first runs, so the two blocks exist side by
    // side and each pass releases one of them. The loop over wide strings does the same with four.
    for (char* narrow : {KQ_W2A(L"a"), KQ_T2A(L"a")})
    {
        Forget(narrow);
        delete[] narrow;
    }
    for (wchar_t* wide : {KQ_A2W("a"), KQ_A2T("a"), KQ_T2W(L"a"), KQ_W2T(L"a")})
    {
        Forget(wide);
        delete[] wide;
    }
    CStringArray parts;
    std::vector<std::wstring> pieces;
    std::vector<CString> texts;
    // Four overloads: the separator is a character or a string, and the pieces go into a
    // CStringArray or a vector of std::wstring. Split, below, takes its separator before the
    // output and fills a CStringArray or a vector of CString.
    SplitCString(L"a;b", parts, L';');
    SplitCString(L"a;b", parts, CString(L";"));
    SplitCString(L"a;b", pieces, L';');
    SplitCString(L"a;b", pieces, CString(L";"));
    Split(L"a;b", L";", parts);
    Split(L"a;b", L";", texts);
    (void)DoubleToString(1.5, 1);
    (void)RGBToHEX(0);
    (void)CStringToHex(L"0x1");
    (void)CharToHex(L'1');
    (void)CheckDoubleIsNormal(1.0);
    (void)CompareDbl(1.0, 1.0, 1e-6);
    (void)KQCompareStringFun(L"a", L"a");
    int width = 0, height = 0;
    GetStringWith_Height(nullptr, L"a", width, height);

    CString text, target;
    (void)CheckFile(L"");
    ScanFolder_HasExtendName(L"Z:\\nowhere\\*", parts);
    ScanFolder_NoExtendName(L"Z:\\nowhere\\*", parts);
    ScanFolder_HasExtendName(L"Z:\\nowhere\\*", parts, 1);
    CreateFolder(L"");
    DeleteFolder(L"");
    CopyFolder(L"", L"", 1);
    CopySimFile(L"", target, 1);
    RenameFile(L"", target, 1);
    SaveFileContent(L"", L"");
    AppendCString2File(L"", L"");
    File2CString(L"", text);
    File2CStringMore(L"", text);
    ReadIniFileInfo(L"s", L"k", text, L"");
    WriteIniFileInfo(L"s", L"k", L"v", L"");
    // A braced list in a range-based for needs elements of one type, so this also checks that
    // every function listed returns the same string type. The path functions appear both with a
    // null argument and with none.
    for (const CString& path : {GetFilePath(nullptr), GetAppPath(nullptr), GetSysDataPath(nullptr),
                                GetFilePath(), GetAppPath(), GetSysDataPath(), GetAppPath_v2(),
                                GetSoft_SysDataPath(), SplitFileName(L"a\\b"), SplitFileDir(L"a\\b")})
        (void)path;
    ClipboardSave(nullptr, text);
    ClipboardLoad(nullptr, text);
    (void)CheckIsOldSystemVersion();
    GetWindowsSystemVersion(text);
    unsigned char source[4] = {}, packed[64] = {};
    unsigned long length = sizeof packed;
    KqMfc::Fun::gzcompress(source, sizeof source, packed, &length);
    KqMfc::Fun::gzdecompress(packed, length, source, &length);

    using namespace kqcommon;
    // From here two namespaces are open and both offer CompareDbl, so the calls below qualify it
    // with kqcommon. The unqualified call further up comes before the second using directive;
    // moving that directive up could make it ambiguous.
    for (const CString& number : {CStr(1.0), CStr(1), CStr(1.0, 2), SimpleStr_Zero(1.0, 2), SimpleStr(1.0, 2),
                                  CStrUseFloat(1.0, 2), SimpleStr(CString(L"1.0"))})
        (void)number;
    double power = 0;
    // The result arrives through the reference argument, unlike PowTen next to it.
    Pow(2.0, 2, power);
    (void)PowTen(2);
    (void)kqcommon::CompareDbl(1.0, 2.0);
    (void)kqcommon::CompareDbl(1.0, 2.0, 0.5);
    (void)CompareDblV2(1.0, 2.0, 0.5);
    (void)GetAbs(-1.0);
    (void)IsNormalNum(1.0);
    (void)GetNear(1.5);
    (void)GetNear(1.25, 1);
    (void)GetTolNum(0.01);
    (void)IsRangeInsect(0, 1, 1, 2, 1, 1e-6);
    int pos = 0;
    double value = 0;
    GetTailNumeric(L"Beam9", pos, value);
    (void)IncreaseName(L"Beam9");
    (void)IsChineseChar(L'工');
    // 0x1A is 1 * 16 + 10 = 26, the same number that the two opposite conversions below start
    // from, once as a long and once as a 64-bit integer.
    CString hex = L"0x1A";
    (void)IsHex(hex);
    (void)Hex2Ten(hex);
    long ten = 26;
    __int64 ten64 = 26;
    (void)Ten2Hex(ten);
    (void)Ten64ToHex(ten64);
    for (double unit : {ConvertMmToM(1), ConvertSmToM(1), ConvertCmToM(1), ConvertMToMm(1)})
        (void)unit;
    for (const CString& unit :
         {ConvertMmToMStr(1), ConvertSmToMStr(1), ConvertCmToMStr(1), ConvertMToMmStr(1)})
        (void)unit;
}

// Every typed operation of the archive, its nodes and section guards. Returns the bytes written.
int UseArchive()
{
    CCountingArchive archive;
    CStringArray texts;
    texts.Add(L"工程");
    // The guard brackets the writes: StartArchive comes before the first one and FitStatus after
    // the last. The reading side uses its own guard in the same order.
    CArchiveWriteProtector section(&archive);
    section.StartArchive();
    // The order and types of these writes fix the order of the reads further down; a write added
    // here needs its matching read at the same place.
    archive.AddData(texts);
    archive.AddData(CString(L"a"));
    archive.AddData(std::wstring(L"a"));
    archive.AddData(std::string("a"));
    archive.AddData(1);
    // The three-, two- and one-argument forms are separate overloads and are read back with the
    // same grouping.
    archive.AddData(1.0, 2.0, 3.0);
    archive.AddData(1.0, 2.0);
    archive.AddData(1.0);
    archive.AddData(1L);
    // C++ has no literal suffix for short or the character types, so casts select those overloads.
    archive.AddData(static_cast<short>(1));
    archive.AddData(static_cast<signed char>(1));
    archive.AddData(1UL);
    archive.AddData(static_cast<unsigned short>(1));
    archive.AddData(static_cast<unsigned char>(1));
    archive.AddChar('a');
    archive.AddDataUTF8(L"工程");
    section.FitStatus(true);
    // Compared only after FitStatus, so anything the section guard writes is counted as well. A
    // difference means some write bypassed the virtual raw writer; the -1 then makes main fail,
    // since it rejects results of zero or less.
    if (archive.m_written != static_cast<unsigned>(archive.GetDataLen()))
        return -1;

    CString text;
    std::wstring wide;
    std::string narrow;
    int integer = 0;
    double d1 = 0, d2 = 0, d3 = 0;
    long l = 0;
    short s = 0;
    signed char sc = 0;
    unsigned long ul = 0;
    unsigned short us = 0;
    unsigned char uc = 0;
    char c = 0;
    // The same object is written and then read, so the position must go back to the start before
    // the read guard opens.
    archive.SeekToStart();
    CArchiveReadProtector reader(&archive);
    reader.StartArchive();
    // The && chain stops at the first failed read, so no later value is taken from a wrong
    // position.
    const bool read = archive.ReadData(texts) && archive.ReadData(text) && archive.ReadData(wide) &&
                      archive.ReadData(narrow) && archive.ReadData(integer) && archive.ReadData(d1, d2, d3) &&
                      archive.ReadData(d1, d2) && archive.ReadData(d1) && archive.ReadData(l) &&
                      archive.ReadData(s) && archive.ReadData(sc) && archive.ReadData(ul) &&
                      archive.ReadData(us) && archive.ReadData(uc) && archive.ReadChar(c) &&
                      archive.ReadDataUTF8(text);
    // text is filled twice, first with "a" and at the end by ReadDataUTF8, so this comparison
    // checks the UTF-8 value. The read guard is closed only if all reads succeeded, and IsEnd is
    // asked last, when nothing may be left over.
    if (!read || !reader.FitStatus(true) || text != L"工程" || !archive.IsEnd())
        return -1;

    CKqArchiveBase::CArchiveNode* node = nullptr;
    unsigned offset = 0;
    // Fills in the node and the offset within it; passing the same pair to SeekTo returns to that
    // position. The next call uses the other form, a single offset.
    archive.GetSeekPos(node, offset);
    archive.SeekTo(node, offset);
    archive.SeekTo(0u);
    archive.SeekStep(1u);
    (void)archive.GetCurPos();
    (void)archive.GetNodeSize();
    // Held through a pointer to const, so the three getters below must be const members to
    // compile.
    const CKqArchiveBase::CArchiveNode* root = archive.GetArchiveRootNode();
    (void)root->GetUseSize();
    (void)root->GetNextStringNode();
    (void)root->GetBuffer();
    unsigned char* data = archive.GetData();
    Forget(data);
    delete[] data;
    void* raw = archive.GetVoidData();
    Forget(raw);
    // Deleting through a void pointer is undefined, so the block is cast back to the type of its
    // elements first.
    delete[] static_cast<unsigned char*>(raw);

    unsigned char* block = nullptr;
    int size = 0;
    archive.GetGZipBufData(block, size);
    CKqArchiveBase copy(64);
    // The block can be freed straight after loading; main even reads its copy after deleting the
    // block, so the archive must not keep pointing into it.
    copy.TryLoadGZipBuf(block, size);
    Forget(block);
    delete[] block;
    CKqArchiveBase taken;
    taken.Attach(copy);
    unsigned char* adopted = new unsigned char[4]();
    // The client allocated this block itself, so it also adds the record that Forget removes
    // below.
    CKQMemoryManager::Instance()->AddMemoryInfo(adopted, ".\\Client", __LINE__);
    // Keeps the address for the later release, so that freeing the block does not depend on what
    // Attach does with the pointer variable.
    unsigned char* keep = adopted;
    taken.Attach(adopted, 4);
    // Must come before the block is freed: this function deletes it, so the archive may no longer
    // hold it when Release runs.
    taken.Detach();
    Forget(keep);
    delete[] keep;
    taken.Release();

    // Declared after the archive it is tied to, so it is destroyed first and the archive outlives
    // it.
    CKqArchiveBase::CArchiveNode loose(&taken, true);
    loose.SetUseSize(0);
    loose.AppendBuffer("a", 1);
    loose.SetDataInfo(0, "b", 1);
    loose.SetArchive(&taken);
    loose.ReadData(&c, 1);
    loose.NodeSeekStep(0);
    loose.ClearNextStringNode();
    (void)loose.Attach(nullptr, 0);
    (void)loose.Detach();
    return static_cast<int>(archive.m_written);
}

// The messages and the communication operator.
void UseProcessComm()
{
    CMessageBobyInfo message;
    message.SetMessageType(CMessageBobyBase::MessageType_WorkResult);
    message.SetWorkId(3);
    // static_cast checks nothing at run time; it is valid only because the message type was set to
    // MessageType_WorkResult beforehand. The body is not deleted here, and the pointer is not used
    // after SerializeFrom, which may change the message's contents.
    auto* result = static_cast<CMessageBoby_WorkResult*>(message.GetMessageBody());
    result->SetResult(7);
    result->SetSResult(L"OK");
    (void)result->GetResult();
    (void)result->GetSResult();
    (void)result->GetSimWorkId();
    result->SetSimWordId(3);
    (void)result->GetMessageType();
    CKqArchiveBase archive;
    message.SerializeTo(archive);
    // SerializeTo leaves the position after the written data, so it is moved back before the
    // message reads itself in again.
    archive.SeekToStart();
    message.SerializeFrom(archive);
    CMessageBoby_ShakeHand hand;
    hand.SetProcessId(1);
    hand.SetHWnd(nullptr);
    (void)hand.GetProcessId();
    (void)hand.GetHWnd();
    CMessageBoby_Process progress;
    progress.SetPos(1);
    progress.SetPosInfo(L"a");
    (void)progress.GetPos();
    (void)progress.GetPosInfo();
    CMessageBoby_WorkIdChange change;
    change.SetIniPath(L"a");
    (void)change.GetIniPath();
    CMessageBoby_DoWork work;
    work.SetWorkCommand(L"a");
    (void)work.GetWorkCommand();
    work.SetMessageType(CMessageBobyBase::MessageType_DoWork);

    CProcessCommOpr opr;
    opr.StartMainProcess(nullptr, L"", L"");
    // One overload takes all values in a single string, four fields joined by "::"; the next takes
    // them as separate arguments.
    opr.SetClientProcess(L"1::2::a::b");
    opr.SetClientProcess(nullptr, 0, L"a", 1, L"b");
    opr.SetWorkId(1);
    CString path;
    opr.GetCommIniPath(L"", path);
    opr.AnalayseMessage(nullptr, 0);
    // The registrations are static and thus shared by all operators. They are set before the two
    // On calls and removed afterwards, so that OnText does not stay registered once this function
    // returns.
    CProcessCommOpr::regWorkIdChangeFunc(OnText);
    CProcessCommOpr::regDoWorkInfoFunc(OnText);
    CProcessCommOpr::OnWorkIdChange(1, L"a");
    CProcessCommOpr::OnDoWorkInfo(1, L"a");
    CProcessCommOpr::unregWorkIdChangeFunc();
    CProcessCommOpr::unregDoWorkInfoFunc();
    CProcessCommOpr::CCalProcessInfo peer;
    peer.SetProcessID(1);
    peer.SetProcessHWnd(nullptr);
    peer.SetReviceInfoTick(1);
    (void)peer.IsValidProcessID();
    (void)peer.GetProcessID();
    (void)peer.GetProcessHWnd();
    (void)peer.GetReviceInfoTick();
    (void)RUNTIME_CLASS(CDialog_ProcessComm);
}

// A client class over the Excel automation, as the family's modules derive one.
class CClientExcel : public CKqExcelOpr
{
public:
    // True while neither dispatch wrapper holds an interface and the file format is still zero.
    // UseExcel asks this after all calls, to see that the refused ones left nothing behind.
    bool Empty() const
    {
        return m_app.m_lpDispatch == nullptr && m_range.m_lpDispatch == nullptr && m_nFileFormat == 0;
    }
};

// Every operation of the Excel automation class and of its dispatch wrappers, on objects that hold no
// Excel: each call that needs one must reach this client as the framework's OLE exception. Starting
// Excel would need one on the machine, so those two only have to link. True when all were refused.
bool UseExcel()
{
    // Taking the address forces the linker to resolve the method without running it. The volatile
    // pointer keeps the compiler from dropping the otherwise unused reference, and the declared
    // type pins the signature.
    BOOL (CKqExcelOpr::*volatile startEx)() = &CKqExcelOpr::StartExcelEx;
    void (CKqExcelOpr::*volatile start)() = &CKqExcelOpr::StartExcel;
    (void)startEx;
    (void)start;

    CClientExcel excel;
    CClientExcel copy(excel);
    copy = excel;
    _Application app;
    Workbooks books;
    _Workbook book;
    Worksheets sheets;
    _Worksheet sheet;
    Range range;
    const COleVariant one(1L);
    // Automation marks an omitted optional argument with a VT_ERROR variant carrying
    // DISP_E_PARAMNOTFOUND; an empty variant would count as a value that was passed.
    const COleVariant missing(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR);
    // Each lambda has its own type, so std::function gives them a common one to loop over. They
    // capture by reference and must therefore run while the objects above are alive.
    const std::function<void()> calls[] = {
        [&] { excel.OpenBook(L"template.xls"); },
        [&] { excel.CloseBook(); },
        [&] { excel.SaveBook(L"saved.xls"); },
        [&] { excel.LoadSheet(1); },
        [&] { excel.LoadSheet(CString(L"工程")); },
        [&] { (void)excel.GetSheetCount(); },
        [&] { (void)excel.GetSheetName(1); },
        [&] { (void)excel.GetRowCount(); },
        [&] { (void)excel.GetColCount(); },
        [&] { excel.SetCell(1, 1, L"0012"); },
        [&] { (void)excel.GetCell(1, 1); },
        [&] { (void)excel.GetText(L"A1"); },
        [&] { excel.CloseExcel(); },
        [&] { (void)app.GetWorkbooks(); },
        [&] { app.Quit(); },
        [&] { (void)books.Add(missing); },
        [&] { books.Close(); },
        [&] { (void)book.GetWorksheets(); },
        [&] { (void)book.GetFileFormat(); },
        [&]
        {
            // All twelve arguments are positional; the seventh is a plain integer among variants,
            // so a shift by one place changes the meaning of the rest.
            book.SaveAs(one, one, missing, missing, missing, missing, 1, missing, missing, missing, missing,
                        missing);
        },
        [&] { book.Close(missing, missing, missing); },
        [&] { (void)sheets.GetCount(); },
        [&] { (void)sheets.GetItem(one); },
        [&] { (void)sheets.Add(missing, missing, missing, missing); },
        [&] { (void)sheet.GetName(); },
        [&] { sheet.SetName(L"工程"); },
        [&] { (void)sheet.GetCells(); },
        [&] { (void)sheet.GetRange(one, missing); },
        [&] { (void)sheet.GetUsedRange(); },
        [&] { (void)range.GetItem(one, one); },
        [&] { (void)range.GetRows(); },
        [&] { (void)range.GetColumns(); },
        [&] { (void)range.GetCount(); },
        [&] { (void)range.GetText(); },
        [&] { (void)range.GetValue2(); },
        [&] { range.SetValue2(one); },
        [&] { range.SetNumberFormat(one); },
        [&] { (void)kqexcel::MemberId(range, L"Value2"); },
    };
    size_t refused = 0;
    for (const auto& call : calls)
    {
        // Only an OLE exception counts as a refusal. A call that returns normally adds nothing,
        // and an exception of another type leaves the function.
        try
        {
            call();
        }
        catch (COleException* e)
        {
            // The error code must be E_UNEXPECTED; any other failure leaves the count short. MFC
            // exceptions caught by pointer are released with Delete rather than the delete
            // operator.
            refused += e->m_sc == E_UNEXPECTED ? 1 : 0;
            e->Delete();
        }
    }
    excel.ReleaseExcel();
    // Every entry must have been refused: a single call that succeeds leaves refused one below the
    // array size and makes the result false.
    return refused == std::size(calls) && excel.Empty() && copy.Empty();
}

} // namespace

void UseFolderBarSurface(CWnd* parent, CDC* dc);
bool UseGridSurface(bool everything);
void UseCoreSurface(CDC* dc);

// Returns the byte count from UseArchive on success, 0 when the grid check fails and -1 when the
// Excel check fails; main treats anything not above zero as failure.
int UseSurface(bool everything)
{
    if (!UseGridSurface(everything))
        return 0;
    // A -1 from here is not tested at once: it is carried to the final return, after the Excel
    // check and the optional calls.
    const int written = UseArchive();
    if (!UseExcel())
        return -1;
    if (everything)
    {
        UseSiblings();
        UseHelpers();
        UseProcessComm();
        UseFolderBarSurface(nullptr, nullptr);
        UseCoreSurface(nullptr);
    }
    return written;
}
