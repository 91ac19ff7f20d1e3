// The folder bar's in-place editor of folder names and item labels.
#pragma once

#include <afxwin.h>

/// An edit control that the folder bar opens over a header or a label. Enter commits, Escape cancels,
/// losing the focus commits; a committed non-empty text is reported once to the owner (the bar) with
/// WM_USER+1, wParam m_msgSend and lParam the editor. The object deletes itself when its window is
/// destroyed, and also when Create fails, so it is made with new and its creator never deletes it once
/// Create has been called.
class AFX_EXT_CLASS CGfxGroupEdit : public CEdit
{
public:
    CGfxGroupEdit();
    ~CGfxGroupEdit() override;

    BOOL m_bEscapeKey;
    CString m_text;
    /// 3 for a folder name, 2 for an item label.
    int m_msgSend;
    /// An item label in small-icon view: the editor grows only sideways.
    bool m_bNoDown;
    int m_iIndex;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    /// The memory register's tag of editors.
    static constexpr const char* kTag = ".\\UILogic\\GfxGroupEdit.cpp";

protected:
    void PostNcDestroy() override;
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void GrowToText();
    /// What the bar opened the editor for (compared by the bar, never dereferenced here).
    const void* m_pTarget = nullptr;
    /// The end of the edit has been handled: later focus changes report nothing.
    bool m_bEnded = false;
    /// Whether the address is an editor that exists now: the bar checks the pointer that an end-of-edit
    /// message carries before it reads it, since any sender can post that message.
    static bool IsLive(const void* editor);
    friend class CGfxOutBarCtrl;
};
