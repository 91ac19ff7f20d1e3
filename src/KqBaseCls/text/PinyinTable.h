#pragma once
// The pinyin syllables of the GB2312 characters, keyed by area-position code (area × 100 + position).

namespace KqPinyin
{
/// Level 1 (codes 1601 to 5589) is ordered by pinyin: one range of codes per syllable, ascending.
struct Level1Range
{
    short first;
    short last;
    const wchar_t* syllable;
};

/// Level 2 (codes 5601 to 8794) is ordered by radical: one entry per listed character, ascending by code.
struct Level2Entry
{
    short code;
    const wchar_t* syllable;
};

extern const Level1Range kLevel1Ranges[];
extern const int kLevel1RangeCount;
extern const Level2Entry kLevel2Entries[];
extern const int kLevel2EntryCount;

/// The upper-case syllable of a code (ü is written as the letter ü), or null when the table has none.
const wchar_t* FindSyllable(int code);
} // namespace KqPinyin
