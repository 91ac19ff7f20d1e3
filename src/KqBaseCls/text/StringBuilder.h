// A growable wide-text buffer on the C heap with a caller-chosen growth step.
#pragma once

#include <afx.h>

/// Collects text piece by piece in one buffer that grows by a fixed step (not by doubling): a caller that
/// appends much text chooses a large step or auto-increase. The buffer always holds more than 4 zero bytes
/// behind the text, so GetString() is a zero-terminated text once anything was appended. Not copyable.
class AFX_EXT_CLASS CStringBuilder
{
public:
    CStringBuilder();
    virtual ~CStringBuilder();
    CStringBuilder(const CStringBuilder&) = delete;
    CStringBuilder& operator=(const CStringBuilder&) = delete;

    /// Growth step in bytes that overrides the step of each append; 0 = none.
    void SetAutoIncrease(int bytes);
    /// Appends text (null or empty: nothing). The buffer grows by `step` bytes at a time unless an
    /// auto-increase is set; a step that is not positive grows it by just what the text needs. The text may
    /// lie inside this builder's own buffer. When the heap cannot grow the buffer, CMemoryException is
    /// raised and the text held so far is kept.
    void Append(const wchar_t* text, int step);
    void Append(wchar_t c);
    /// Append(text, step), then CR LF with the same step.
    void AppendLine(const wchar_t* text, int step);
    void GetString(CString& out);
    /// The buffer itself, owned by the builder; null while nothing was appended.
    wchar_t* GetString();
    /// Characters of text.
    int GetLength();
    /// With 1 the buffer is freed; otherwise it is kept, zero-filled.
    void Empty(int freeBuffer);

private:
    void AppendBytes(const wchar_t* text, int bytes, int growth);

    wchar_t* m_pData;
    int m_nCapacity;     ///< bytes
    int m_nLength;       ///< bytes of text, two a character
    int m_nAutoIncrease; ///< bytes; 0 = none
};
