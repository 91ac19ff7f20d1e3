// What the safe-file test and its child program agree on: the size and contents of each save, the shared
// progress block and the child's exit codes.
#pragma once

#include <windows.h>

#include <cstddef>

namespace safesavechild
{

/// Every save writes one byte repeated over this many bytes, so a document cut short or mixed shows.
constexpr size_t kDocumentSize = 1 << 20;
/// The contents of the document before any save of the child.
constexpr char kOriginalContents = 'A';
constexpr int kContentsCycle = 20;

/// The byte that the save of a round writes: a different one for each of kContentsCycle rounds in a row.
constexpr char SaveContents(LONG round)
{
    return static_cast<char>('B' + round % kContentsCycle);
}

/// Written by the child, read by the test after the kill. A round is announced in `asked` just before its
/// save is called and marked in `returned` once the save has returned, whatever its result.
struct SaveProgress
{
    volatile LONG asked;
    volatile LONG returned;
};

/// What the saving child appends to its event's name for the event that it sets once the document is
/// open, and for the one that it waits for before its first round.
constexpr const wchar_t* kOpenedSuffix = L"Opened";
constexpr const wchar_t* kGoSuffix = L"Go";

enum ExitCode
{
    kExitUsage = 2,
    kExitCannotOpen = 3,
    kExitSaveFailed = 4,
    kExitCannotHold = 5,
};

} // namespace safesavechild
