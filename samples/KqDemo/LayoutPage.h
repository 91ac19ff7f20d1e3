// The demo's page of window layout: the page itself is kept by the panel resizer (a list beside two
// stacked editors, each divided by a draggable splitter), and its scenario opens a dialog laid out
// by a pane tree, a dialog kept by the first-generation resizer with a splitter bar, and a dialog
// with a tab control and a dialog container; each is shown small and large.
#pragma once

#include "DemoPage.h"

#include <UILogic/WndResizerEx.h>

class CLayoutPage : public CDemoPage
{
public:
    BOOL CreatePage(CWnd* shell, const CRect& area, UINT id) override;
    void Start() override;

private:
    /// Saves a picture of the window under the demo's screenshot folder, when there is one.
    void Shot(HWND hWnd, const wchar_t* name) const;
    /// Opens a resizable dialog of the class, pictures it at the client size `smallSize` and at the
    /// large one, and closes it.
    template <class Dialog>
    void ShotAtTwoSizes(LPCDLGTEMPLATE dialogTemplate, SIZE smallSize, const wchar_t* smallName,
                        const wchar_t* largeName) const;

    CWndResizerEx m_resizer;
    CFont m_font;
};
