// Reaches every operation of the INI documents, the settings store, the safe document files, the crash
// handler and its dialogs, the exception classes, the locks, the timer thread, the memory watch, the pinyin
// letters and the inter-process messages through the staged headers and import libraries, as clients that
// derive from these classes do, so that an operation declared but not exported fails the link. Nothing here
// needs to run.
#include <KqBase.h>
#include <ProcessComm/ProcessCommStruct.h>

#include <string>

namespace
{

// A client document that reaches the protected setters by name, as derived documents do.
class CClientIni : public KqFile::CIniFileEx
{
public:
    void UseProtected()
    {
        SetValue(std::string("s"), std::string("k"), std::string("v"), true);
        SetValueI(std::string("s"), std::string("i"), 1, true);
        SetValueF(std::string("s"), std::string("f"), 1.0, true);
        SetValueB(std::string("s"), std::string("b"), true, true);
    }
};

void UseIni()
{
    std::string narrow;
    std::wstring wide;
    CString text;
    KqFile::CString2StdString(L"a", narrow);
    KqFile::StdString2CString("a", text);
    KqFile::CString2StdwString(L"a", wide);
    KqFile::StdwString2CString(L"a", text);
    (void)KqFile::ToStdString(L"a");
    (void)KqFile::ToCString("a");

    KqFile::CIniFile ini("a.ini");
    KqFile::CIniFile copy(ini);
    copy = ini;
    ini.Path("b.ini");
    ini.SetPath("c.ini");
    (void)ini.Path();
    ini.CaseSensitive();
    ini.CaseInsensitive();
    (void)ini.CheckCase("A");
    ini.ReadFile();
    ini.WriteFile();
    ini.Erase();
    ini.Clear();
    ini.Reset();
    (void)ini.FindKey("s");
    (void)ini.AddKeyName("s");
    (void)ini.KeyName(0);
    (void)ini.GetKeyName(0);
    (void)ini.NumKeys();
    (void)ini.GetNumKeys();
    (void)ini.FindValue(0, "k");
    (void)ini.NumValues(0u);
    (void)ini.GetNumValues(0u);
    (void)ini.NumValues(std::string("s"));
    (void)ini.GetNumValues(std::string("s"));
    (void)ini.ValueName(0u, 0u);
    (void)ini.GetValueName(0u, 0u);
    (void)ini.ValueName(std::string("s"), 0u);
    (void)ini.GetValueName(std::string("s"), 0u);
    (void)ini.GetValue(0u, 0u, "");
    (void)ini.GetValueFun("s", "k", "");
    (void)ini.GetValueI(std::string("s"), std::string("k"), 0);
    (void)ini.GetValueF(std::string("s"), std::string("k"), 0.0);
    (void)ini.GetValueB(std::string("s"), std::string("k"), false);
    char format[] = "%d";
    int number = 0;
    (void)ini.GetValueV("s", "k", format, &number);
    (void)ini.GetValue(CString(L"s"), CString(L"k"), CString());
    (void)ini.GetValueStr(CString(L"s"), CString(L"k"), CString());
    (void)ini.GetValueI(CString(L"s"), CString(L"k"), 0);
    (void)ini.GetValueB(CString(L"s"), CString(L"k"), false);
    (void)ini.GetValueF(CString(L"s"), CString(L"k"), 0.0);
    ini.SetValue(0u, 0u, std::string("v"));
    ini.SetValueV("s", "k", format, 1);
    ini.SetValue(CString(L"s"), CString(L"k"), CString(L"v"), true);
    ini.SetValueI(CString(L"s"), CString(L"k"), 1, true);
    ini.SetValueF(CString(L"s"), CString(L"k"), 1.0, true);
    ini.SetValueB(CString(L"s"), CString(L"k"), true, true);
    ini.HeaderComment(std::string("c"));
    (void)ini.HeaderComment(0u);
    (void)ini.NumHeaderComments();
    ini.DeleteHeaderComment(0);
    ini.DeleteHeaderComments();
    ini.KeyComment(0u, std::string("c"));
    ini.KeyComment(std::string("s"), std::string("c"));
    (void)ini.KeyComment(0u, 0u);
    (void)ini.KeyComment(std::string("s"), 0u);
    (void)ini.NumKeyComments(0u);
    (void)ini.NumKeyComments(std::string("s"));
    ini.DeleteKeyComment(0u, 0u);
    ini.DeleteKeyComment(std::string("s"), 0u);
    ini.DeleteKeyComments(0u);
    ini.DeleteKeyComments(std::string("s"));
    ini.DeleteValue("s", "k");
    ini.DeleteKey("s");

    CClientIni extended;
    CClientIni extendedCopy(extended);
    extendedCopy = extended;
    extended.UseProtected();
    extended.SetTPath(L"a.ini");
    (void)extended.FindKeyT(L"s");
    (void)extended.FindValueT(0, L"k");
    (void)extended.GetValueT(L"s", L"k");
    extended.ReadFileNoCheck();
    (void)extended.HasInvalidLine();
    CStringArray lines;
    extended.GetInvalidLine(lines);
    (void)extended.GetSegName(lines);
    CParms parms;
    extended.GetKeyValue(L"s", parms);
}

void UseSettings()
{
    CDaduVezorodo store(L"Section");
    CDaduVezorodo elsewhere(L"Section", L"Z:\\nowhere");
    CDaduVezorodo copy(store);
    copy = elsewhere;
    CString value;
    (void)store.ReadValue(L"k", value, 100);
    (void)store.WriteValue(L"k", L"v");
    (void)store.GetValue(L"k", L"", 100);
    (void)store.GetValueAsInt(L"k", 0);
    (void)store.GetValueAsDouble(L"k", 0.0);
    (void)store.GetValueAsBOOL(L"k", FALSE);
    (void)CDaduVezorodo::KN_DialogAutoGzz;
    (void)CDaduVezorodo::KN_DialogAutoQtjjZj;
    KqMfc::Fun::Mfc_ResourceOverride resources(AfxGetResourceHandle());
}

// A client control that reaches the protected steps, as derived controls do.
class CClientSafeFile : public CKQSafeFileCtrl
{
public:
    KQFileReturnMode SaveSafeFile() override { return CKQSafeFileCtrl::SaveSafeFile(); }
    void UseProtected()
    {
        (void)CheckFileIsNormal(L"a.dat");
        (void)CheckFile_CloseError();
        (void)CoverMainFile();
        CoverMainFile_Thread(this);
    }
};

void UseSafeFile()
{
    CClientSafeFile control;
    CClientSafeFile copy(control);
    copy = control;
    control.UseProtected();
    (void)control.OpenSafeFile(L"Z:\\nowhere\\a.dat");
    (void)control.SaveSafeFile();
    (void)control.CloseSafeFile(FALSE);
    (void)control.GetFileName();
    (void)control.GetFilePath();
    (void)control.GetRunFilePath();
    (void)control.GetIniFilePath();
    (void)control.CheckIsCanSave();
}

void OnCloseApp() {}
void OnProjectInfo(CString&, CString&) {}

// A client handler that reaches the protected picture steps, as derived handlers do.
class CClientTryCatch : public CKQTryCatch
{
public:
    void UseProtected(CDC* dc)
    {
        CLSID clsid{};
        (void)GetEncoderClsid(L"image/png", &clsid);
        (void)CDC2JPEG_File(dc, L"a.png");
    }
};

// A client report dialog that reaches the overridden steps, as derived dialogs do.
class CClientNetError : public CDialog_KQNetError
{
public:
    CClientNetError() : CDialog_KQNetError(nullptr) {}
    void UseProtected(CDataExchange* exchange)
    {
        DoDataExchange(exchange);
        (void)OnInitDialog();
        OnOK();
        OnCancel();
    }
};

void UseCrashReport(CDC* dc)
{
    CKQTryCatch* handler = CKQTryCatch::Instance();
    handler->RegCloseAppFun(OnCloseApp);
    handler->UnRegCloseAppFun();
    handler->RegCreateInfoFile_ProjectInfoFun(OnProjectInfo);
    handler->UnRegCreateInfoFile_ProjectInfoFun();
    handler->SetSoftersion(L"1.0.0.0");
    (void)handler->GetSoftVersion();
    (void)handler->HasRun();
    CStringArray files;
    (void)handler->ZipFiles(L"a.zip", files);
    (void)handler->CreateScreenPic(L"a.png");
    (void)handler->ExceptFun(nullptr, OnCloseApp);
    CKQTryCatch::Release();
    CClientTryCatch derived;
    derived.UseProtected(dc);

    CClientNetError dialog;
    dialog.UseProtected(nullptr);
    dialog.m_bTerminate = 0;
    dialog.m_strInfo = L"info";
    dialog.m_strZipPath = L"a.zip";
    (void)dialog.m_iconStatic.GetSafeHwnd();
}

void UseExceptions()
{
    CSeException fault(EXCEPTION_ACCESS_VIOLATION, nullptr);
    CSeException faultCopy(fault);
    (void)fault.GetSeCode();
    (void)fault.GetSePointers();
    (void)fault.GetExceptionAddress();
    CString message;
    wchar_t buffer[64] = {};
    UINT help = 0;
    fault.GetErrorMessage(message, &help);
    fault.GetErrorMessage(buffer, 64, &help);
    fault.ReportError(MB_OK, 0);
    (new CSeException(faultCopy))->Delete();
    (void)RUNTIME_CLASS(CSeException);

    CPropException empty;
    CPropException prop(L"消息", 7);
    prop.GetErrorMessage(message);
    prop.GetErrorMessage(buffer, 64, &help);
    prop.ReportError(MB_OK, 0);
    (new CPropException(L"消息", 7))->Delete();
    (void)RUNTIME_CLASS(CPropException);
}

void OnTick(void*) {}

void UseTimerAndMemory()
{
    CKQTickCount timer(OnTick, 10, nullptr);
    timer.SetTimeLapse(20);
    (void)timer.GetTimeLapse();

    kqcommon::CKQMemoryWatch watch(L"client", 1, 1);
    kqcommon::CKQMemoryWatch watchCopy(watch);
    watchCopy = watch;
    kqcommon::CModuleTracker tracker(nullptr, 0);
    kqcommon::CModuleTracker trackerCopy(tracker);
    trackerCopy = tracker;
    CDialog_MemoryWatch dialog(nullptr);
    dialog.SetMemoryInfo(1, 2, 3, 4);

    CMyChiToLetter letters;
    CMyChiToLetter lettersCopy(letters);
    (void)lettersCopy.GetLetter(L"中国");
}

// A client holder that reaches the protected builder, as derived holders do.
class CClientMessage : public CMessageBobyInfo
{
public:
    CMessageBobyBase* Build(int type) { return BuildMessage(type); }
};

void UseMessages()
{
    CClientMessage message;
    (void)message.Build(CMessageBobyBase::MessageType_ShakeHand);
    CKqArchiveBase archive;
    CMessageBobyBase base;
    base.SetMessageType(CMessageBobyBase::MessageType_None);
    base.SerializeTo(archive);
    base.SerializeFrom(archive);
    CMessageBoby_ShakeHand hand;
    CMessageBoby_Process progress;
    CMessageBoby_WorkResult result;
    CMessageBoby_WorkIdChange change;
    CMessageBoby_DoWork work;
    CMessageBobyBase* const bodies[] = {&hand, &progress, &result, &change, &work};
    for (CMessageBobyBase* body : bodies)
    {
        body->SerializeTo(archive);
        body->SerializeFrom(archive);
    }

    CProcessCommOpr opr;
    opr.DoShakeHand();
    opr.SendMessageW(archive);
    opr.SendMessageW(message);
}

} // namespace

void UseCoreSurface(CDC* dc)
{
    UseIni();
    UseSettings();
    UseSafeFile();
    UseCrashReport(dc);
    UseExceptions();
    UseTimerAndMemory();
    UseMessages();
}
