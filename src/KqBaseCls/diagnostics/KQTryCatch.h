// The crash handler of the host applications: in one pass on the crashing thread it writes a minidump,
// lets the host close its work, takes a screenshot, packs the dump, the screenshot and two project files
// into a zip and shows the crash-report dialog, which posts the zip to the configured address.
#pragma once

#include <afxcoll.h>
#include <afxwin.h>

/// The process-wide singleton. The host registers its callbacks and version text at start-up and calls
/// ExceptFun from its own unhandled-exception filter. The report's files go to the "Temp" folder under the
/// software data root; the configuration comes from "config.ini" (section "SoftInfo") and "KqConfig.ini"
/// (section "BugSend").
class AFX_EXT_CLASS CKQTryCatch
{
public:
    /// The singleton, created at the first call.
    static CKQTryCatch* Instance();
    /// Deletes the singleton; the next Instance creates a new one.
    static void Release();

    /// Stored for the host; ExceptFun uses the function passed to it instead.
    void RegCloseAppFun(void (*closeApp)());
    void UnRegCloseAppFun();
    /// The host's callback that fills the report's information text and names the project folder, whose
    /// "info.db" and "CurCMD.log" join the zip.
    void RegCreateInfoFile_ProjectInfoFun(void (*projectInfo)(CString& info, CString& folder));
    void UnRegCreateInfoFile_ProjectInfoFun();
    void SetSoftersion(const CString& version);
    /// The version text set by SetSoftersion; when none was set, the file version of the family's common
    /// module under the system-data folder, or an empty text when that cannot be read.
    CString GetSoftVersion();
    /// 1 once ExceptFun has been entered in this process.
    int HasRun();

    /// The handler: writes the report and shows the dialog. closeApp (may be null) is called after the dump
    /// is written, to let the host close its work. Ends the process with code 0 when the dialog's check box
    /// "终止应用程序" was left checked, and at once on a second call; otherwise returns 1
    /// (EXCEPTION_EXECUTE_HANDLER). Null pointers give an empty dump file.
    int ExceptFun(EXCEPTION_POINTERS* pointers, void (*closeApp)());

    /// Zips the existing files of the list, in order, into zipPath, each under its file name; a file that is
    /// missing or cannot be opened is left out. Returns 0 (after a message box) when adding a file fails,
    /// else 1.
    int ZipFiles(CString zipPath, CStringArray& files);
    /// Writes a PNG of the whole screen, with the focused window outlined in red, to pngPath. Returns 1; a
    /// screenshot that cannot be made or written leaves no file.
    int CreateScreenPic(CString pngPath);

    virtual ~CKQTryCatch();

protected:
    CKQTryCatch();
    /// Encodes the bitmap selected in dc as PNG into the file at path (the name is historical). Returns 1.
    int CDC2JPEG_File(CDC* dc, CString path);
    /// The index of the image encoder of the MIME type (exact comparison), its class identifier in clsid;
    /// −1 when there is none.
    int GetEncoderClsid(const wchar_t* mimeType, CLSID* clsid);

private:
    CLSID m_clsidPngEncoder;
    CString m_strSoftVersion;
    void (*m_pfnCloseApp)();
    void (*m_pfnProjectInfo)(CString& info, CString& folder);
};
