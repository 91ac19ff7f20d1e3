// The parameter list: sort indexes, ownership in the memory register, values, comparison, script text and
// reordering.
#include <gtest/gtest.h>

#include <KqBaseCls/params/Parms.h>
#include <KQMemoryManager.h>

#include <map>
#include <string>

namespace
{
/// name -> sort index of every record.
std::map<std::wstring, int> Indexes(const CParms& parms)
{
    // The records are read through these pointers and not deleted here, as they still belong to
    // the list. Keying by name makes the comparison independent of the order in which the array
    // delivers them.
    CArray<CParm*, CParm*&> records;
    parms.GetParmsArray(records);
    std::map<std::wstring, int> indexes;
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        indexes[static_cast<const wchar_t*>(records[i]->GetParmName())] = records[i]->GetSortIndex();
    return indexes;
}

// On an empty list this gives A, B and C the indexes 2, 3 and 4, the starting point for the
// expected orders below.
void AddABC(CParms& parms)
{
    parms.Add(L"A", L"1", L"", CParm::PT_Number);
    parms.Add(L"B", L"2", L"", CParm::PT_Number);
    parms.Add(L"C", L"3", L"", CParm::PT_Number);
}

using Order = std::map<std::wstring, int>;
} // namespace

TEST(Parms, SortIndexesCountFromTwoAndNamesakesKeepTheirPlace)
{
    CParms parms;
    AddABC(parms);
    EXPECT_EQ((Order{{L"A", 2}, {L"B", 3}, {L"C", 4}}), Indexes(parms));
    // Adding a name that is already present replaces the record's content in place: the value
    // becomes 9, the index stays 2 and the count stays 3.
    parms.Add(L"A", L"9", L"", CParm::PT_Text);
    EXPECT_EQ(2, parms.GetParm(L"A")->GetSortIndex());
    EXPECT_EQ(CString(L"9"), parms.GetValue(L"A"));
    EXPECT_EQ(3, parms.GetCount());
    parms.Remove(L"B");
    parms.Remove(L"missing");
    // D gets 5 although just two records are left. An index derived from the count would be 4 and
    // collide with C; the gap left by B is not reused.
    parms.Add(L"D", 4, L"", CParm::PT_Number);
    EXPECT_EQ((Order{{L"A", 2}, {L"C", 4}, {L"D", 5}}), Indexes(parms));
    parms.RemoveAll();
    EXPECT_EQ(0, parms.GetCount());
    // Once the list has been emptied, numbering starts again at 2.
    parms.Add(L"E", 1.5, L"", CParm::PT_Number);
    EXPECT_EQ(2, parms.GetParm(L"E")->GetSortIndex());
}

TEST(Parms, RecordsAreRegisteredWhileTheListOwnsThem)
{
    CKQMemoryManager* manager = CKQMemoryManager::Instance();
    // The register is shared by the whole process, so the counts are compared with this starting
    // value and not with zero.
    const size_t before = manager->GetLiveCount();
    {
        CParms parms;
        AddABC(parms);
        EXPECT_EQ(before + 3, manager->GetLiveCount());
        EXPECT_TRUE(manager->IsRegistered(parms.GetParm(L"B")));
        // Removing a record also takes it out of the register at once; A and C follow when the
        // list goes out of scope.
        parms.Remove(L"B");
        EXPECT_EQ(before + 2, manager->GetLiveCount());
    }
    EXPECT_EQ(before, manager->GetLiveCount());
}

TEST(Parms, MergingLists)
{
    CParms target;
    target.Add(L"A", L"1", L"", CParm::PT_Number);
    CParms other;
    other.Add(L"X", L"x", L"", CParm::PT_Text);
    other.Add(L"A", L"other", L"", CParm::PT_Text);
    other.Add(L"Y", L"y", L"", CParm::PT_Text);
    // The move makes the sort order differ from the order of adding. The merges below give Y index
    // 3 and X index 4, so they follow the sort order; by order of adding X would come first.
    other.MoveParmToLast(L"X"); // other's order: A, Y, X

    CParms kept;
    kept.Add(L"A", L"1", L"", CParm::PT_Number);
    // On a shared name this merge keeps the receiving list's value, whereas Append below takes the
    // other list's value. A holds index 2 in both cases.
    kept.AppendNotReplace(other);
    EXPECT_EQ(CString(L"1"), kept.GetValue(L"A"));
    EXPECT_EQ((Order{{L"A", 2}, {L"Y", 3}, {L"X", 4}}), Indexes(kept));

    target.Append(other);
    EXPECT_EQ(CString(L"other"), target.GetValue(L"A"));
    EXPECT_EQ((Order{{L"A", 2}, {L"Y", 3}, {L"X", 4}}), Indexes(target));
}

