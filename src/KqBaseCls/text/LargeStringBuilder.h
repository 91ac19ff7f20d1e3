// Text builders for long texts: one over a standard wide string, one over a chain of fixed-size chunks
// that never moves text once written.
#pragma once

#include <afx.h>

#include <string>

/// A thin wrapper over a standard wide string.
class AFX_EXT_CLASS CLarge_StringBuilder
{
public:
    CLarge_StringBuilder();
    virtual ~CLarge_StringBuilder();
    CLarge_StringBuilder(const CLarge_StringBuilder&) = delete;
    CLarge_StringBuilder& operator=(const CLarge_StringBuilder&) = delete;

    /// Appends the text; null appends nothing.
    void Append(const wchar_t* text);
    /// The text, then CR LF.
    void AppendLine(const wchar_t* text);
    /// The text up to its first zero character.
    void GetString(CString& out);
    void Empty();
    int GetLength();
    /// Writes the text in the ANSI code page without byte-order mark; the save's result (1 or 0).
    int Print2File(const CString& path);

private:
    std::wstring m_sText;
};

/// A chain of chunks of node-size characters each; every chunk but the last is full. Chunks and their
/// arrays are recorded in the memory register.
class AFX_EXT_CLASS CLarge_StringBuilder_Bak
{
public:
    /// One chunk; it owns its characters and the chunks after it.
    class AFX_EXT_CLASS CStringNode
    {
    public:
        explicit CStringNode(CLarge_StringBuilder_Bak* builder);
        /// Deletes the chunks after this one, one after the other, and this chunk's characters.
        virtual ~CStringNode();
        CStringNode(const CStringNode&) = delete;
        CStringNode& operator=(const CStringNode&) = delete;

        wchar_t* m_pChars;
        int m_nCharCount;
        CStringNode* m_pNext;
        CLarge_StringBuilder_Bak* m_pBuilder;
    };

    /// Chunks of 4096 characters.
    CLarge_StringBuilder_Bak();
    /// Chunks of nodeSize characters; a size that is not positive gives 4096.
    explicit CLarge_StringBuilder_Bak(int nodeSize);
    virtual ~CLarge_StringBuilder_Bak();
    CLarge_StringBuilder_Bak(const CLarge_StringBuilder_Bak&) = delete;
    CLarge_StringBuilder_Bak& operator=(const CLarge_StringBuilder_Bak&) = delete;

    int GetNodeSize();
    /// The first chunk; null while empty.
    CStringNode* GetStringNode();
    /// Appends the whole text; null appends nothing.
    void Append(const wchar_t* text);
    /// Appends `count` wide characters that start at data.
    void Append(unsigned char* data, int count);
    /// Appends the other builder's text as it stands at the call; the other may be this builder.
    void Append(CLarge_StringBuilder_Bak* other);
    void AppendLine(const wchar_t* text);
    void GetString(CString& out);
    int GetLength();
    void Empty();
    /// Writes FF FE and the text as UTF-16LE, creating or truncating the file. FALSE when it cannot be
    /// created; a write error raises CFileException.
    int Print2File(const CString& path);

private:
    void AppendChars(const wchar_t* chars, int count);
    CStringNode* NewNode();

    CStringNode* m_pStringNode;
    int m_nNodeSize;
};
