// The collections through KqAfx.dll: arrays, lists and maps with their positions and index checks.
#include <afxcoll.h>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// Gives false both when nothing is thrown and when another CException is thrown. The class is read
// before Delete, since the exception object may not be used afterwards. Exceptions of other types
// pass through to the test framework.
template <typename F> bool ThrowsInvalidArg(F f)
{
    try
    {
        f();
    }
    catch (CException* e)
    {
        const bool invalid = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
        e->Delete();
        return invalid;
    }
    return false;
}
} // namespace

TEST(AfxCollection, ArraysGrowInsertRemoveAndCheckIndexes)
{
    CStringArray a;
    EXPECT_EQ(0, a.Add(L"b"));
    EXPECT_EQ(1, a.Add(CString(L"d")));
    a.InsertAt(0, L"a");
    a.InsertAt(2, L"c", 2);
    a.SetAtGrow(6, L"g");
    ASSERT_EQ(7, a.GetSize());
    // Traced: b, d becomes a, b, d, then a, b, c, c, d. SetAtGrow at 6 extends the five elements
    // to seven and leaves index 5 as an empty string.
    const wchar_t* want[] = {L"a", L"b", L"c", L"c", L"d", L"", L"g"};
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(want[i], a[i]) << i;
    a.RemoveAt(2, 2);
    EXPECT_STREQ(L"d", a.GetAt(2));
    EXPECT_EQ(4, a.GetUpperBound());
    EXPECT_EQ(5, a.GetCount());
    EXPECT_TRUE(a.IsKindOf(RUNTIME_CLASS(CStringArray)));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.GetAt(5); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a[-1]; }));
    // Index 3 is valid, but 3 + 3 runs past the five elements, so the range as a whole is refused.
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.RemoveAt(3, 3); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.SetSize(-1); }));
    // A size that cannot be allocated is the framework's memory exception, and the array is unchanged.
    for (INT_PTR huge : {static_cast<INT_PTR>(1) << 40, std::numeric_limits<INT_PTR>::max()})
    {
        try
        {
            // The first size asks for terabytes; the second would overflow when multiplied by the
            // element size, so the byte count has to be checked before allocating.
            a.SetSize(huge);
            ADD_FAILURE() << "no exception";
        }
        catch (CException* e)
        {
            EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CMemoryException)));
            e->Delete();
        }
        EXPECT_EQ(5, a.GetSize());
    }

    CUIntArray numbers;
    numbers.SetSize(3);
    EXPECT_EQ(0u, numbers[2]);
    numbers[1] = 7;
    EXPECT_EQ(7u, numbers.GetData()[1]);
    CArray<double, double> roots;
    roots.Add(1.5);
    // Inserting past the end of a one-element array fills the gap: indexes 1 and 2 become 0.0 and
    // 2.5 lands at 3.
    roots.InsertAt(3, 2.5);
    EXPECT_EQ(4, roots.GetSize());
    EXPECT_EQ(0.0, roots[1]);
    EXPECT_EQ(2.5, roots[3]);
}

