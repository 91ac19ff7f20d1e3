#include "KQTryCatch.h"

#include "Dialog_KQNetError.h"

#include <KqBaseCls/files/KqMfcFunFiles.h>
#include <KqBaseCls/module/KqGdiplusSession.h>
#include <KqBaseCls/module/KqModuleInternal.h>
#include <KqBaseCls/module/MfcResourceOverride.h>
#include <KqError.h>
#include <ModuleVersion.h>
#include <ZipArchiveManager.h>

#include <dbghelp.h>
#include <gdiplus.h>

#include <cstdlib>
#include <vector>

namespace
{

CKQTryCatch* g_pTryCatch = nullptr;
int g_bExceptHasRun = 0;

constexpr UINT kHandlerLogCode = 1002;
constexpr COLORREF kFocusOutline = RGB(255, 0, 0);
constexpr int kFocusOutlineWidth = 3;
constexpr int kFocusOutlineMargin = 4;
constexpr int kRandomSuffixRange = 100;
constexpr const wchar_t* kPngMimeType = L"image/png";
constexpr const wchar_t* kVersionModule = L"\\Sys17\\KQVXUI_Common17.arx";

/// Keeps a GDI object selected into a device context for a scope.
class SelectedObject
{
public:
    SelectedObject(CDC& dc, CGdiObject& object)
        : m_dc(dc), m_previous(dc.SelectObject(object.GetSafeHandle()))
    {
    }
    ~SelectedObject() { m_dc.SelectObject(m_previous); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    CDC& m_dc;
    HGDIOBJ m_previous;
};

/// Releases a COM interface pointer on every way out.
template <class Interface> class ComRef
{
public:
    ComRef() = default;
    ~ComRef()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    Interface** Receive() { return &m_pointer; }
    Interface* operator->() const { return m_pointer; }
    Interface* Get() const { return m_pointer; }

private:
    Interface* m_pointer = nullptr;
};

/// The shared base path of the report's files: "<root>\temp\<name>_<date and time>-<random>".
CString ReportBasePath(const CString& root, const CString& name, const SYSTEMTIME& time)
{
    CString base;
    base.Format(L"%s\\temp\\%s_%04d-%02d-%02d-%02d-%02d-%02d-%02d-%02d", static_cast<LPCWSTR>(root),
                static_cast<LPCWSTR>(name), time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                time.wSecond, time.wMilliseconds, std::rand() % kRandomSuffixRange);
    return base;
}

void WriteMinidump(const CString& path, EXCEPTION_POINTERS* pointers)
{
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    if (pointers)
    {
        MINIDUMP_EXCEPTION_INFORMATION info{};
        info.ThreadId = GetCurrentThreadId();
        info.ExceptionPointers = pointers;
        info.ClientPointers = FALSE;
        MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file, MiniDumpNormal, &info, nullptr,
                          nullptr);
    }
    CloseHandle(file);
}

/// Outlines a screen rectangle, widened by the margin, with a red pen.
void OutlineRect(CDC& dc, CRect rect)
{
    rect.InflateRect(kFocusOutlineMargin, kFocusOutlineMargin);
    CPen pen(PS_SOLID, kFocusOutlineWidth, kFocusOutline);
    SelectedObject selected(dc, pen);
    const POINT corners[] = {{rect.left, rect.top},
                             {rect.left, rect.bottom},
                             {rect.right, rect.bottom},
                             {rect.right, rect.top},
                             {rect.left, rect.top}};
    dc.Polyline(corners, static_cast<int>(std::size(corners)));
}

} // namespace

CKQTryCatch* CKQTryCatch::Instance()
{
    if (!g_pTryCatch)
        g_pTryCatch = new CKQTryCatch;
    return g_pTryCatch;
}

void CKQTryCatch::Release()
{
    if (!g_pTryCatch)
        return;
    delete g_pTryCatch;
    g_pTryCatch = nullptr;
}

CKQTryCatch::CKQTryCatch() : m_clsidPngEncoder{}, m_pfnCloseApp(nullptr), m_pfnProjectInfo(nullptr)
{
    // GDI+ stays up from here on: the report may need it at any moment.
    CKqGdiplusSession::Start();
    GetEncoderClsid(kPngMimeType, &m_clsidPngEncoder);
}

CKQTryCatch::~CKQTryCatch()
{
    m_pfnCloseApp = nullptr;
}

void CKQTryCatch::RegCloseAppFun(void (*closeApp)())
{
    m_pfnCloseApp = closeApp;
}

void CKQTryCatch::UnRegCloseAppFun()
{
    m_pfnCloseApp = nullptr;
}

void CKQTryCatch::RegCreateInfoFile_ProjectInfoFun(void (*projectInfo)(CString& info, CString& folder))
{
    m_pfnProjectInfo = projectInfo;
}

void CKQTryCatch::UnRegCreateInfoFile_ProjectInfoFun()
{
    m_pfnProjectInfo = nullptr;
}

void CKQTryCatch::SetSoftersion(const CString& version)
{
    m_strSoftVersion = version;
}

CString CKQTryCatch::GetSoftVersion()
{
    if (m_strSoftVersion.GetLength() > 0)
        return m_strSoftVersion;
    CModuleVersion version;
    const CString path = KqMfc::Fun::GetSysDataPath() + kVersionModule;
    if (version.GetFileVersionInfoW(path) != 1)
        return CString();
    int major = 0, minor = 0, build = 0, revision = 0;
    version.GetVersion(major, minor, build, revision);
    CString text;
    text.Format(L"%d.%d.%d.%d", major, minor, build, revision);
    return text;
}

int CKQTryCatch::HasRun()
{
    return g_bExceptHasRun;
}

