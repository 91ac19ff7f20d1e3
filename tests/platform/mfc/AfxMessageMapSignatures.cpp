// Compiled (not run) by the build's tests: the map below must compile with SIGNATURE_CASE 0 and
// must be refused by the compiler for every other case, each a handler with the wrong signature (the
// build checks the refusal that the compiler gives).
#include <afxwin.h>

class CSignatureWnd : public CWnd
{
protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizeWrong(int cx, int cy);
    afx_msg void OnSave();
    afx_msg void OnSaveWrong(UINT id);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChangedWrong(NMHDR* header);
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPingWrong(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

#if SIGNATURE_CASE == 1
#define OnSize OnSizeWrong
#elif SIGNATURE_CASE == 2
#define OnSave OnSaveWrong
#elif SIGNATURE_CASE == 3
#define OnItemChanged OnItemChangedWrong
#elif SIGNATURE_CASE == 4
#define OnPing OnPingWrong
#endif

BEGIN_MESSAGE_MAP(CSignatureWnd, CWnd)
    ON_WM_SIZE()
    ON_COMMAND(100, OnSave)
    ON_NOTIFY(LVN_ITEMCHANGED, 101, OnItemChanged)
    ON_MESSAGE(WM_APP, OnPing)
END_MESSAGE_MAP()