TEST(Parms, ValuesAsNumbers)
{
    CParms parms;
    parms.Add(L"n", L"2.5", L"", CParm::PT_Number);
    parms.Add(L"e", L"1e5", L"", CParm::PT_Number);
    double d = -1;
    int i = -1;
    EXPECT_EQ(1, parms.GetValueAsDouble(L"n", d));
    EXPECT_EQ(2.5, d);
    // The conversion to int rounds instead of cutting off: 2.5 gives 3.
    EXPECT_EQ(1, parms.GetValueAsInt(L"n", i));
    EXPECT_EQ(3, i);
    d = -1;
    // Exponent notation is not accepted as a number. A failed read leaves the output argument
    // alone, which is why d still holds -1 after both calls; the form without an output argument
    // has to return 0.0 instead.
    EXPECT_EQ(0, parms.GetValueAsDouble(L"e", d));
    EXPECT_EQ(0, parms.GetValueAsDouble(L"absent", d));
    EXPECT_EQ(-1, d);
    EXPECT_EQ(0.0, parms.GetValueAsDouble(L"absent"));
    EXPECT_EQ(3, parms.GetValueAsInt(L"n"));
    EXPECT_EQ(1, parms.SetValue(L"n", 1.23456789012));
    EXPECT_EQ(CString(L"1.23456789"), parms.GetValue(L"n"));
    EXPECT_EQ(1, parms.SetValue(L"n", 7));
    // A number record accepts any text here, as the value is stored as a string; the 0 below comes
    // from the missing name.
    EXPECT_EQ(1, parms.SetValue(L"n", CString(L"x")));
    EXPECT_EQ(0, parms.SetValue(L"absent", 7));
    CParm out;
    // Reading into an existing record behaves like assignment and keeps the receiver's own sort
    // index.
    out.SetSortIndex(9);
    EXPECT_EQ(1, parms.GetParm(L"n", out));
    EXPECT_EQ(9, out.GetSortIndex());
    EXPECT_EQ(0, parms.GetParm(L"absent", out));
    // Positions count from zero, so with two records 1 is the last valid one, and 2 and -1 are
    // refused.
    EXPECT_EQ(1, parms.GetParm(1, out));
    EXPECT_EQ(0, parms.GetParm(2, out));
    EXPECT_EQ(0, parms.GetParm(-1, out));
}

TEST(Parms, IsSameComparesNamesAndValues)
{
    CParms a;
    CParms b;
    a.Add(L"n", L"1", L"", CParm::PT_Number);
    // Numbers are compared with a tolerance: a difference of 0.0000001 passes here, while 0.00001
    // fails further down. The differing description does not matter.
    b.Add(L"n", L"1.0000001", L"other", CParm::PT_Number);
    a.Add(L"t", L"a", L"", CParm::PT_Text);
    b.Add(L"t", L"a", L"", CParm::PT_Text);
    EXPECT_EQ(1, a.IsSame(b));
    // Text is compared exactly, including case.
    b.SetValue(L"t", CString(L"A"));
    EXPECT_EQ(0, a.IsSame(b));
    b.SetValue(L"t", CString(L"a"));
    b.SetValue(L"n", CString(L"1.00001"));
    EXPECT_EQ(0, a.IsSame(b));
    b.Remove(L"n");
    EXPECT_EQ(0, a.IsSame(b));
    // Both lists now hold two records again, so the difference has to be found by name and not by
    // count.
    b.Add(L"m", L"1", L"", CParm::PT_Number);
    EXPECT_EQ(0, a.IsSame(b));
}

TEST(Parms, ScriptTextAndListings)
{
    CParms parms;
    parms.Add(L"A", 1, L"first", CParm::PT_Number);
    parms.Add(L"B", L"x", L"hidden", CParm::PT_Hidden);
    // The hidden record adds no declaration, but the line break between the two records remains,
    // hence the trailing line end. The form that takes a name returns the bare line.
    EXPECT_EQ(CString(L"var A = 1;\t\t//first\r\n"), parms.GetParmMacro());
    EXPECT_EQ(CString(L"var A = 1;\t\t//first"), parms.GetParmMacro(L"A"));
    EXPECT_EQ(CString(), parms.GetParmMacro(L"missing"));
    std::wstring out = L"pre|";
    EXPECT_EQ(1, parms.GetParmMacro_String(out));
    EXPECT_EQ(L"pre|var A = 1;\t\t//first\r\n", out);
    // The argument decides whether the name follows in brackets. Unlike the script text, this
    // listing includes the hidden record.
    EXPECT_EQ(CString(L"first: 1(A)\r\nhidden: x(B)"), parms.GetParmsInfo(1));
    EXPECT_EQ(CString(L"first: 1\r\nhidden: x"), parms.GetParmsInfo(0));

    CParms trace;
    trace.Add(L"H", L"3000", L"", CParm::PT_Number);
    // The number in angle brackets is the sort index. A value of 200 characters is replaced by a
    // short note, and the index is then left out as well.
    EXPECT_EQ(CString(L"H=3000<2>\r\n"), trace.TraceParm());
    trace.SetValue(L"H", CString(CString(L'9', 200)));
    EXPECT_EQ(CString(L"H= <too large>\r\n"), trace.TraceParm());
}

