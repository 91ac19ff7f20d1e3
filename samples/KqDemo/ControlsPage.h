// The controls gallery: every owner-drawn and extended control of the library in its looks side by
// side (normal, hovered, pressed, checked, disabled), and the flat menu opened over them.
#pragma once

#include "DemoPage.h"

#include <KqBaseCls/controls/HeadToolBar.h>
#include <KqBaseCls/controls/ImageButton.h>
#include <KqBaseCls/controls/KQRichEditCtrl.h>
#include <KqBaseCls/controls/KqEditCtrl.h>
#include <KqBaseCls/controls/KqImageStatic.h>
#include <KqBaseCls/controls/KqMutiTreeCtrl.h>
#include <KqBaseCls/controls/MenuEx.h>
#include <KqBaseCls/controls/TextButton.h>

#include <array>
#include <memory>
#include <vector>

class CControlsPage : public CDemoPage
{
public:
    BOOL CreatePage(CWnd* shell, const CRect& area, UINT id) override;
    void Start() override;
    void Stop() override;

protected:
    afx_msg void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

private:
    void MakeImages();
    void Label(const wchar_t* text, const CRect& rect);

    CFont m_font;
    std::vector<std::unique_ptr<CStatic>> m_labels;
    std::array<CImageButton, 3> m_imageButtons;
    std::array<CColorButton, 2> m_colorButtons;
    CSimColorButton m_simColor;
    std::array<CTextButton, 6> m_textButtons;
    std::array<CHeadToolBar, 2> m_toolBars;
    CKqMutiTreeCtrl m_tree;
    CKqImageStatic m_image;
    CKqColorStatic m_colour;
    CKqEditCtrl m_edit;
    CKQRichEditCtrl m_rich;
    CMenuEx m_menu;
    CString m_imageFolder;
    bool m_menuOpen = false;
};
