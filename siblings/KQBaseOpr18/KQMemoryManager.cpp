/*
 * Keeps one table of registered addresses, each with its source tag, line and serial number; it
 * records blocks and never frees them. Writers lock the shared State exclusively and readers share
 * it. Listings are copied under the lock, then sorted and printed without it.
 */
#include "KQMemoryManager.h"

#include "SrwLock.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace
{
// Tags are interned once, so that a registration stores only a pointer and a module that unloads
// with blocks still registered leaves no dangling tag behind.
struct TagHash
{
    using is_transparent = void;
    // is_transparent, together with equal_to<>, lets Intern look up a string_view without building
    // a std::string.
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

struct Record
{
    // Points into State::tags, whose elements keep their address when the set rehashes and are not
    // removed.
    const std::string* source;
    int line;
    unsigned long long serial;
};

constexpr std::size_t kInitialBuckets = 4096;
} // namespace

struct CKQMemoryManager::State
{
    mutable CSrwLock lock;
    std::unordered_map<const void*, Record> blocks;
    std::unordered_set<std::string, TagHash, std::equal_to<>> tags;
    unsigned long long nextSerial = 1;

    // May insert, so the caller holds the write lock. A null tag is stored as the empty text.
    const std::string* Intern(const char* tag)
    {
        const std::string_view text = tag ? std::string_view(tag) : std::string_view();
        auto found = tags.find(text);
        if (found == tags.end())
            found = tags.emplace(text).first;
        return &*found;
    }
};

CKQMemoryManager::CKQMemoryManager() : m_state(new State)
{
    m_state->blocks.reserve(kInitialBuckets);
}

CKQMemoryManager::~CKQMemoryManager()
{
    delete m_state;
}

CKQMemoryManager* CKQMemoryManager::Instance()
{
    static CKQMemoryManager instance;
    return &instance;
}

void* CKQMemoryManager::AddMemoryInfo(void* address, const char* sourceTag, int line)
{
    if (!address)
        return address;
    CSrwWriteGuard guard(m_state->lock);
    const Record record{m_state->Intern(sourceTag), line, m_state->nextSerial++};
    // An address registered again replaces its record and gets a new serial, so it still counts
    // once.
    m_state->blocks.insert_or_assign(address, record);
    return address;
}

void CKQMemoryManager::RemoveMemoryInfo(const void* address, const char*, int)
{
    if (!address)
        return;
    CSrwWriteGuard guard(m_state->lock);
    // Erasing an address that was never registered does nothing.
    m_state->blocks.erase(address);
}

bool CKQMemoryManager::IsRegistered(const void* address) const
{
    CSrwReadGuard guard(m_state->lock);
    return m_state->blocks.count(address) != 0;
}

std::size_t CKQMemoryManager::GetLiveCount() const
{
    CSrwReadGuard guard(m_state->lock);
    return m_state->blocks.size();
}

std::vector<KQMemoryBlock> CKQMemoryManager::GetLiveBlocks() const
{
    std::vector<KQMemoryBlock> list;
    {
        CSrwReadGuard guard(m_state->lock);
        list.reserve(m_state->blocks.size());
        for (const auto& [address, record] : m_state->blocks)
            list.push_back({address, *record.source, record.line, record.serial});
    }
    // The map has no useful order; the serial restores the order of registration.
    std::sort(list.begin(), list.end(),
              [](const KQMemoryBlock& a, const KQMemoryBlock& b) { return a.serial < b.serial; });
    return list;
}

std::size_t CKQMemoryManager::ReportLiveBlocks() const
{
    const std::vector<KQMemoryBlock> list = GetLiveBlocks();
    for (const KQMemoryBlock& block : list)
    {
        char line[64];
        std::snprintf(line, sizeof line, "%p ", block.address);
        std::string text = line + block.source + "(" + std::to_string(block.line) + ")\n";
        OutputDebugStringA(text.c_str());
    }
    return list.size();
}
