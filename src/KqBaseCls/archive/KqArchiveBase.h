// CKqArchiveBase: an in-memory binary archive. Typed values are written one after another into a chain
// of fixed-capacity buffer nodes, so that writing never moves what was written before; the bytes come
// out as one block, go back into an archive, and are read again in the same order.
//
// Byte format: the values in the order written, with no header, tags, alignment or padding. Numbers are
// little-endian, doubles IEEE 754 binary64, lengths and counts unsigned 32-bit; texts are a length and
// their bytes without terminator. The reader must know the sequence of types.
//
// Every typed operation reaches the bytes through the virtual raw writer AddData(const void*, unsigned)
// and reader ReadData(void*, unsigned), and lengths through AddData(unsigned long) and
// ReadData(unsigned long&): a derived class that replaces those changes where every value goes.
//
// Reads are bounded by the capacity of the last node, not by the data written: within the last node,
// bytes past the data read as zeros. An archive belongs to one thread at a time; even const reads move
// the cursor. Archives, nodes and section guards are not copyable: the chain has one owner.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <cstdint>
#include <string>
#include <vector>

class AFX_EXT_CLASS CKqArchiveBase
{
public:
    /// One buffer of the chain. Every node but the last is full; the archive owns the chain.
    class AFX_EXT_CLASS CArchiveNode
    {
    public:
        /// A node of `archive`; with `allocateBuffer` it gets a zero-filled buffer of the archive's node
        /// size, else none until it adopts one with Attach.
        CArchiveNode(CKqArchiveBase* archive, bool allocateBuffer);
        /// Frees its buffer and every node linked after it.
        virtual ~CArchiveNode();
        CArchiveNode(const CArchiveNode&) = delete;
        CArchiveNode& operator=(const CArchiveNode&) = delete;

        int GetUseSize() const { return m_nUseSize; }
        /// Clamped to the node's capacity. The archive's length, data and cursor follow.
        void SetUseSize(int size);
        CArchiveNode* GetNextStringNode() const { return m_pNextNode; }
        /// Forgets the next node without deleting it: the caller takes over the nodes from there on,
        /// which no longer belong to any archive (they read, seek and append nothing). The archive ends
        /// at this node; a cursor that stood in the nodes taken over moves to the new end.
        void ClearNextStringNode();
        unsigned char* GetBuffer() const { return m_pBuffer; }
        /// Adopts a recorded buffer of `size` bytes as the node's whole data; the node frees it later.
        /// FALSE, with nothing changed, when the node has a next node. The archive's length, data and
        /// cursor follow.
        int Attach(void* buffer, int size);
        /// Gives up an adopted buffer without freeing it and takes a fresh zero-filled one. FALSE, with
        /// nothing changed, when the node has a next node or its buffer was not adopted.
        int Detach();
        /// Appends at the end of the archive's data from this node on, adding nodes as needed; the
        /// archive's cursor ends at the end of the data.
        void AppendBuffer(const void* data, int size);
        /// Overwrites bytes in place from `offset` of this node on, continuing in the next nodes; what
        /// lies beyond the last node is dropped. Used sizes and the cursor stay.
        void SetDataInfo(int offset, const void* data, int size);
        void SetArchive(CKqArchiveBase* archive) { m_pArchive = archive; }
        /// Reads at the archive's cursor (which must stand in this node) and moves it.
        bool ReadData(void* data, unsigned size);
        /// Moves the archive's cursor forward from this node by `step` bytes.
        void NodeSeekStep(unsigned step);

    private:
        friend class CKqArchiveBase;
        friend class CArchiveWriteProtector;

        unsigned char* m_pBuffer;
        int m_nUseSize;
        // Bytes that m_pBuffer holds (beside the used size, so that the node stays 64 bytes), its data
        // position within the archive, and whether the buffer came from a caller (Attach) rather than
        // from the node itself.
        unsigned m_nCapacity = 0;
        CArchiveNode* m_pNextNode;
        CKqArchiveBase* m_pArchive;
        std::int64_t m_nStart = 0;
        bool m_bAdopted = false;
        // The archive whose chain holds this node, or null for a node that no chain holds. Unlike
        // m_pArchive, which SetArchive may point anywhere, only the archive itself sets it.
        CKqArchiveBase* m_pChain = nullptr;

        /// Tells the archive whose chain holds this node that the node changed; `contentGone` when
        /// bytes that were there may no longer be.
        void ChainChanged(bool contentGone);
    };

