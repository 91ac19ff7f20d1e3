// One cell's properties: text, number, colours, font, bitmap, alignment, borders, cell type and flags.
#pragma once

#include "UGDefine.h"

#include <string>

class CFont;
class CBitmap;
class CPen;

// Which properties a cell carries; a cell laid over another (AddInfoFrom) replaces only these.
#define UGCELL_TEXT_SET 0x00000001
#define UGCELL_NUMBER_SET 0x00000002
#define UGCELL_TEXTCOLOR_SET 0x00000004
#define UGCELL_BACKCOLOR_SET 0x00000008
#define UGCELL_HTEXTCOLOR_SET 0x00000010
#define UGCELL_HBACKCOLOR_SET 0x00000020
#define UGCELL_FONT_SET 0x00000040
#define UGCELL_BITMAP_SET 0x00000080
#define UGCELL_ALIGNMENT_SET 0x00000100
#define UGCELL_BORDERSTYLE_SET 0x00000200
#define UGCELL_BORDERCOLOR_SET 0x00000400
#define UGCELL_CELLTYPE_SET 0x00000800
#define UGCELL_CELLTYPEEX_SET 0x00001000
#define UGCELL_READONLY_SET 0x00002000
#define UGCELL_MASK_SET 0x00004000
#define UGCELL_LABEL_SET 0x00008000
#define UGCELL_DATATYPE_SET 0x00010000
#define UGCELL_USETHEMES_SET 0x00020000

/// A cell holds only the properties that were set on it; the grid lays a stored cell over the column
/// default and that over the grid or heading default. Fonts, bitmaps and pens are not owned: they
/// belong to whoever made them (the control's font and bitmap lists, or the client) and must outlive
/// the cells that name them.
class UG_CLASS_DECL CUGCell
{
public:
    CUGCell() = default;

    /// Forgets every property.
    void ClearAll();
    /// Takes every property of `source`, set or not.
    void CopyInfoFrom(const CUGCell* source);
    /// Takes only the properties set on `source`, keeping the others.
    void AddInfoFrom(const CUGCell* source);
    BOOL IsPropertySet(long flag) const { return (m_propSet & flag) != 0; }

    /// Null when no text was set; the pointer lives until the text changes.
    LPCTSTR GetText() const;
    /// Makes the cell a text cell.
    int SetText(LPCTSTR text);
    /// Makes the cell a number cell whose text shows the number.
    int SetNumber(double number);
    double GetNumber() const { return m_number; }
    int GetNumber(double* number) const;
    int SetDataType(int type);
    int GetDataType() const { return m_dataType; }

    int SetTextColor(COLORREF color) { return SetValue(m_textColor, color, UGCELL_TEXTCOLOR_SET); }
    COLORREF GetTextColor() const { return m_textColor; }
    int SetBackColor(COLORREF color) { return SetValue(m_backColor, color, UGCELL_BACKCOLOR_SET); }
    COLORREF GetBackColor() const { return m_backColor; }
    int SetHTextColor(COLORREF color) { return SetValue(m_hTextColor, color, UGCELL_HTEXTCOLOR_SET); }
    COLORREF GetHTextColor() const { return m_hTextColor; }
    int SetHBackColor(COLORREF color) { return SetValue(m_hBackColor, color, UGCELL_HBACKCOLOR_SET); }
    COLORREF GetHBackColor() const { return m_hBackColor; }

    int SetFont(CFont* font) { return SetValue(m_font, font, UGCELL_FONT_SET); }
    CFont* GetFont() const { return m_font; }
    int SetBitmap(CBitmap* bitmap) { return SetValue(m_bitmap, bitmap, UGCELL_BITMAP_SET); }
    CBitmap* GetBitmap() const { return m_bitmap; }
    /// UG_ALIGN* flags.
    int SetAlignment(short align) { return SetValue(m_alignment, align, UGCELL_ALIGNMENT_SET); }
    short GetAlignment() const { return m_alignment; }
    /// UG_BDR* flags.
    int SetBorder(short style) { return SetValue(m_border, style, UGCELL_BORDERSTYLE_SET); }
    short GetBorder() const { return m_border; }
    int SetBorderColor(CPen* pen) { return SetValue(m_borderPen, pen, UGCELL_BORDERCOLOR_SET); }
    CPen* GetBorderColor() const { return m_borderPen; }

    /// An index into the control's cell-type list (0 is the kit's plain text type).
    int SetCellType(int index) { return SetValue(m_cellType, index, UGCELL_CELLTYPE_SET); }
    int GetCellType() const { return m_cellType; }
    /// Extra style bits that the cell type reads.
    int SetCellTypeEx(long ex) { return SetValue(m_cellTypeEx, ex, UGCELL_CELLTYPEEX_SET); }
    long GetCellTypeEx() const { return m_cellTypeEx; }
    int SetReadOnly(BOOL readOnly) { return SetValue(m_readOnly, readOnly, UGCELL_READONLY_SET); }
    BOOL GetReadOnly() const { return m_readOnly; }
    /// An input mask for the editor; empty when none.
    int SetMask(LPCTSTR mask);
    LPCTSTR GetMask() const { return m_mask.c_str(); }
    int SetLabelText(LPCTSTR text);
    LPCTSTR GetLabelText() const { return m_label.c_str(); }
    /// Whether the cell's drawing uses the system's visual styles.
    void UseThemes(BOOL use) { SetValue(m_useThemes, use, UGCELL_USETHEMES_SET); }
    BOOL UseThemes() const { return m_useThemes; }

private:
    template <class T> int SetValue(T& field, T value, long flag)
    {
        field = value;
        m_propSet |= flag;
        return UG_SUCCESS;
    }

    long m_propSet = 0;
    std::wstring m_text;
    std::wstring m_mask;
    std::wstring m_label;
    double m_number = 0;
    int m_dataType = UGCELLDATA_STRING;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_backColor = RGB(255, 255, 255);
    COLORREF m_hTextColor = RGB(255, 255, 255);
    COLORREF m_hBackColor = RGB(0, 0, 128);
    CFont* m_font = nullptr;
    CBitmap* m_bitmap = nullptr;
    short m_alignment = 0;
    short m_border = 0;
    CPen* m_borderPen = nullptr;
    int m_cellType = 0;
    long m_cellTypeEx = 0;
    BOOL m_readOnly = FALSE;
    BOOL m_useThemes = TRUE;
};
