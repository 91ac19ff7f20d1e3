// The base of the family's dialogs and of the pages that tab controls and containers host. A page is a
// child window inside a parent dialog: the parent's OK asks each page to take over its controls' values
// (OnParentOK), a container that resizes a page asks it to lay itself out (SetSize), and Enter and
// Escape pressed inside a page act on the parent dialog instead of ending the page.
#pragma once

#include "Tarnwick18Api.h"

#include <afxwin.h>

class TARNWICK_API CDialog_Common : public CDialog
{
    DECLARE_DYNAMIC(CDialog_Common)

public:
    explicit CDialog_Common(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CDialog_Common() override;

    /// Lays the page out after its window was moved or sized. Pages whose controls follow the size
    /// override it; the base moves nothing.
    virtual void SetSize();

    /// The parent dialog's OK was pressed: saves and validates the controls into the members
    /// (UpdateData). Returns FALSE when a value failed validation, so that the parent stays open.
    virtual BOOL OnParentOK();

    /// In a page, Enter and Escape are left to the parent dialog (its default and cancel buttons),
    /// unless the focused control takes them itself, such as a multi-line edit with ES_WANTRETURN.
    /// Every other message, and every message of a top-level dialog, goes to CDialog.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    /// A page has no OK or Cancel of its own: ending it would only hide it inside its parent, so a
    /// page ignores them; a top-level dialog ends as CDialog does.
    void OnOK() override;
    void OnCancel() override;

    /// Whether the dialog is a page, that is a child window.
    BOOL IsPage() const;

    DECLARE_MESSAGE_MAP()
};