    /// The node size of a new or released archive.
    static constexpr unsigned kDefaultNodeSize = 1024;

    CKqArchiveBase();
    /// An empty archive whose nodes hold `nodeSize` bytes each; choose it near the size to be written.
    explicit CKqArchiveBase(unsigned nodeSize);
    virtual ~CKqArchiveBase();
    CKqArchiveBase(const CKqArchiveBase&) = delete;
    CKqArchiveBase& operator=(const CKqArchiveBase&) = delete;

    // Writers. Every write lands at the end of the data and leaves the cursor there.
    /// u32 count, then each element as AddData(const CString&).
    virtual void AddData(const CStringArray& texts);
    /// u32 n, then the n bytes of the text in the ANSI code page.
    virtual void AddData(const CString& text);
    /// u32 number of characters, then two bytes (UTF-16LE) each.
    virtual void AddData(const std::wstring& text);
    /// u32 size, then the bytes.
    virtual void AddData(const std::string& text);
    virtual void AddData(int value);
    virtual void AddData(double first, double second, double third);
    virtual void AddData(double first, double second);
    virtual void AddData(double value);
    virtual void AddData(long value);
    virtual void AddData(short value);
    virtual void AddData(signed char value);
    virtual void AddData(unsigned long value);
    virtual void AddData(unsigned short value);
    virtual void AddData(unsigned char value);
    /// The raw writer on which all others rest.
    virtual void AddData(const void* data, unsigned size);
    virtual void AddChar(char value);
    /// u32 n, then the n bytes of the text in UTF-8. Read it back with ReadDataUTF8.
    virtual void AddDataUTF8(const CString& text);

    // Readers, in the forms of the writers above. false when the data runs out: a number may then hold
    // part of its bytes; a text is left as it was when its length could not be read, and empty when the
    // text itself could not. A length or count larger than what is left gives false without allocating
    // for it. An array keeps the elements read before the failure.
    virtual bool ReadData(CStringArray& texts) const;
    virtual bool ReadData(CString& text) const;
    /// Takes the characters up to the first zero character.
    virtual bool ReadData(std::wstring& text) const;
    /// Takes the bytes up to the first zero byte.
    virtual bool ReadData(std::string& text) const;
    virtual bool ReadData(int& value) const;
    virtual bool ReadData(double& first, double& second, double& third) const;
    virtual bool ReadData(double& first, double& second) const;
    virtual bool ReadData(double& value) const;
    virtual bool ReadData(long& value) const;
    virtual bool ReadData(short& value) const;
    virtual bool ReadData(signed char& value) const;
    virtual bool ReadData(unsigned long& value) const;
    virtual bool ReadData(unsigned short& value) const;
    virtual bool ReadData(unsigned char& value) const;
    /// The raw reader on which all others rest. A failed read may already have copied and moved over
    /// the bytes that it found.
    virtual bool ReadData(void* data, unsigned size) const;
    virtual bool ReadChar(char& value) const;
    virtual bool ReadDataUTF8(CString& text) const;

    int GetNodeSize() const { return static_cast<int>(m_nNodeSize); }
    const CArchiveNode* GetArchiveRootNode() const { return m_pRootNode; }

    /// The number of bytes written.
    int GetDataLen() const;
    /// A new recorded array (delete[], and forget it in the memory register) with the whole data; null
    /// when there is none.
    unsigned char* GetData() const;
    /// As GetData.
    void* GetVoidData() const;

    void SeekToStart();
    void GetSeekPos(CArchiveNode*& node, unsigned& offset) const;
    /// Ignored for a node that is not of this archive; the offset is clamped to the node's capacity.
    void SeekTo(CArchiveNode* node, unsigned offset);
    /// The cursor to data position `pos`; a position at a node boundary lands at the start of the next
    /// node, one beyond the data at the end of the data.
    void SeekTo(unsigned pos) const;
    /// The cursor forward by `step` bytes, through the nodes' capacities as reads go; a step past the
    /// last node stops at the end of the data. Nothing happens while the cursor is unset.
    void SeekStep(unsigned step) const;
    /// The cursor's data position; 0 when it is unset or the archive is empty.
    int GetCurPos() const;
    /// TRUE when the cursor stands at the end of the data.
    int IsEnd() const;

