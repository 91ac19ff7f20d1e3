#include "Parms.h"

#include <KqBaseCls/math/KqCommonNumber.h>
#include <KqBaseCls/memory/KqRegisteredInternal.h>
#include <KqBaseCls/text/StringBuilder.h>
#include <Timing.h>

#include <algorithm>
#include <cwchar>
#include <source_location>

namespace
{
const char kTag[] = ".\\KqBaseCls\\Parms";
const wchar_t kCategory[] = L"CParms";
const int kFirstIndex = 1;
const int kMapBlockSize = 10;
const int kBuilderStep = 4096;
const int kTraceLimit = 200;
const UINT kHashGrowth = 2;
const wchar_t kLineEnd[] = L"\r\n";
} // namespace

CParms::CParms() : m_nNextIndex(kFirstIndex), m_mapParms(kMapBlockSize) {}

CParms::~CParms()
{
    RemoveAll();
}

void CParms::Store(const CParm& p)
{
    // The name map keeps a fixed number of buckets unless told otherwise: widen it as the list grows, so
    // that lookups stay short for long lists.
    if (static_cast<UINT>(m_mapParms.GetCount()) >= m_mapParms.GetHashTableSize())
        m_mapParms.InitHashTable(m_mapParms.GetHashTableSize() * kHashGrowth + 1);
    CParm* copy = KqRegistered::New<CParm>(kTag, std::source_location::current(), p);
    copy->SetSortIndex(++m_nNextIndex);
    m_mapParms.SetAt(p.GetParmName(), copy);
}

void CParms::Add(const CParm& p)
{
    if (CParm* present = GetParm(p.GetParmName()))
        *present = p;
    else
        Store(p);
}

void CParms::Add(const CString& name, const CString& value, const CString& description, CParm::ParmType type)
{
    Add(CParm(name, value, description, type));
}

void CParms::Add(const CString& name, int value, const CString& description, CParm::ParmType type)
{
    Add(CParm(name, value, description, type));
}

void CParms::Add(const CString& name, double value, const CString& description, CParm::ParmType type)
{
    Add(CParm(name, value, description, type));
}

void CParms::Add(const CString& name, float value, const CString& description, CParm::ParmType type)
{
    Add(CParm(name, value, description, type));
}

void CParms::Append(const CParm& p)
{
    Add(p);
}

void CParms::Append(const CParms& other)
{
    CTiming timing(L"CParms::Append", true, kCategory, false);
    for (CParm* record : other.Sorted())
        Add(*record);
}

void CParms::AppendNotReplace(CParms& other)
{
    for (CParm* record : other.Sorted())
    {
        if (!GetParm(record->GetParmName()))
            Store(*record);
    }
}

void CParms::Remove(const CString& name)
{
    void* found = nullptr;
    if (!m_mapParms.Lookup(name, found))
        return;
    m_mapParms.RemoveKey(name);
    KqRegistered::Delete(static_cast<CParm*>(found), kTag);
}

void CParms::RemoveAll()
{
    POSITION pos = m_mapParms.GetStartPosition();
    while (pos)
    {
        CString name;
        void* record = nullptr;
        m_mapParms.GetNextAssoc(pos, name, record);
        KqRegistered::Delete(static_cast<CParm*>(record), kTag);
    }
    m_mapParms.RemoveAll();
    m_nNextIndex = kFirstIndex;
}

CParm* CParms::GetParm(const CString& name)
{
    void* found = nullptr;
    return m_mapParms.Lookup(name, found) ? static_cast<CParm*>(found) : nullptr;
}

const CParm* CParms::GetParm(const CString& name) const
{
    void* found = nullptr;
    return m_mapParms.Lookup(name, found) ? static_cast<const CParm*>(found) : nullptr;
}

int CParms::GetParm(const CString& name, CParm& out) const
{
    const CParm* found = GetParm(name);
    if (!found)
        return 0;
    out = *found;
    return 1;
}

