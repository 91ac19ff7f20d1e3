// A settings store for one part of a user interface: single keys of one section of the settings file
// "DaduVezorodo.ini" in a folder. Stores of one folder share the file and are told apart by section.
#pragma once

#include <afx.h>

/// Nothing is cached: every read sees the file as it is now. Copies address the same section and file.
class AFX_EXT_CLASS CDaduVezorodo
{
public:
    /// Section names of the family's dialogs, for clients.
    static const CString KN_DialogAutoGzz;
    static const CString KN_DialogAutoWall_JiaYe;
    static const CString KN_DialogAutoJD_HighTQD;
    static const CString KN_DialogAutoQtjjZj;

    /// The store in the library's "sysdata" folder, beside its system-data folder's other data.
    explicit CDaduVezorodo(CString section);
    /// The store in folder (given without a trailing backslash).
    CDaduVezorodo(CString section, CString folder);

    /// 1 when the key was read into value; 0 when it is missing or holds the text "error" (value then holds
    /// "error"), or when size is below 2 (value untouched). At most size − 2 characters arrive.
    int ReadValue(CString key, CString& value, int size) const;
    /// 1 on success. The file and section are created when missing, the folder is not.
    int WriteValue(CString key, CString value);

    /// The text read, or def when the key is missing (also whenever size is below 2).
    CString GetValue(CString key, CString def, int size) const;
    /// The value as an integer (text that forms no number reads as 0), or def when missing.
    int GetValueAsInt(CString key, int def) const;
    double GetValueAsDouble(CString key, double def) const;
    /// TRUE when the stored number is not 0, FALSE when it is; def exactly as given when missing.
    int GetValueAsBOOL(CString key, int def) const;

private:
    CString FilePath() const;

    CString m_strFolder;
    CString m_strSection;
};