TEST(AfxCollection, ListsWalkByPositionInBothDirections)
{
    CList<int, int> list;
    list.AddTail(2);
    list.AddTail(3);
    list.AddHead(1);
    POSITION three = list.Find(3);
    ASSERT_NE(nullptr, three);
    // A position stays valid while neighbours are inserted, so `three` serves both calls.
    list.InsertBefore(three, 25);
    list.InsertAfter(three, 4);
    std::vector<int> forward, backward;
    // GetNext returns the element at p and moves p on, becoming null after the last one, so the
    // loop has no step of its own.
    for (POSITION p = list.GetHeadPosition(); p != nullptr;)
        forward.push_back(list.GetNext(p));
    for (POSITION p = list.GetTailPosition(); p != nullptr;)
        backward.push_back(list.GetPrev(p));
    EXPECT_EQ((std::vector<int>{1, 2, 25, 3, 4}), forward);
    EXPECT_EQ((std::vector<int>{4, 3, 25, 2, 1}), backward);
    // Index 2 holds 25. Removing it leaves 1, 2, 3, 4, so index 4 is now out of range and gives
    // null.
    list.RemoveAt(list.FindIndex(2));
    EXPECT_EQ(nullptr, list.FindIndex(4));
    EXPECT_EQ(1, list.RemoveHead());
    EXPECT_EQ(4, list.RemoveTail());
    EXPECT_EQ(2, list.GetCount());
    // The search starts after the given position, and the remaining list 2, 3 has no second 3.
    EXPECT_EQ(nullptr, list.Find(3, list.Find(3)));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetHead(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveTail(); }));

    CList<CString, const CString&> names;
    names.AddTail(L"x");
    names.AddHead(L"y");
    EXPECT_STREQ(L"y", names.GetHead());
    EXPECT_STREQ(L"x", names.GetTail());
    EXPECT_NE(nullptr, names.Find(L"x"));
    EXPECT_EQ(nullptr, names.Find(L"z"));
}

TEST(AfxCollection, MapsLookUpReplaceRemoveAndVisitEveryEntryOnce)
{
    CMapStringToPtr map;
    // With 17 buckets for 200 keys, many keys must share a bucket, so lookup and removal are tried
    // on chains.
    map.InitHashTable(17);
    std::map<std::wstring, void*> expected;
    for (int i = 0; i < 200; ++i)
    {
        CString key;
        key.Format(L"\u952E%d", i);
        // The pointers are only distinct numbers and are never dereferenced; key 0 gets a null
        // value.
        void* value = reinterpret_cast<void*>(static_cast<INT_PTR>(i * 8));
        map.SetAt(key, value);
        expected[std::wstring(key)] = value;
    }
    // Assigning through the index replaces the value of an existing key. The entry stays and still
    // counts, even with null as its value.
    map[L"\u952E5"] = nullptr;
    expected[L"\u952E5"] = nullptr;
    EXPECT_TRUE(map.RemoveKey(L"\u952E7"));
    EXPECT_FALSE(map.RemoveKey(L"\u952E7"));
    expected.erase(L"\u952E7");
    // Changing the table size of a filled map must keep its entries: 200 minus the removed key
    // leaves 199.
    map.InitHashTable(101);
    EXPECT_EQ(static_cast<INT_PTR>(expected.size()), map.GetCount());

    std::map<std::wstring, void*> seen;
    POSITION p = map.GetStartPosition();
    while (p != nullptr)
    {
        CString key;
        void* value = nullptr;
        map.GetNextAssoc(p, key, value);
        // emplace reports false for a key already present, which would mean that the walk returned
        // an entry twice.
        EXPECT_TRUE(seen.emplace(std::wstring(key), value).second) << "visited twice";
    }
    EXPECT_EQ(expected, seen);
    void* found = nullptr;
    EXPECT_TRUE(map.Lookup(L"\u952E199", found));
    EXPECT_EQ(reinterpret_cast<void*>(199 * 8), found);
    EXPECT_FALSE(map.Lookup(L"\u952E7", found));
    map.RemoveAll();
    EXPECT_EQ(nullptr, map.GetStartPosition());

    CMap<HWND, HWND, int, int> byWindow;
    byWindow.InitHashTable(17);
    // These handles are made-up numbers used only as keys; no window is needed for hashing or
    // comparing them.
    byWindow[reinterpret_cast<HWND>(0x10010)] = 1;
    byWindow[reinterpret_cast<HWND>(0x10020)] = 2;
    int v = 0;
    EXPECT_TRUE(byWindow.Lookup(reinterpret_cast<HWND>(0x10020), v));
    EXPECT_EQ(2, v);
    EXPECT_FALSE(byWindow.Lookup(reinterpret_cast<HWND>(0x10030), v));
}
