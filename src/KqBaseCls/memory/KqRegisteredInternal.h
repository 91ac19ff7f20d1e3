// Allocation helpers for the library's own sources: every block that the library allocates with new is
// recorded in the process-wide memory register together with the allocating source-file tag and line,
// and forgotten just before it is freed. The helpers keep that pairing in one place.
#pragma once

#include <KQMemoryManager.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <source_location>
#include <utility>

namespace KqRegistered
{

/// Records a block in the register and returns it unchanged.
template <class T> T* Record(T* block, const char* tag, int line)
{
    CKQMemoryManager::Instance()->AddMemoryInfo(const_cast<void*>(static_cast<const void*>(block)), tag,
                                                line);
    return block;
}

/// Forgets a block; the block itself is not touched.
inline void Forget(const void* block, const char* tag, int line)
{
    CKQMemoryManager::Instance()->RemoveMemoryInfo(const_cast<void*>(block), tag, line);
}

/// A new zero-filled array of `count` elements, recorded under `tag`.
template <class T>
T* NewArray(std::size_t count, const char* tag, std::source_location at = std::source_location::current())
{
    T* block = new T[count]();
    return Record(block, tag, static_cast<int>(at.line()));
}

/// A new array of `count` elements left uninitialised, for a caller that fills all of it at once.
template <class T>
T* NewArrayForFill(std::size_t count, const char* tag,
                   std::source_location at = std::source_location::current())
{
    T* block = new T[count];
    return Record(block, tag, static_cast<int>(at.line()));
}

/// Forgets and frees an array made by NewArray (or handed over by a caller who recorded it).
template <class T>
void DeleteArray(T* block, const char* tag, std::source_location at = std::source_location::current())
{
    if (!block)
        return;
    Forget(block, tag, static_cast<int>(at.line()));
    delete[] block;
}

/// A new object, recorded under `tag`.
template <class T, class... Args> T* New(const char* tag, std::source_location at, Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    return Record(object, tag, static_cast<int>(at.line()));
}

/// Forgets and deletes an object made by New.
template <class T>
void Delete(T* object, const char* tag, std::source_location at = std::source_location::current())
{
    if (!object)
        return;
    Forget(object, tag, static_cast<int>(at.line()));
    delete object;
}

/// Deletes a chain of objects made by New, starting at `first` and following each node's `link`. Nodes go
/// one at a time, each with its link cleared first, so that a long chain does not nest destructor calls.
template <class Node>
void DeleteChain(Node* first, Node* Node::*link, const char* tag,
                 std::source_location at = std::source_location::current())
{
    while (first)
    {
        Node* after = std::exchange(first->*link, nullptr);
        Delete(first, tag, at);
        first = after;
    }
}

/// Owns a recorded array for the length of a scope; Release hands it on to a new owner.
template <class T> class CArrayGuard
{
public:
    CArrayGuard(T* block, const char* tag) : m_block(block), m_tag(tag) {}
    ~CArrayGuard() { DeleteArray(m_block, m_tag); }
    CArrayGuard(const CArrayGuard&) = delete;
    CArrayGuard& operator=(const CArrayGuard&) = delete;

    T* Get() const { return m_block; }
    T* Release() { return std::exchange(m_block, nullptr); }

private:
    T* m_block;
    const char* m_tag;
};

} // namespace KqRegistered
