#include "UGPtrList.h"

int CUGPtrList::AddPointer(void* pointer, LONG_PTR param)
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (!m_entries[i].pointer)
        {
            m_entries[i] = {pointer, param};
            return static_cast<int>(i);
        }
    m_entries.push_back({pointer, param});
    return GetCount() - 1;
}

void* CUGPtrList::GetPointer(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].pointer : nullptr;
}

LONG_PTR CUGPtrList::GetParam(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].param : 0;
}

int CUGPtrList::DeletePointer(int index)
{
    if (!GetPointer(index))
        return UG_ERROR;
    m_entries[index] = {nullptr, 0};
    return UG_SUCCESS;
}
