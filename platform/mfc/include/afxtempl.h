// The framework's collection templates: CArray, CList and CMap.
// Positions (POSITION) are opaque handles to list nodes and map entries; they stay valid until that
// element is removed. Indexes and positions out of range throw CInvalidArgException*.
#pragma once
#include "afx.h"
#include <algorithm>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(static_cast<INT_PTR>(-1)))

/// Equality of a stored element with a searched one; specialise for types without operator==.
template <typename TYPE, typename ARG_TYPE>
inline BOOL AFXAPI CompareElements(const TYPE* a, const ARG_TYPE* b)
{
    return *a == *b;
}

/// The hash of a map key; specialise for key types of your own. Integers and handles hash by value.
template <typename ARG_KEY> inline UINT AFXAPI HashKey(ARG_KEY key)
{
    typedef std::remove_cvref_t<ARG_KEY> K;
    if constexpr (std::is_pointer_v<K>)
        return static_cast<UINT>(reinterpret_cast<DWORD_PTR>(key) >> 4);
    else
        return static_cast<UINT>(static_cast<DWORD_PTR>(key) >> 4) ^
               static_cast<UINT>(static_cast<DWORD_PTR>(key));
}

namespace AfxCollectionDetail
{
// Runs a step that allocates; running out of memory (or asking for more elements than can exist)
// becomes the framework's memory exception, which callers of the collections catch.
template <typename F> inline decltype(auto) Allocating(F step)
{
    try
    {
        return step();
    }
    catch (const std::bad_alloc&)
    {
        AfxThrowMemoryException();
    }
    catch (const std::length_error&)
    {
        AfxThrowMemoryException();
    }
}

// The text hashes: each character in turn, multiplied in.
template <typename T> inline UINT HashText(const T* text)
{
    UINT hash = 0;
    for (; text != nullptr && *text != 0; ++text)
        hash = hash * 33 + static_cast<std::make_unsigned_t<T>>(*text);
    return hash;
}
} // namespace AfxCollectionDetail

template <> inline UINT AFXAPI HashKey<LPCWSTR>(LPCWSTR key)
{
    return AfxCollectionDetail::HashText(key);
}
template <> inline UINT AFXAPI HashKey<LPCSTR>(LPCSTR key)
{
    return AfxCollectionDetail::HashText(key);
}
template <> inline UINT AFXAPI HashKey<const CStringW&>(const CStringW& key)
{
    return AfxCollectionDetail::HashText(key.GetString());
}
template <> inline UINT AFXAPI HashKey<const CStringA&>(const CStringA& key)
{
    return AfxCollectionDetail::HashText(key.GetString());
}
template <> inline UINT AFXAPI HashKey<CStringW>(CStringW key)
{
    return AfxCollectionDetail::HashText(key.GetString());
}