int CKQTryCatch::ExceptFun(EXCEPTION_POINTERS* pointers, void (*closeApp)())
{
    if (g_bExceptHasRun == 1)
        std::exit(0);
    g_bExceptHasRun = 1;

    SYSTEMTIME now{};
    GetLocalTime(&now);
    const CString root = KqMfc::Fun::GetSoft_SysDataPath();
    CreateDirectoryW(root + L"\\Temp\\", nullptr);
    CString name;
    KqMfc::Fun::ReadIniFileInfo(L"SoftInfo", L"SoftKeyName", name, root + L"\\config\\config.ini");
    const CString base = ReportBasePath(root, name, now);
    WriteMinidump(base + L".dmp", pointers);

    if (closeApp)
    {
        KQERROR::PrintInfo(L"异常处理开始", kHandlerLogCode, 0);
        closeApp();
        KQERROR::PrintInfo(L"异常结束", kHandlerLogCode, 0);
    }
    CString info;
    CString folder;
    if (m_pfnProjectInfo)
        m_pfnProjectInfo(info, folder);

    CreateScreenPic(base + L"Png.png");
    CStringArray members;
    members.Add(base + L".dmp");
    members.Add(folder + L"\\info.db");
    members.Add(base + L"Png.png");
    members.Add(folder + L"\\CurCMD.log");
    ZipFiles(base + L".zip", members);

    int terminate = 1;
    {
        KqMfc::Fun::Mfc_ResourceOverride ownResources(g_hThisModule);
        CDialog_KQNetError dialog(nullptr);
        dialog.m_strInfo = info;
        dialog.m_strZipPath = base + L".zip";
        dialog.DoModal();
        terminate = dialog.m_bTerminate;
    }
    if (terminate == 1)
        std::exit(0);
    return EXCEPTION_EXECUTE_HANDLER;
}

int CKQTryCatch::ZipFiles(CString zipPath, CStringArray& files)
{
    CZipArchiveManager zip;
    // The first member written creates the zip and every later one adds to it, whichever entries are missing.
    int append = 0;
    for (INT_PTR i = 0; i < files.GetSize(); ++i)
    {
        const CString path = files[i];
        if (!KqMfc::Fun::CheckFile(path))
            continue;
        CFile file;
        if (!file.Open(path, CFile::modeRead | CFile::shareExclusive))
            continue;
        // The entry is named by the file's whole name: a title without its extension would lose the type of
        // the dump and the screenshot, and how a title reads depends on the user's shell settings.
        const CString name = file.GetFileName();
        file.Close();
        if (!zip.ZipFile(zipPath, path, name, append))
        {
            CString message;
            message.Format(L"压缩文件%s失败!", static_cast<LPCWSTR>(path));
            AfxMessageBox(message, MB_OK);
            return 0;
        }
        append = 1;
    }
    return 1;
}

int CKQTryCatch::CreateScreenPic(CString pngPath)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    CDC screen;
    CDC memory;
    CBitmap bitmap;
    if (!screen.CreateDC(L"DISPLAY", nullptr, nullptr, nullptr) || !memory.CreateCompatibleDC(&screen) ||
        !bitmap.CreateCompatibleBitmap(&screen, width, height))
        return 1;
    SelectedObject selected(memory, bitmap);
    memory.StretchBlt(0, 0, width, height, &screen, 0, 0, width, height, SRCCOPY);
    const HWND focus = GetFocus();
    if (IsWindow(focus) == TRUE)
    {
        CRect rect;
        ::GetWindowRect(focus, &rect);
        OutlineRect(memory, rect);
    }
    CDC2JPEG_File(&memory, pngPath);
    return 1;
}

int CKQTryCatch::CDC2JPEG_File(CDC* dc, CString path)
{
    CKqGdiplusSession::Start();
    const auto bitmapHandle = static_cast<HBITMAP>(GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP));
    Gdiplus::Bitmap image(bitmapHandle, nullptr);
    ComRef<IStream> stream;
    if (image.GetLastStatus() != Gdiplus::Ok ||
        FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive())))
        return 1;
    if (image.Save(stream.Get(), &m_clsidPngEncoder, nullptr) != Gdiplus::Ok)
        return 1;
    // The block behind the stream may be larger than what was written: only the written bytes are PNG.
    ULARGE_INTEGER written{};
    LARGE_INTEGER zero{};
    HGLOBAL block = nullptr;
    if (FAILED(stream->Seek(zero, STREAM_SEEK_CUR, &written)) ||
        FAILED(GetHGlobalFromStream(stream.Get(), &block)))
        return 1;
    const void* bytes = GlobalLock(block);
    if (!bytes)
        return 1;
    CFile file;
    if (file.Open(path, CFile::modeCreate | CFile::modeReadWrite))
    {
        try
        {
            file.Write(bytes, static_cast<UINT>(written.QuadPart));
            file.Close();
        }
        catch (CException* error)
        {
            // A screenshot that cannot be written whole is left out of the report.
            error->Delete();
            file.Abort();
            DeleteFileW(path);
        }
    }
    GlobalUnlock(block);
    return 1;
}

int CKQTryCatch::GetEncoderClsid(const wchar_t* mimeType, CLSID* clsid)
{
    UINT count = 0;
    UINT size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    if (size == 0)
        return -1;
    std::vector<unsigned char> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, encoders) != Gdiplus::Ok)
        return -1;
    for (UINT i = 0; i < count; ++i)
    {
        if (wcscmp(encoders[i].MimeType, mimeType) == 0)
        {
            *clsid = encoders[i].Clsid;
            return static_cast<int>(i);
        }
    }
    return -1;
}
