// Reading a Windows bitmap file into the two blocks that CreateDIBitmap takes, checked before use.
#pragma once

#include "UGDefine.h"

#include <vector>

/// The BITMAPINFO block (header, then colour table or colour masks) and the pixel rows of a bitmap
/// file. Every size the file states is checked against the bytes it really holds, so the blocks are
/// always as long as the header says.
struct UG_CLASS_DECL UGBitmapFile
{
    std::vector<BYTE> info;
    std::vector<BYTE> bits;

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
    const BITMAPINFOHEADER& Header() const { return Info()->bmiHeader; }

    /// FALSE, leaving the blocks empty, for a file that is not an uncompressed (or bit-field) bitmap
    /// with 1, 4, 8, 16, 24 or 32 bits a pixel, or whose headers, colour table or pixels do not fit
    /// in `size` bytes. A colour table shorter than the bit depth allows (biClrUsed) is read as it is;
    /// from 16 bits on no table is kept, and the header's colour count says so.
    BOOL Parse(const BYTE* data, size_t size);
    /// Reads the headers of a file, then no more of it than they state, and parses that; FALSE when it
    /// cannot be opened or read, is shorter than its headers state, or its blocks cannot be held.
    BOOL Load(LPCWSTR fileName);
};