/// A growable array of TYPE, passed to its operations as ARG_TYPE. Its elements are contiguous
/// (GetData); adding may move them.
template <typename TYPE, typename ARG_TYPE = const TYPE&> class CArray : public CObject
{
public:
    CArray() = default;
    ~CArray() override = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_items.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    /// New elements are value-initialised (zero for plain types). growBy is accepted and unused: the
    /// array grows geometrically.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        (void)growBy;
        if (newSize < 0)
            AfxThrowInvalidArgException();
        AfxCollectionDetail::Allocating([&] { m_items.resize(static_cast<size_t>(newSize)); });
    }
    void RemoveAll() { m_items.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return m_items[Checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_items[Checked(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return m_items[Checked(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return m_items[Checked(index)]; }
    TYPE& operator[](INT_PTR index) { return ElementAt(index); }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE* GetData() { return m_items.data(); }
    const TYPE* GetData() const { return m_items.data(); }

    /// Grows the array when index is past its end.
    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        if (index < 0)
            AfxThrowInvalidArgException();
        if (index >= GetSize())
            SetSize(index + 1);
        m_items[static_cast<size_t>(index)] = element;
    }
    /// Returns the new element's index.
    INT_PTR Add(ARG_TYPE element)
    {
        AfxCollectionDetail::Allocating([&] { m_items.push_back(element); });
        return GetSize() - 1;
    }
    /// An index past the end grows the array first.
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (index < 0 || count < 0)
            AfxThrowInvalidArgException();
        if (index > GetSize())
            SetSize(index);
        const TYPE value(element);
        AfxCollectionDetail::Allocating(
            [&] { m_items.insert(m_items.begin() + index, static_cast<size_t>(count), value); });
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        if (index < 0 || count < 0 || count > GetSize() - index)
            AfxThrowInvalidArgException();
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

private:
    size_t Checked(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize())
            AfxThrowInvalidArgException();
        return static_cast<size_t>(index);
    }

    std::vector<TYPE> m_items;
};

/// A doubly linked list of TYPE; elements are reached through positions.
template <typename TYPE, typename ARG_TYPE = const TYPE&> class CList : public CObject
{
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    /// blockSize is accepted for compatibility; nodes are allocated one by one.
    explicit CList(INT_PTR blockSize = 10) { (void)blockSize; }
    ~CList() override { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    /// The end elements; an empty list throws.
    TYPE& GetHead() { return NonNull(m_pHead)->data; }
    const TYPE& GetHead() const { return NonNull(m_pHead)->data; }
    TYPE& GetTail() { return NonNull(m_pTail)->data; }
    const TYPE& GetTail() const { return NonNull(m_pTail)->data; }
    /// Removes the end element and returns it; an empty list throws.
    TYPE RemoveHead()
    {
        CNode* node = NonNull(m_pHead);
        TYPE value(std::move(node->data));
        Unlink(node);
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* node = NonNull(m_pTail);
        TYPE value(std::move(node->data));
        Unlink(node);
        return value;
    }

    POSITION AddHead(ARG_TYPE element) { return Position(Link(nullptr, m_pHead, element)); }
    POSITION AddTail(ARG_TYPE element) { return Position(Link(m_pTail, nullptr, element)); }
    void RemoveAll()
    {
        while (m_pHead != nullptr)
            Unlink(m_pHead);
    }

    POSITION GetHeadPosition() const { return Position(m_pHead); }
    POSITION GetTailPosition() const { return Position(m_pTail); }
    /// The element at position, which then moves to the next (null after the last).
    TYPE& GetNext(POSITION& position)
    {
        CNode* node = Node(position);
        position = Position(node->pNext);
        return node->data;
    }
    const TYPE& GetNext(POSITION& position) const
    {
        CNode* node = Node(position);
        position = Position(node->pNext);
        return node->data;
    }
    TYPE& GetPrev(POSITION& position)
    {
        CNode* node = Node(position);
        position = Position(node->pPrev);
        return node->data;
    }
    const TYPE& GetPrev(POSITION& position) const
    {
        CNode* node = Node(position);
        position = Position(node->pPrev);
        return node->data;
    }
    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
    void SetAt(POSITION position, ARG_TYPE element) { Node(position)->data = element; }
    void RemoveAt(POSITION position) { Unlink(Node(position)); }
    POSITION InsertBefore(POSITION position, ARG_TYPE element)
    {
        if (position == nullptr)
            return AddHead(element);
        CNode* node = Node(position);
        return Position(Link(node->pPrev, node, element));
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE element)
    {
        if (position == nullptr)
            return AddTail(element);
        CNode* node = Node(position);
        return Position(Link(node, node->pNext, element));
    }
    /// The first position after startAfter (or from the head) whose element equals value; null if none.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        CNode* node = startAfter == nullptr ? m_pHead : Node(startAfter)->pNext;
        for (; node != nullptr; node = node->pNext)
        {
            if (CompareElements<TYPE, std::remove_cvref_t<ARG_TYPE>>(&node->data, &value))
                return Position(node);
        }
        return nullptr;
    }
    /// The position of the zero-based index; null when out of range.
    POSITION FindIndex(INT_PTR index) const
    {
        if (index < 0 || index >= m_nCount)
            return nullptr;
        CNode* node = m_pHead;
        while (index-- > 0)
            node = node->pNext;
        return Position(node);
    }

private:
    static POSITION Position(CNode* node) { return reinterpret_cast<POSITION>(node); }
    static CNode* Node(POSITION position)
    {
        if (position == nullptr || position == BEFORE_START_POSITION)
            AfxThrowInvalidArgException();
        return reinterpret_cast<CNode*>(position);
    }
    static CNode* NonNull(CNode* node)
    {
        if (node == nullptr)
            AfxThrowInvalidArgException();
        return node;
    }
    CNode* Link(CNode* prev, CNode* next, const TYPE& value)
    {
        CNode* node = AfxCollectionDetail::Allocating([&] { return new CNode{next, prev, value}; });
        (prev ? prev->pNext : m_pHead) = node;
        (next ? next->pPrev : m_pTail) = node;
        ++m_nCount;
        return node;
    }
    void Unlink(CNode* node)
    {
        (node->pPrev ? node->pPrev->pNext : m_pHead) = node->pNext;
        (node->pNext ? node->pNext->pPrev : m_pTail) = node->pPrev;
        --m_nCount;
        delete node;
    }

    CNode* m_pHead = nullptr;
    CNode* m_pTail = nullptr;
    INT_PTR m_nCount = 0;
};

/// A hash map from KEY to VALUE. Iteration (GetStartPosition, GetNextAssoc) follows the hash table,
/// bucket by bucket, and is not the insertion order.
template <typename KEY, typename ARG_KEY, typename VALUE, typename ARG_VALUE> class CMap : public CObject
{
    struct CAssoc
    {
        CAssoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    typedef KEY BASE_KEY;
    typedef ARG_KEY BASE_ARG_KEY;
    typedef VALUE BASE_VALUE;
    typedef ARG_VALUE BASE_ARG_VALUE;

    /// blockSize is accepted for compatibility; entries are allocated one by one.
    explicit CMap(INT_PTR blockSize = 10) { (void)blockSize; }
    ~CMap() override { RemoveAll(); }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    /// TRUE, with the value copied out, when the key is present.
    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        const CAssoc* assoc = Find(key);
        if (assoc == nullptr)
            return FALSE;
        value = assoc->value;
        return TRUE;
    }
    /// The value of the key, added (value-initialised) when absent.
    VALUE& operator[](ARG_KEY key)
    {
        if (CAssoc* assoc = Find(key))
            return assoc->value;
        if (m_buckets.empty())
            InitHashTable(m_nHashTableSize);
        const UINT hash = HashKey<ARG_KEY>(key);
        CAssoc*& head = m_buckets[hash % m_buckets.size()];
        head = AfxCollectionDetail::Allocating([&] { return new CAssoc{head, hash, KEY(key), VALUE()}; });
        ++m_nCount;
        return head->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    /// TRUE when the key was present.
    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_buckets.empty())
            return FALSE;
        const UINT hash = HashKey<ARG_KEY>(key);
        for (CAssoc** link = &m_buckets[hash % m_buckets.size()]; *link != nullptr; link = &(*link)->pNext)
        {
            if ((*link)->nHashValue == hash && CompareElements(&(*link)->key, &key))
            {
                CAssoc* assoc = *link;
                *link = assoc->pNext;
                delete assoc;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        for (CAssoc*& head : m_buckets)
        {
            while (head != nullptr)
            {
                CAssoc* next = head->pNext;
                delete head;
                head = next;
            }
        }
        m_buckets.clear();
        m_nCount = 0;
    }

    /// Null for an empty map.
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    /// Copies out the entry at position and moves position to the next (null after the last).
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const
    {
        if (position == nullptr || m_nCount == 0)
            AfxThrowInvalidArgException();
        const CAssoc* assoc =
            position == BEFORE_START_POSITION ? FirstFrom(0) : reinterpret_cast<const CAssoc*>(position);
        key = assoc->key;
        value = assoc->value;
        const CAssoc* next =
            assoc->pNext ? assoc->pNext : FirstFrom(assoc->nHashValue % m_buckets.size() + 1);
        position = reinterpret_cast<POSITION>(const_cast<CAssoc*>(next));
    }

    /// Sets the number of buckets (a prime such as 17 spreads keys best); entries present are rehashed.
    void InitHashTable(UINT hashSize, BOOL allocNow = TRUE)
    {
        (void)allocNow;
        if (hashSize == 0)
            AfxThrowInvalidArgException();
        std::vector<CAssoc*> buckets =
            AfxCollectionDetail::Allocating([&] { return std::vector<CAssoc*>(hashSize, nullptr); });
        for (CAssoc* head : m_buckets)
        {
            while (head != nullptr)
            {
                CAssoc* next = head->pNext;
                CAssoc*& target = buckets[head->nHashValue % hashSize];
                head->pNext = target;
                target = head;
                head = next;
            }
        }
        m_buckets.swap(buckets);
        m_nHashTableSize = hashSize;
    }
    UINT GetHashTableSize() const { return m_nHashTableSize; }

private:
    CAssoc* Find(ARG_KEY key) const
    {
        if (m_buckets.empty())
            return nullptr;
        const UINT hash = HashKey<ARG_KEY>(key);
        for (CAssoc* assoc = m_buckets[hash % m_buckets.size()]; assoc != nullptr; assoc = assoc->pNext)
        {
            if (assoc->nHashValue == hash && CompareElements(&assoc->key, &key))
                return assoc;
        }
        return nullptr;
    }
    const CAssoc* FirstFrom(size_t bucket) const
    {
        for (; bucket < m_buckets.size(); ++bucket)
        {
            if (m_buckets[bucket] != nullptr)
                return m_buckets[bucket];
        }
        return nullptr;
    }

    static constexpr UINT kDefaultHashTableSize = 17;
    std::vector<CAssoc*> m_buckets;
    UINT m_nHashTableSize = kDefaultHashTableSize;
    INT_PTR m_nCount = 0;
};
