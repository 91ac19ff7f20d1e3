/*
 * Keeps a cell's values beside m_propSet, a set of bits that records which of them were set, so
 * that one cell can be laid over another. The setters store a value and raise its flag;
 * AddInfoFrom copies just the fields whose flags the source carries, while CopyInfoFrom takes
 * values and flags together. SetText and SetNumber also write the data type, and SetNumber writes
 * the text as well.
 */
#include "UGCell.h"

#include <cwchar>

namespace
{
// Enough digits to give a double back unchanged, without trailing zeros.
constexpr int kNumberDigits = 15;
} // namespace

void CUGCell::ClearAll()
{
    *this = CUGCell();
}

// A null source leaves the cell as it was.
void CUGCell::CopyInfoFrom(const CUGCell* source)
{
    if (source)
        *this = *source;
}

void CUGCell::AddInfoFrom(const CUGCell* source)
{
    if (!source)
        return;
    const long set = source->m_propSet;
    // One line a property: a set property of the source replaces ours.
    auto take = [&](auto& field, const auto& value, long flag)
    {
        if (set & flag)
            field = value;
    };
    take(m_text, source->m_text, UGCELL_TEXT_SET);
    take(m_number, source->m_number, UGCELL_NUMBER_SET);
    take(m_dataType, source->m_dataType, UGCELL_DATATYPE_SET);
    take(m_textColor, source->m_textColor, UGCELL_TEXTCOLOR_SET);
    take(m_backColor, source->m_backColor, UGCELL_BACKCOLOR_SET);
    take(m_hTextColor, source->m_hTextColor, UGCELL_HTEXTCOLOR_SET);
    take(m_hBackColor, source->m_hBackColor, UGCELL_HBACKCOLOR_SET);
    take(m_font, source->m_font, UGCELL_FONT_SET);
    take(m_bitmap, source->m_bitmap, UGCELL_BITMAP_SET);
    take(m_alignment, source->m_alignment, UGCELL_ALIGNMENT_SET);
    take(m_border, source->m_border, UGCELL_BORDERSTYLE_SET);
    take(m_borderPen, source->m_borderPen, UGCELL_BORDERCOLOR_SET);
    take(m_cellType, source->m_cellType, UGCELL_CELLTYPE_SET);
    take(m_cellTypeEx, source->m_cellTypeEx, UGCELL_CELLTYPEEX_SET);
    take(m_readOnly, source->m_readOnly, UGCELL_READONLY_SET);
    take(m_mask, source->m_mask, UGCELL_MASK_SET);
    take(m_label, source->m_label, UGCELL_LABEL_SET);
    take(m_useThemes, source->m_useThemes, UGCELL_USETHEMES_SET);
    // The flags add up: a cell with only a font (0x40) under a source with only a back colour
    // (0x08) ends with 0x48.
    m_propSet |= set;
}

LPCTSTR CUGCell::GetText() const
{
    // A text set to empty gives a pointer to an empty string, so a caller can tell it from a text
    // never set.
    return (m_propSet & UGCELL_TEXT_SET) ? m_text.c_str() : nullptr;
}

int CUGCell::SetText(LPCTSTR text)
{
    m_text = text ? text : L"";
    m_propSet = (m_propSet | UGCELL_TEXT_SET | UGCELL_DATATYPE_SET) & ~UGCELL_NUMBER_SET;
    m_dataType = UGCELLDATA_STRING;
    return UG_SUCCESS;
}

int CUGCell::SetNumber(double number)
{
    wchar_t buffer[64];
    // The general format drops trailing zeros and turns to an exponent for large values: 2.50
    // shows as 2.5 and 1e20 as 1e+20.
    swprintf(buffer, std::size(buffer), L"%.*g", kNumberDigits, number);
    m_text = buffer;
    m_number = number;
    m_dataType = UGCELLDATA_NUMBER;
    m_propSet |= UGCELL_TEXT_SET | UGCELL_NUMBER_SET | UGCELL_DATATYPE_SET;
    return UG_SUCCESS;
}

int CUGCell::GetNumber(double* number) const
{
    if (!number)
        return UG_ERROR;
    *number = m_number;
    return UG_SUCCESS;
}

int CUGCell::SetDataType(int type)
{
    return SetValue(m_dataType, type, UGCELL_DATATYPE_SET);
}

int CUGCell::SetMask(LPCTSTR mask)
{
    // A null mask is stored as an empty one but still counts as set, so AddInfoFrom lets it
    // replace the mask of the cell below.
    return SetValue(m_mask, std::wstring(mask ? mask : L""), UGCELL_MASK_SET);
}

int CUGCell::SetLabelText(LPCTSTR text)
{
    return SetValue(m_label, std::wstring(text ? text : L""), UGCELL_LABEL_SET);
}
