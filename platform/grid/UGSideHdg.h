// The side heading: row headings and row sizing.
#pragma once

#include "UGHeading.h"

class UG_CLASS_DECL CUGSideHdg : public CUGHeading
{
public:
    CUGSideHdg();

protected:
    void NotifyClick(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void NotifyRClick(int col, long row, int updn, RECT* rect, POINT* point) override;
    void NotifyDClick(int col, long row, RECT* rect, POINT* point) override;
    int Section() const override { return UG_SIDEHEADING; }
};
