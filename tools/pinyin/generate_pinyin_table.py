#!/usr/bin/env python3
"""Generates the pinyin syllable table of the GB2312 characters from the Unihan readings.

Level 1 of GB2312 (codes 1601 to 5589) is ordered by pinyin, so it becomes a list of code ranges, one per
syllable: for a character with several readings the one that fits its place in that order is taken (a
dynamic programme picks, for all 3755 characters at once, the non-decreasing choice of syllables that
agrees with the most readings). Level 2 (codes 5601 to 8794) is ordered by radical and becomes a list of
single codes with the character's first Mandarin reading.

Usage: generate_pinyin_table.py [--readings FILE] [--output FILE] [--check]
With --check the table is generated and compared with the output file; the exit code tells whether they
agree.
"""

import argparse
import bz2
import sys
import unicodedata

DEFAULT_READINGS = "/usr/share/unicode/Unihan_Readings.txt.bz2"
LEVEL1 = (16, 55)
LEVEL2 = (56, 87)
POSITIONS = 94
UMLAUT = "\u00fc"  # the GB2312 letter that writes the vowel of lü and nü
# Fields of the readings file, most trusted first; each holds syllables with tone marks.
FIELDS = ("kMandarin", "kHanyuPinlu", "kXHC1983", "kTGHZ2013", "kHanyuPinyin")


def plain_syllable(reading):
    """Upper-case syllable without tone; the vowel ü stays the GB2312 letter ü."""
    text = []
    for ch in unicodedata.normalize("NFD", reading):
        if ch == "\u0308":  # combining diaeresis: u + diaeresis is ü
            text[-1] = UMLAUT
        elif unicodedata.category(ch) == "Mn":
            continue
        elif ch.isalpha():
            text.append(ch.upper())
    return "".join(text)


def parse_field(field, value):
    """The syllables of one field value, in the order the field gives them."""
    out = []
    for item in value.split():
        if field == "kHanyuPinlu":
            item = item.split("(")[0]
        elif ":" in item:
            item = item.split(":", 1)[1]
        for reading in item.split(","):
            syllable = plain_syllable(reading)
            if syllable and syllable not in out:
                out.append(syllable)
    return out


def load_readings(path):
    readings = {}
    with bz2.open(path, "rt", encoding="utf-8") as source:
        for line in source:
            if not line.startswith("U+"):
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            if field not in FIELDS:
                continue
            entry = readings.setdefault(chr(int(code[2:], 16)), {})
            entry[field] = parse_field(field, value)
    return readings


def candidates(entry):
    out = []
    for field in FIELDS:
        for syllable in entry.get(field, []):
            if syllable not in out:
                out.append(syllable)
    return out


def character(area, position):
    try:
        return bytes([area + 160, position + 160]).decode("gb2312")
    except UnicodeDecodeError:
        return None


def order_key(syllable):
    # GB2312 sorts ü as a variant of u: lu, lü, luan, lüe, lun.
    return (syllable.replace(UMLAUT, "U"), syllable)


def level1_ranges(readings):
    codes, options = [], []
    for area in range(LEVEL1[0], LEVEL1[1] + 1):
        for position in range(1, POSITIONS + 1):
            ch = character(area, position)
            if ch is None:
                continue
            codes.append(area * 100 + position)
            options.append(candidates(readings.get(ch, {})))
    syllables = sorted({s for opts in options for s in opts}, key=order_key)
    rank = {s: i for i, s in enumerate(syllables)}
    # cost[s]: fewest characters whose choice is not among their readings, for a prefix ending in s.
    inf = len(codes) + 1
    cost = [0] * len(syllables)
    back = []
    for opts in options:
        best, best_at, prefix = inf, -1, []
        for s in range(len(syllables)):
            if cost[s] < best:
                best, best_at = cost[s], s
            prefix.append(best_at)
        chosen = {rank[o] for o in opts}
        cost = [cost[prefix[s]] + (0 if s in chosen else 1) for s in range(len(syllables))]
        back.append(prefix)
    end = min(range(len(syllables)), key=lambda s: cost[s])
    picks = [0] * len(codes)
    for i in range(len(codes) - 1, -1, -1):
        picks[i] = end
        end = back[i][end]
    misses = min(cost)
    ranges = []
    for code, pick in zip(codes, picks):
        if ranges and ranges[-1][2] == syllables[pick]:
            ranges[-1][1] = code
        else:
            ranges.append([code, code, syllables[pick]])
    return ranges, len(codes), misses


def level2_entries(readings):
    entries = []
    for area in range(LEVEL2[0], LEVEL2[1] + 1):
        for position in range(1, POSITIONS + 1):
            ch = character(area, position)
            if ch is None:
                continue
            opts = candidates(readings.get(ch, {}))
            if opts:
                entries.append((area * 100 + position, opts[0]))
    return entries


def c_text(syllable):
    """A wide C literal of the syllable; ü is written as its code point, so the table reads the same under any
    code page."""
    return 'L"' + "".join(ch if ord(ch) < 128 else "\\u%04X" % ord(ch) for ch in syllable) + '"'


def render(ranges, entries):
    lines = [
        "// Generated by tools/pinyin/generate_pinyin_table.py from the Unihan readings: do not edit.",
        "#include \"PinyinTable.h\"",
        "",
        "namespace KqPinyin",
        "{",
        "// clang-format off",
        "const Level1Range kLevel1Ranges[] = {",
    ]
    lines += ["    {%d, %d, %s}," % (first, last, c_text(s)) for first, last, s in ranges]
    lines += ["};", "const int kLevel1RangeCount = sizeof kLevel1Ranges / sizeof kLevel1Ranges[0];", ""]
    lines += ["const Level2Entry kLevel2Entries[] = {"]
    lines += ["    {%d, %s}," % (code, c_text(s)) for code, s in entries]
    lines += ["};", "const int kLevel2EntryCount = sizeof kLevel2Entries / sizeof kLevel2Entries[0];"]
    lines += ["// clang-format on", "} // namespace KqPinyin", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--readings", default=DEFAULT_READINGS)
    parser.add_argument("--output", required=True)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    readings = load_readings(args.readings)
    ranges, count, misses = level1_ranges(readings)
    entries = level2_entries(readings)
    text = render(ranges, entries)
    print("level 1: %d characters in %d ranges (%d without a fitting reading); level 2: %d characters"
          % (count, len(ranges), misses, len(entries)), file=sys.stderr)
    if args.check:
        with open(args.output, encoding="ascii") as current:
            same = current.read() == text
        print("table is up to date" if same else "table differs from the readings", file=sys.stderr)
        return 0 if same else 1
    with open(args.output, "w", encoding="ascii", newline="\n") as out:
        out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
