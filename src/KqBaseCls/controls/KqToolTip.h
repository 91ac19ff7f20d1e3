// Tooltips for the library's controls: a tracking tip placed by its owner, and a mix-in that gives a
// control its own tooltip control with one tool over its client area.
#pragma once

#include <afxcmn.h>

/// A tracking tooltip window: its owner shows it at a screen point with a text of its choice and hides
/// it again. The tip stays where it was placed until it is hidden or shown elsewhere.
class AFX_EXT_CLASS CKqToolTip
{
public:
    CKqToolTip();
    /// Destroys the tooltip window.
    ~CKqToolTip();
    // The object owns its window, so it is neither copied nor assigned.
    CKqToolTip(const CKqToolTip&) = delete;
    CKqToolTip& operator=(const CKqToolTip&) = delete;

    /// Creates the tooltip window for the owner once; does nothing for a null owner, an owner without a
    /// window or when the tip already exists. A failed creation leaves the object empty.
    void Create(CWnd* owner);
    /// Shows the tip with its top-left corner at a screen point; nothing before a successful Create.
    void ShowToolTip(CPoint point, const CString& text);
    void HideToolTip();

private:
    bool HasWindow() const;

    HWND m_hWnd;
    TOOLINFOW m_toolInfo;
};

/// Gives a deriving control a standard tooltip control with one tool (identifier 1) that covers the
/// control's client area as it is at the first SetTooltipText. Relaying mouse messages to m_ToolTip is
/// the deriving control's part.
class AFX_EXT_CLASS CControlToolTipControl
{
public:
    virtual ~CControlToolTipControl();
    /// The control window the tooltip belongs to.
    virtual CWnd* GetControlWnd() = 0;

    /// Sets the tip text and activates or deactivates the tooltip; a null text does nothing.
    void SetTooltipText(LPCWSTR text, BOOL activate);

protected:
    /// Creates the tooltip control once (inactive, tips wrapped at 120 pixels).
    void InitToolTip();

    CToolTipCtrl m_ToolTip;
};
