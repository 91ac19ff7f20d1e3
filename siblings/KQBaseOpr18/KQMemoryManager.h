// The process-wide register of heap blocks: each module records what it allocates, with the allocating
// source file and line, and forgets it when it frees the block. Whatever is still recorded is a leak,
// which GetLiveBlocks lists and ReportLiveBlocks prints.
#pragma once

#include "KQBaseOpr18Api.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

/// One registered block as the register saw it.
struct KQMemoryBlock
{
    const void* address;
    std::string source; ///< the source-file tag given at registration, e.g. ".\KqBaseCls\KqArchiveBase"
    int line;
    unsigned long long serial; ///< registration order, counted from 1 across the process
};

/// Thread-safe: every operation may be called from any thread at any time.
class KQBASEOPR_API CKQMemoryManager
{
public:
    /// The one register of the process; never null.
    static CKQMemoryManager* Instance();

    /// Records the block at address, allocated by the code at sourceTag and line, and returns address
    /// itself, so that a caller may keep the result as its pointer. Null is accepted and not recorded.
    /// Registering an address that is already recorded replaces the old record (that block was freed
    /// without being forgotten and its memory reused). The tag text is copied.
    void* AddMemoryInfo(void* address, const char* sourceTag, int line);

    /// The typed form of AddMemoryInfo: returns the same pointer with its own type.
    template <class T> T* AddMemoryInfo(T* address, const char* sourceTag, int line)
    {
        AddMemoryInfo(static_cast<void*>(const_cast<std::remove_cv_t<T>*>(address)), sourceTag, line);
        return address;
    }

    /// Forgets the block at address. The address is only a key: it is never read, so it may already be
    /// freed, be null or never have been recorded (nothing happens then). The tag and line name the
    /// releasing code and do not have to match the registration.
    void RemoveMemoryInfo(const void* address, const char* sourceTag, int line);

    /// Whether a block is recorded at address.
    bool IsRegistered(const void* address) const;
    /// The number of recorded blocks.
    std::size_t GetLiveCount() const;
    /// The recorded blocks, in the order in which they were registered.
    std::vector<KQMemoryBlock> GetLiveBlocks() const;
    /// Writes one line a recorded block ("address source(line)") to the debugger output, and returns the
    /// number of blocks written.
    std::size_t ReportLiveBlocks() const;

    CKQMemoryManager(const CKQMemoryManager&) = delete;
    CKQMemoryManager& operator=(const CKQMemoryManager&) = delete;

private:
    CKQMemoryManager();
    ~CKQMemoryManager();

    struct State;
    State* m_state;
};

/// Owner of one registered array made with new[], such as a text returned by the kernel library's
/// conversions: its destructor forgets the array in the register and deletes it.
template <class T> class CKQRegisteredArray
{
public:
    explicit CKQRegisteredArray(T* array = nullptr) : m_array(array) {}
    ~CKQRegisteredArray() { Reset(); }
    CKQRegisteredArray(const CKQRegisteredArray&) = delete;
    CKQRegisteredArray& operator=(const CKQRegisteredArray&) = delete;

    T* Get() const { return m_array; }
    operator T*() const { return m_array; }

    /// Releases the array owned so far and takes array instead.
    void Reset(T* array = nullptr)
    {
        if (m_array)
        {
            CKQMemoryManager::Instance()->RemoveMemoryInfo(m_array, __FILE__, __LINE__);
            delete[] m_array;
        }
        m_array = array;
    }

    /// Hands the array over to the caller, who then unregisters and deletes it.
    T* Release()
    {
        T* array = m_array;
        m_array = nullptr;
        return array;
    }

private:
    T* m_array;
};
