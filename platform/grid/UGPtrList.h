// The kit's list of pointers with an extra value each: the control's cell types, fonts and bitmaps.
#pragma once

#include "UGDefine.h"

#include <vector>

/// Indexes stay stable: a deleted entry leaves a gap that the next AddPointer fills. The list owns
/// nothing; its users delete what they put in.
class UG_CLASS_DECL CUGPtrList
{
public:
    /// The index of the new entry.
    int AddPointer(void* pointer, LONG_PTR param = 0);
    /// Null for an index without an entry.
    void* GetPointer(int index) const;
    LONG_PTR GetParam(int index) const;
    int DeletePointer(int index);
    void EmptyList() { m_entries.clear(); }
    /// Slots in use, gaps included.
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        void* pointer;
        LONG_PTR param;
    };
    std::vector<Entry> m_entries;
};