int CParms::GetParm(int index, CParm& out) const
{
    if (index < 0)
        return 0;
    POSITION pos = m_mapParms.GetStartPosition();
    for (int i = 0; pos; ++i)
    {
        CString name;
        void* record = nullptr;
        m_mapParms.GetNextAssoc(pos, name, record);
        if (i == index)
        {
            out = *static_cast<CParm*>(record);
            return 1;
        }
    }
    return 0;
}

int CParms::GetCount() const
{
    return static_cast<int>(m_mapParms.GetCount());
}

CString CParms::GetValue(const CString& name)
{
    const CParm* found = GetParm(name);
    return found ? found->GetParmValue() : CString();
}

int CParms::GetValueAsDouble(const CString& name, double& out) const
{
    const CParm* found = GetParm(name);
    const CString value = found ? found->GetParmValue() : CString();
    if (!kqcommon::IsNumeric(value))
        return 0;
    out = std::wcstod(value, nullptr);
    return 1;
}

double CParms::GetValueAsDouble(const CString& name) const
{
    double value = 0.0;
    return GetValueAsDouble(name, value) ? value : 0.0;
}

int CParms::GetValueAsInt(const CString& name, int& out) const
{
    double value = 0.0;
    if (!GetValueAsDouble(name, value))
        return 0;
    out = kqcommon::GetNear(value);
    return 1;
}

int CParms::GetValueAsInt(const CString& name) const
{
    return kqcommon::GetNear(GetValueAsDouble(name));
}

int CParms::SetValue(const CString& name, const CString& value)
{
    CParm* found = GetParm(name);
    if (!found)
        return 0;
    found->SetParmValue(value);
    return 1;
}

int CParms::SetValue(const CString& name, int value)
{
    CParm* found = GetParm(name);
    if (!found)
        return 0;
    found->SetParmValue(value);
    return 1;
}

int CParms::SetValue(const CString& name, double value)
{
    CParm* found = GetParm(name);
    if (!found)
        return 0;
    found->SetParmValue(value);
    return 1;
}

int CParms::IsSame(const CParms& other) const
{
    if (GetCount() != other.GetCount())
        return 0;
    POSITION pos = m_mapParms.GetStartPosition();
    while (pos)
    {
        CString name;
        void* record = nullptr;
        m_mapParms.GetNextAssoc(pos, name, record);
        const CParm* mine = static_cast<CParm*>(record);
        const CParm* theirs = other.GetParm(mine->GetParmName());
        if (!theirs)
            return 0;
        if (theirs->GetType() == CParm::PT_Number)
        {
            const double a = std::wcstod(mine->GetParmValue(), nullptr);
            const double b = std::wcstod(theirs->GetParmValue(), nullptr);
            if (kqcommon::CompareDbl(a, b, kqcommon::kDefaultTolerance) != 0)
                return 0;
        }
        else if (mine->GetParmValue() != theirs->GetParmValue())
        {
            return 0;
        }
    }
    return 1;
}

std::vector<CParm*> CParms::Sorted() const
{
    std::vector<CParm*> records;
    records.reserve(static_cast<size_t>(m_mapParms.GetCount()));
    POSITION pos = m_mapParms.GetStartPosition();
    while (pos)
    {
        CString name;
        void* record = nullptr;
        m_mapParms.GetNextAssoc(pos, name, record);
        records.push_back(static_cast<CParm*>(record));
    }
    std::sort(records.begin(), records.end(),
              [](const CParm* a, const CParm* b) { return a->GetSortIndex() < b->GetSortIndex(); });
    return records;
}

void CParms::GetParmsArray(CArray<CParm*, CParm*&>& out) const
{
    POSITION pos = m_mapParms.GetStartPosition();
    while (pos)
    {
        CString name;
        void* record = nullptr;
        m_mapParms.GetNextAssoc(pos, name, record);
        CParm* parm = static_cast<CParm*>(record);
        out.Add(parm);
    }
}

void CParms::GetParmsSorted(CArray<CParm*, CParm*&>& out) const
{
    for (CParm* record : Sorted())
        out.Add(record);
}

CString CParms::GetParmMacro(const CString& name)
{
    CParm* found = GetParm(name);
    return found ? found->combine() : CString();
}

