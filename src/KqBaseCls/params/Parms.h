// An owning list of parameters keyed by name, ordered by their sort indexes, that renders itself as script
// text.
#pragma once

#include "Parm.h"

#include <afxcoll.h>
#include <afxtempl.h>

#include <string>
#include <vector>

/// Records are copies that the list owns (recorded in the memory register); pointers handed out stay valid
/// until the record is removed. Names are exact, case-sensitive keys. A new record gets the next sort index
/// (2 for the first record of a fresh list); "map order" is the order of the name map, not the sort order.
/// Used on one thread at a time; never copied.
class AFX_EXT_CLASS CParms
{
public:
    CParms();
    virtual ~CParms();
    CParms(const CParms&) = delete;
    CParms& operator=(const CParms&) = delete;

    /// A copy of p with the next sort index; a namesake present is assigned from p and keeps its index.
    void Add(const CParm& p);
    void Add(const CString& name, const CString& value, const CString& description, CParm::ParmType type);
    void Add(const CString& name, int value, const CString& description, CParm::ParmType type);
    void Add(const CString& name, double value, const CString& description, CParm::ParmType type);
    void Add(const CString& name, float value, const CString& description, CParm::ParmType type);
    void Append(const CParm& p);
    /// Add of each record of other, in other's sort order.
    void Append(const CParms& other);
    /// Copies the records of other whose names are not present, in other's sort order.
    void AppendNotReplace(CParms& other);
    void Remove(const CString& name);
    /// Removes every record; the next one added gets sort index 2 again.
    void RemoveAll();

    CParm* GetParm(const CString& name);
    const CParm* GetParm(const CString& name) const;
    /// 1 and out assigned from the record (out keeps its sort index), or 0.
    int GetParm(const CString& name, CParm& out) const;
    /// The record at a zero-based position in map order; 0 when out of range.
    int GetParm(int index, CParm& out) const;
    int GetCount() const;
    /// The value text, or an empty text.
    CString GetValue(const CString& name);
    /// 1 and out = the value when it is a plain decimal number; else 0 and out untouched.
    int GetValueAsDouble(const CString& name, double& out) const;
    double GetValueAsDouble(const CString& name) const;
    /// 1 and out = the number rounded half up; else 0.
    int GetValueAsInt(const CString& name, int& out) const;
    int GetValueAsInt(const CString& name) const;
    /// CParm::SetParmValue of the record and 1; 0 when absent.
    int SetValue(const CString& name, const CString& value);
    int SetValue(const CString& name, int value);
    int SetValue(const CString& name, double value);
    /// 1 when both lists hold the same names with equal values (numbers within 1e-6 when the other's
    /// record is of type 2, else equal texts).
    int IsSame(const CParms& other) const;

    /// Appends the record pointers in map order.
    void GetParmsArray(CArray<CParm*, CParm*&>& out) const;
    /// Appends the record pointers in sort order.
    void GetParmsSorted(CArray<CParm*, CParm*&>& out) const;

    /// The script line of one record, or an empty text.
    CString GetParmMacro(const CString& name);
    /// Appends the lines of all records in sort order, CR LF between records (hidden ones leave empty
    /// lines). Returns 1.
    int GetParmMacro_String(std::wstring& out) const;
    CString GetParmMacro();
    /// description: value (name when withName is 1) per record in sort order, joined by CR LF.
    CString GetParmsInfo(int withName);
    /// name=value<type> CR LF per record in map order; a value of 200 characters or more shows as "<too
    /// large>".
    CString TraceParm();
    void TraceParm(std::vector<CParm*>& records) const;

    /// Gives the record the last place; the records after it move up one.
    void MoveParmToLast(const CString& name);
    /// Puts the record first, or right before the record named `before` when there is one; the records in
    /// between move by one, so all indexes stay distinct.
    void MoveParmToBegin(const CString& name, CString before);
    /// Adds records name1..name<count> with the record's value, ref replaced by ref<k> where a record ref<k>
    /// exists, and the description desPrefix<k>. 0 when the record is absent, else 1.
    int SplitParm(const CString& name, const CString& ref, const CString& desPrefix,
                  const CParm::ParmType& type, const int& count);

private:
    std::vector<CParm*> Sorted() const;
    void Store(const CParm& p);

    int m_nNextIndex;
    CMapStringToPtr m_mapParms;
};
