#include "DemoPages.h"

#include "ControlsPage.h"
#include "ProcessCommPage.h"

#include <array>

namespace
{
template <class Page> std::unique_ptr<CDemoPage> Make()
{
    return std::make_unique<Page>();
}

// Add a page here.
const std::array<DemoPageEntry, 2> kPages = {{
    {L"进程通信", L"processcomm", &Make<CProcessCommPage>},
    {L"控件", L"controls", &Make<CControlsPage>},
}};
} // namespace

std::span<const DemoPageEntry> DemoPages()
{
    return kPages;
}
