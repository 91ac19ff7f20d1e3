// The number of GDI objects that this process holds, read from the process's shared GDI handle table
// (its address is in the process environment block). GetGuiResources answers 0 under Wine, so a leak
// check counts the table's live entries before and after the code under test instead.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace kqtest
{

/// The number of live entries in the GDI handle table, or -1 when the process has no table.
inline int LiveGdiObjects()
{
    // One entry of the table (24 bytes on 64-bit): the object's kernel address, its owner, a reuse
    // count, then its type, 0 for a free entry.
    struct Entry
    {
        std::uint64_t object;
        std::uint32_t owner;
        std::uint16_t unique;
        std::uint8_t type;
        std::uint8_t flags;
        std::uint64_t user;
    };
    static_assert(sizeof(Entry) == 24);
    constexpr std::size_t kTableOffsetInPeb = 0xF8;
    constexpr int kTableEntries = 0x10000;
    using PebGetter = void*(WINAPI*)();
    const auto getPeb = reinterpret_cast<PebGetter>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlGetCurrentPeb")));
    if (getPeb == nullptr)
        return -1;
    const auto* peb = static_cast<const unsigned char*>(getPeb());
    const auto* table = *reinterpret_cast<const Entry* const*>(peb + kTableOffsetInPeb);
    if (table == nullptr)
        return -1;
    const std::uint16_t process = static_cast<std::uint16_t>(::GetCurrentProcessId());
    int live = 0;
    for (int i = 0; i < kTableEntries; ++i)
    {
        const std::uint16_t owner = static_cast<std::uint16_t>(table[i].owner);
        if (table[i].type != 0 && (owner == 0 || owner == process))
            ++live;
    }
    return live;
}

} // namespace kqtest