int CParms::GetParmMacro_String(std::wstring& out) const
{
    CTiming timing(L"CParms::GetParmMacro_String", true, kCategory, false);
    const std::vector<CParm*> records = Sorted();
    for (size_t i = 0; i < records.size(); ++i)
    {
        if (i > 0)
            out += kLineEnd;
        records[i]->Combine_String(out);
    }
    return 1;
}

CString CParms::GetParmMacro()
{
    CTiming timing(L"CParms::GetParmMacro", true, kCategory, false);
    std::wstring text;
    GetParmMacro_String(text);
    return CString(text.c_str(), static_cast<int>(text.size()));
}

CString CParms::GetParmsInfo(int withName)
{
    CStringBuilder builder;
    const std::vector<CParm*> records = Sorted();
    for (size_t i = 0; i < records.size(); ++i)
    {
        if (i > 0)
            builder.Append(kLineEnd, kBuilderStep);
        builder.Append(records[i]->GetDes(), kBuilderStep);
        builder.Append(L": ", kBuilderStep);
        builder.Append(records[i]->GetParmValue(), kBuilderStep);
        if (withName == 1)
        {
            builder.Append(L"(", kBuilderStep);
            builder.Append(records[i]->GetParmName(), kBuilderStep);
            builder.Append(L")", kBuilderStep);
        }
    }
    CString info;
    builder.GetString(info);
    return info;
}

CString CParms::TraceParm()
{
    CString trace;
    POSITION pos = m_mapParms.GetStartPosition();
    while (pos)
    {
        CString name;
        void* record = nullptr;
        m_mapParms.GetNextAssoc(pos, name, record);
        const CParm* parm = static_cast<CParm*>(record);
        if (parm->GetParmValue().GetLength() >= kTraceLimit)
        {
            trace += parm->GetParmName() + L"= <too large>" + kLineEnd;
            continue;
        }
        CString type;
        type.Format(L"<%d>\r\n", static_cast<int>(parm->GetType()));
        trace += parm->GetParmName() + L"=" + parm->GetParmValue() + type;
    }
    return trace;
}

void CParms::TraceParm(std::vector<CParm*>&) const {}

void CParms::MoveParmToLast(const CString& name)
{
    CParm* moved = GetParm(name);
    if (!moved)
        return;
    const int s = moved->GetSortIndex();
    int last = s;
    for (CParm* record : Sorted())
    {
        const int q = record->GetSortIndex();
        if (record != moved && q > s)
        {
            record->SetSortIndex(q - 1);
            last = std::max(last, q);
        }
    }
    moved->SetSortIndex(last);
}

void CParms::MoveParmToBegin(const CString& name, CString before)
{
    CParm* moved = GetParm(name);
    if (!moved)
        return;
    const CParm* reference = before.IsEmpty() ? nullptr : GetParm(before);
    const int target = reference ? reference->GetSortIndex() : kFirstIndex;
    const int s = moved->GetSortIndex();
    const std::vector<CParm*> records = Sorted();
    // Without a reference the record takes the first index, also when a client gave it a lower one.
    if (s > target || (!reference && s != target))
    {
        for (CParm* record : records)
        {
            const int q = record->GetSortIndex();
            if (record != moved && q >= target && q < s)
                record->SetSortIndex(q + 1);
        }
        moved->SetSortIndex(target);
    }
    else if (s < target)
    {
        // Already before the reference: the records between close up and it takes the place right before.
        for (CParm* record : records)
        {
            const int q = record->GetSortIndex();
            if (record != moved && q > s && q < target)
                record->SetSortIndex(q - 1);
        }
        moved->SetSortIndex(target - 1);
    }
}

int CParms::SplitParm(const CString& name, const CString& ref, const CString& desPrefix,
                      const CParm::ParmType& type, const int& count)
{
    const CParm* source = GetParm(name);
    if (!source)
        return 0;
    const CString value = source->GetParmValue();
    for (int i = 1; i <= count; ++i)
    {
        CString k;
        k.Format(L"%d", i);
        CString newValue = value;
        if (GetParm(ref + k))
            newValue.Replace(ref, ref + k);
        Add(name + k, newValue, desPrefix.IsEmpty() ? CString() : desPrefix + k, type);
    }
    return 1;
}