    /// Adopts a caller's buffer (array new, recorded in the memory register) of `size` bytes as the whole
    /// data, after releasing the current chain; `buffer` is set to null and the node size becomes
    /// `size`. The archive frees the buffer on release unless Detach gives it back first.
    void Attach(unsigned char*& buffer, unsigned size);
    /// Takes over the other archive's chain, which is left empty; attaching an archive to itself does
    /// nothing.
    void Attach(const CKqArchiveBase& other);
    /// Gives an adopted buffer back without freeing it, then empties the archive.
    void Detach();
    /// Empties the archive; the node size becomes 1024 again.
    void Release();

    /// The data as a new recorded block (delete[], and forget it in the memory register): wrapped as
    /// "#GZIP#", the u32 length before compression and a gzip stream when it has 32 bytes or more and
    /// shrinks, else as it is. Data that itself begins with the marker is always wrapped, so that it
    /// loads back unchanged. Null and 0 for an empty archive. Always true.
    bool GetGZipBufData(unsigned char*& block, int& size);
    /// Replaces the content with the block's data, unwrapping it when it carries the marker; the caller
    /// keeps its block. false, with the content unchanged, for a wrapped block that is cut, damaged, or
    /// states a length that its stream could not hold, and for a null block with a size.
    bool TryLoadGZipBuf(unsigned char* block, int size);

private:
    friend class CArchiveWriteProtector;
    friend class CArchiveReadProtector;

    CArchiveNode* m_pRootNode;
    unsigned m_nNodeSize;
    mutable CArchiveNode* m_pCurNode;
    mutable unsigned m_nCurOffset;
    /// Changes whenever the chain is released, handed over, cut or has a buffer replaced, so that a
    /// section guard can tell that the nodes it saw are gone even when new ones took their addresses.
    /// Wide enough never to come round again.
    std::uint64_t m_nChainGeneration = 0;
    CArchiveNode* m_pLastNode = nullptr;

    unsigned GrowthNodeSize() const;
    CArchiveNode* AppendNode();
    void AppendBytes(const unsigned char* data, std::size_t size);
    bool ReadBytes(unsigned char* data, std::size_t size) const;
    void Forward(std::uint64_t step) const;
    enum class SizedRead
    {
        NoLength,
        Cut,
        Done
    };
    SizedRead ReadSizedBytes(unsigned unitSize, std::vector<unsigned char>& bytes) const;
    /// Reads a length-prefixed narrow text and widens it with `widen`, whose registered result is freed
    /// under `tag`.
    bool ReadNarrowText(CString& text, wchar_t* (*widen)(const char*), const char* tag) const;
    void ReleaseChain();
    /// Brings the node positions, the last node and the cursor back in line with the chain as it stands,
    /// after a node-level change.
    void ResyncChain(bool contentGone);
    bool LoadCopy(const unsigned char* block, unsigned size);
};

/// Frames the values written between StartArchive and FitStatus as a section: a u32 length that counts
/// itself and the content, so that a reader can skip what it does not know.
class AFX_EXT_CLASS CArchiveWriteProtector
{
public:
    explicit CArchiveWriteProtector(CKqArchiveBase* archive);
    ~CArchiveWriteProtector();
    CArchiveWriteProtector(const CArchiveWriteProtector&) = delete;
    CArchiveWriteProtector& operator=(const CArchiveWriteProtector&) = delete;

    /// Writes the placeholder length at the end of the data; false without an archive.
    bool StartArchive();
    /// Stores the section's length in the placeholder. false, with nothing written, without an archive and
    /// when the archive no longer holds the placeholder (it was released, detached or attached to other
    /// data since StartArchive). The argument is unused.
    bool FitStatus(bool unused = true);

private:
    CKqArchiveBase::CArchiveNode* m_pNode = nullptr;
    unsigned m_nOffset = 0;
    CKqArchiveBase* m_pArchive;
    int m_nStart = 0;
    std::uint64_t m_nGeneration = 0;
};

/// Reads a section written under CArchiveWriteProtector.
class AFX_EXT_CLASS CArchiveReadProtector
{
public:
    explicit CArchiveReadProtector(const CKqArchiveBase* archive);
    ~CArchiveReadProtector();
    CArchiveReadProtector(const CArchiveReadProtector&) = delete;
    CArchiveReadProtector& operator=(const CArchiveReadProtector&) = delete;

    /// Reads the section's length at the cursor; false without an archive.
    bool StartArchive();
    /// true when exactly the section was read; otherwise the cursor moves to the section's end (past
    /// the length field at least, so that a damaged length cannot hold a reader in place) and false.
    bool FitStatus(bool unused = true);

private:
    int m_nStart = 0;
    std::uint32_t m_nLength = 0;
    const CKqArchiveBase* m_pArchive;
};
