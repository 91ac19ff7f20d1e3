#include "Timing.h"

#include "SrwLock.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <iterator>
#include <memory>
#include <string_view>
#include <unordered_map>

struct KQTimingSlot
{
    std::wstring group;
    std::wstring name;
    std::atomic<unsigned long long> calls{0};
    std::atomic<long long> ticks{0};
};

namespace
{
std::atomic<bool> g_enabled{false};

struct KeyView
{
    std::wstring_view group;
    std::wstring_view name;
    bool operator==(const KeyView&) const = default;
};

struct KeyHash
{
    std::size_t operator()(const KeyView& key) const
    {
        const std::hash<std::wstring_view> hash;
        return hash(key.group) * 31 + hash(key.name);
    }
};

constexpr double kMillisecondsPerSecond = 1000.0;

// Slots are never removed, so a scope may keep a pointer to its slot while other threads add new ones.
// The map's keys view the strings inside the slots they point to.
class SlotTable
{
public:
    KQTimingSlot* Find(const wchar_t* group, const wchar_t* name)
    {
        const KeyView key{group ? group : L"", name ? name : L""};
        {
            CSrwReadGuard guard(m_lock);
            auto found = m_slots.find(key);
            if (found != m_slots.end())
                return found->second.get();
        }
        CSrwWriteGuard guard(m_lock);
        auto found = m_slots.find(key);
        if (found != m_slots.end())
            return found->second.get();
        auto slot = std::make_unique<KQTimingSlot>();
        slot->group = key.group;
        slot->name = key.name;
        KQTimingSlot* result = slot.get();
        m_slots.emplace(KeyView{result->group, result->name}, std::move(slot));
        return result;
    }

    std::vector<KQTimingTotal> Totals()
    {
        const double frequency = static_cast<double>(Frequency());
        std::vector<KQTimingTotal> list;
        {
            CSrwReadGuard guard(m_lock);
            for (const auto& entry : m_slots)
            {
                const KQTimingSlot& slot = *entry.second;
                list.push_back({slot.group, slot.name, slot.calls.load(),
                                static_cast<double>(slot.ticks.load()) / frequency});
            }
        }
        std::sort(list.begin(), list.end(),
                  [](const KQTimingTotal& a, const KQTimingTotal& b)
                  { return a.group != b.group ? a.group < b.group : a.name < b.name; });
        return list;
    }

    void Reset()
    {
        CSrwReadGuard guard(m_lock);
        for (const auto& entry : m_slots)
        {
            entry.second->calls = 0;
            entry.second->ticks = 0;
        }
    }

    static long long Frequency()
    {
        static const long long frequency = []
        {
            LARGE_INTEGER value;
            QueryPerformanceFrequency(&value);
            return value.QuadPart;
        }();
        return frequency;
    }

private:
    CSrwLock m_lock;
    std::unordered_map<KeyView, std::unique_ptr<KQTimingSlot>, KeyHash> m_slots;
};

SlotTable& Table()
{
    static SlotTable table;
    return table;
}

long long Now()
{
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}
} // namespace

CTiming::CTiming(const wchar_t* name, bool accumulate, const wchar_t* group, bool trace)
    : m_slot(nullptr), m_start(0), m_accumulate(accumulate), m_trace(trace)
{
    if (!g_enabled.load(std::memory_order_relaxed) || !(accumulate || trace))
        return;
    m_slot = Table().Find(group, name);
    m_start = Now();
}

CTiming::~CTiming()
{
    if (!m_slot)
        return;
    const long long elapsed = Now() - m_start;
    if (m_accumulate)
    {
        m_slot->calls.fetch_add(1, std::memory_order_relaxed);
        m_slot->ticks.fetch_add(elapsed, std::memory_order_relaxed);
    }
    if (m_trace)
    {
        wchar_t line[512];
        const double ms = static_cast<double>(elapsed) * kMillisecondsPerSecond /
                          static_cast<double>(SlotTable::Frequency());
        std::swprintf(line, std::size(line), L"CTiming %ls %ls: %.3f ms\n", m_slot->group.c_str(),
                      m_slot->name.c_str(), ms);
        OutputDebugStringW(line);
    }
}

void CTiming::Enable(bool on)
{
    g_enabled.store(on);
}

bool CTiming::IsEnabled()
{
    return g_enabled.load();
}

std::vector<KQTimingTotal> CTiming::GetTotals()
{
    return Table().Totals();
}

void CTiming::ResetTotals()
{
    Table().Reset();
}
