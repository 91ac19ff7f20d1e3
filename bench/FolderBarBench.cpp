// Growth of folder bar painting: the first page of a folder of 10,000 items against that of 100 items.
// A paint touches only the items it shows, so the two should take about the same time.
#include "KqBench.h"

#include <UILogic/GfxOutBarCtrl.h>

#include <memory>

namespace
{
constexpr int kRepetitions = 5;
constexpr int kPaintsPerRun = 20;
constexpr int kSmallFolder = 100;
constexpr int kLargeFolder = 10000;
constexpr int kImages = 8;
constexpr int kIconSide = 32;

double PaintFirstPage(int items)
{
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 240, 420, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    CImageList images;
    images.Create(kIconSide, kIconSide, ILC_COLOR32, kImages, 0);
    for (int i = 0; i < kImages; ++i)
    {
        HICON icon = LoadIconW(nullptr, IDI_APPLICATION);
        images.Add(icon);
    }
    auto bar = std::make_unique<CGfxOutBarCtrl>();
    bar->Create(WS_VISIBLE, CRect(0, 0, 220, 400), CWnd::FromHandle(parent), 1);
    bar->SetImageList(&images, BAR_IMAGE_LARGE);
    bar->AddFolder(L"构件", 0);
    bar->AddFolder(L"楼层", 0);
    for (int i = 0; i < items; ++i)
        bar->InsertItem(0, -1, L"框架梁", i % kImages);
    const double ms = KqBench::BestOf(kRepetitions,
                                      [&]
                                      {
                                          for (int i = 0; i < kPaintsPerRun; ++i)
                                              bar->RedrawWindow();
                                      });
    bar.reset();
    DestroyWindow(parent);
    return ms;
}
} // namespace

KQ_BENCH_MEASURE(folderbar_paint_growth)
{
    const double base = PaintFirstPage(kSmallFolder);
    return {PaintFirstPage(kLargeFolder), base};
}
