/*
 * Keeps the fixed table of pages, each with a factory function, and hands it out as a span, which
 * stays valid because the table has static lifetime.
 */
#include "DemoPages.h"

#include "ControlsPage.h"
#include "FolderBarPage.h"
#include "GridPage.h"
#include "LayoutPage.h"
#include "ProcessCommPage.h"

#include <array>

namespace
{
// Returning the base pointer gives every instantiation the signature that DemoPageEntry::create
// needs.
template <class Page> std::unique_ptr<CDemoPage> Make()
{
    return std::make_unique<Page>();
}

// Add a page here.
const std::array<DemoPageEntry, 5> kPages = {{
    {L"进程通信", L"processcomm", &Make<CProcessCommPage>},
    {L"控件", L"controls", &Make<CControlsPage>},
    {L"文件夹栏", L"folderbar", &Make<CFolderBarPage>},
    {L"窗口布局", L"layout", &Make<CLayoutPage>},
    {L"表格", L"grid", &Make<CGridPage>},
}};
} // namespace

std::span<const DemoPageEntry> DemoPages()
{
    return kPages;
}
