// Growth of folder bar painting: the first page of a folder of 10,000 items against that of 100 items.
// A paint touches only the items it shows, so the two should take about the same time.
#include "KqBench.h"

#include <UILogic/GfxOutBarCtrl.h>

namespace
{
constexpr int kRepetitions = 5;
constexpr int kPaintsPerRun = 20;
constexpr int kSmallFolder = 100;
constexpr int kLargeFolder = 10000;
constexpr int kImages = 8;
constexpr int kIconSide = 32;

// A folder bar in a window of its own, with `items` items in its first folder.
class CBarPage
{
public:
    explicit CBarPage(int items)
        : m_parent(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 240, 420, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr))
    {
        m_images.Create(kIconSide, kIconSide, ILC_COLOR32, kImages, 0);
        for (int i = 0; i < kImages; ++i)
            m_images.Add(LoadIconW(nullptr, IDI_APPLICATION));
        m_bar.Create(WS_VISIBLE, CRect(0, 0, 220, 400), CWnd::FromHandle(m_parent), 1);
        m_bar.SetImageList(&m_images, BAR_IMAGE_LARGE);
        m_bar.AddFolder(L"构件", 0);
        m_bar.AddFolder(L"楼层", 0);
        for (int i = 0; i < items; ++i)
            m_bar.InsertItem(0, -1, L"框架梁", i % kImages);
    }
    CBarPage(const CBarPage&) = delete;
    CBarPage& operator=(const CBarPage&) = delete;
    ~CBarPage()
    {
        m_bar.DestroyWindow();
        DestroyWindow(m_parent);
    }

    void Paint()
    {
        for (int i = 0; i < kPaintsPerRun; ++i)
            m_bar.RedrawWindow();
    }

private:
    HWND m_parent;
    CImageList m_images;
    CGfxOutBarCtrl m_bar;
};
} // namespace

KQ_BENCH_MEASURE(folderbar_paint_growth)
{
    CBarPage small(kSmallFolder), large(kLargeFolder);
    return KqBench::TakingTurns(
        kRepetitions, [&] { large.Paint(); }, [&] { small.Paint(); });
}