TEST(Parms, Reordering)
{
    CParms parms;
    AddABC(parms);
    // B and C close up to 2 and 3, and A takes the last index, 4.
    parms.MoveParmToLast(L"A");
    EXPECT_EQ((Order{{L"A", 4}, {L"B", 2}, {L"C", 3}}), Indexes(parms));

    // Moving to the front gives the record index 1 and pushes the others up by one, so A goes from
    // 2 to 3 and B from 3 to 4. With a reference the record takes the place right before it: C
    // takes 3 and B moves to 4. An unknown reference acts like an empty one, and an unknown record
    // changes nothing.
    const struct
    {
        const wchar_t* moved;
        const wchar_t* before;
        Order result;
    } cases[] = {
        {L"C", L"", {{L"C", 1}, {L"A", 3}, {L"B", 4}}},
        {L"C", L"B", {{L"A", 2}, {L"C", 3}, {L"B", 4}}},
        {L"C", L"nobody", {{L"C", 1}, {L"A", 3}, {L"B", 4}}},
        // Already before the reference: right before it, every index distinct.
        {L"A", L"C", {{L"B", 2}, {L"A", 3}, {L"C", 4}}},
        {L"A", L"B", {{L"A", 2}, {L"B", 3}, {L"C", 4}}},
        {L"missing", L"", {{L"A", 2}, {L"B", 3}, {L"C", 4}}},
    };
    for (const auto& c : cases)
    {
        CParms list;
        AddABC(list);
        list.MoveParmToBegin(c.moved, c.before);
        EXPECT_EQ(c.result, Indexes(list)) << c.moved << L" before " << c.before;
    }
    // The sorted array is addressed by position, so A with sort index 4 is found at position 2.
    CArray<CParm*, CParm*&> sorted;
    parms.GetParmsSorted(sorted);
    ASSERT_EQ(3, sorted.GetSize());
    EXPECT_EQ(CString(L"A"), sorted[2]->GetParmName());

    // A record that a client numbered below the first index still moves to the first index.
    for (const wchar_t* before : {L"", L"nobody"})
        for (int clientIndex : {0, -5})
        {
            CParms list;
            AddABC(list);
            list.GetParm(L"B")->SetSortIndex(clientIndex);
            list.MoveParmToBegin(L"B", before);
            EXPECT_EQ((Order{{L"A", 2}, {L"B", 1}, {L"C", 4}}), Indexes(list))
                << clientIndex << L" before " << before;
        }
}

TEST(Parms, SplitParmNumbersTheCopies)
{
    CParms parms;
    parms.Add(L"H", L"2*B", L"", CParm::PT_Number);
    parms.Add(L"B1", L"1", L"", CParm::PT_Number);
    parms.Add(L"B2", L"2", L"", CParm::PT_Number);
    // Copy number k replaces B in the value with Bk if the list has such a record: 2*B becomes
    // 2*B1 in H1. The source record H stays in the list, so it can be split again below.
    EXPECT_EQ(1, parms.SplitParm(L"H", L"B", L"part", CParm::PT_Expression, 3));
    EXPECT_EQ(CString(L"2*B1"), parms.GetValue(L"H1"));
    EXPECT_EQ(CString(L"2*B2"), parms.GetValue(L"H2"));
    EXPECT_EQ(CString(L"2*B"), parms.GetValue(L"H3")) << "no B3";
    EXPECT_EQ(CString(L"part2"), parms.GetParm(L"H2")->GetDes());
    EXPECT_EQ(CParm::PT_Expression, parms.GetParm(L"H3")->GetType());
    EXPECT_EQ(1, parms.SplitParm(L"H", L"B", L"", CParm::PT_Number, 0));
    EXPECT_EQ(0, parms.SplitParm(L"missing", L"B", L"", CParm::PT_Number, 2));
    // The second split overwrites the existing H1. With an empty description prefix the copy gets
    // no description, not a bare 1.
    parms.SplitParm(L"H", L"B", L"", CParm::PT_Number, 1);
    EXPECT_EQ(CString(), parms.GetParm(L"H1")->GetDes());
}
