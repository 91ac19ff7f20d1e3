// Resizing a window of 200 anchored controls: the panel resizer (layout and one deferred batch)
// against a hand-written DeferWindowPos batch of the same moves, each after the same window resize.
#include "KqBench.h"

#include <UILogic/WndResizerEx.h>

#include <windows.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr int kRepetitions = 7;
constexpr int kRounds = 20;
constexpr int kColumns = 10;
constexpr int kRows = 20;
constexpr int kCellW = 60;
constexpr int kCellH = 24;
const SIZE kSizes[2] = {{kColumns * kCellW + 40, kRows* kCellH + 40},
                        {kColumns * kCellW + 240, kRows* kCellH + 140}};

/// A hidden window with the controls in a grid at its design size.
HWND MakeWindow()
{
    CRect rc(0, 0, kSizes[0].cx, kSizes[0].cy);
    ::AdjustWindowRectEx(&rc, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"bench", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                                  rc.Width(), rc.Height(), nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i < kColumns * kRows; ++i)
        ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 20 + (i % kColumns) * kCellW,
                          20 + (i / kColumns) * kCellH, kCellW - 4, kCellH - 4, hWnd,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(100 + i)), nullptr, nullptr);
    return hWnd;
}

/// Odd columns stretch with the window, even ones follow its right and bottom edges.
UINT AnchorOf(int i)
{
    return (i % 2) ? CWndResizerEx::ANCHOR_LEFT | CWndResizerEx::ANCHOR_RIGHT | CWndResizerEx::ANCHOR_TOP
                   : CWndResizerEx::ANCHOR_RIGHT | CWndResizerEx::ANCHOR_BOTTOM;
}

void SetClient(HWND hWnd, SIZE size)
{
    CRect rc(0, 0, size.cx, size.cy);
    ::AdjustWindowRectEx(&rc, WS_OVERLAPPEDWINDOW, FALSE, 0);
    ::SetWindowPos(hWnd, nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/// The rectangles the anchors give for a client size, worked out by hand.
std::vector<CRect> HandLayout(SIZE size)
{
    std::vector<CRect> rects;
    const int dx = size.cx - kSizes[0].cx, dy = size.cy - kSizes[0].cy;
    for (int i = 0; i < kColumns * kRows; ++i)
    {
        CRect rc(20 + (i % kColumns) * kCellW, 20 + (i / kColumns) * kCellH, 0, 0);
        rc.right = rc.left + kCellW - 4;
        rc.bottom = rc.top + kCellH - 4;
        if (i % 2)
            rc.right += dx;
        else
            rc.OffsetRect(dx, dy);
        rects.push_back(rc);
    }
    return rects;
}
} // namespace

KQ_BENCH_MEASURE(resize)
{
    HWND ours = MakeWindow();
    CWnd* oursWnd = CWnd::FromHandle(ours);
    CWndResizerEx resizer;
    resizer.Hook(oursWnd);
    for (int i = 0; i < kColumns * kRows; ++i)
        resizer.SetAnchor(static_cast<UINT>(100 + i), AnchorOf(i));
    HWND reference = MakeWindow();
    const std::vector<CRect> layouts[2] = {HandLayout(kSizes[0]), HandLayout(kSizes[1])};
    std::vector<HWND> controls;
    for (int i = 0; i < kColumns * kRows; ++i)
        controls.push_back(::GetDlgItem(reference, 100 + i));
    auto oursRun = [&]
    {
        for (int round = 0; round < kRounds; ++round)
            SetClient(ours, kSizes[round % 2 == 0 ? 1 : 0]);
    };
    auto referenceRun = [&]
    {
        for (int round = 0; round < kRounds; ++round)
        {
            const int which = round % 2 == 0 ? 1 : 0;
            SetClient(reference, kSizes[which]);
            HDWP batch = ::BeginDeferWindowPos(static_cast<int>(controls.size()));
            for (size_t i = 0; i < controls.size(); ++i)
            {
                const CRect& rc = layouts[which][i];
                batch = ::DeferWindowPos(batch, controls[i], nullptr, rc.left, rc.top, rc.Width(),
                                         rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            }
            ::EndDeferWindowPos(batch);
            ::InvalidateRect(reference, nullptr, FALSE);
        }
    };
    const KqBench::Result result = KqBench::TakingTurns(kRepetitions, oursRun, referenceRun);
    resizer.Unhook();
    ::DestroyWindow(ours);
    ::DestroyWindow(reference);
    return result;
}
