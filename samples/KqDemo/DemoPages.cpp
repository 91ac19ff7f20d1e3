#include "DemoPages.h"

#include "ProcessCommPage.h"

#include <array>

namespace
{
template <class Page> std::unique_ptr<CDemoPage> Make()
{
    return std::make_unique<Page>();
}

// Add a page here.
const std::array<DemoPageEntry, 1> kPages = {{
    {L"进程通信", L"processcomm", &Make<CProcessCommPage>},
}};
} // namespace

std::span<const DemoPageEntry> DemoPages()
{
    return kPages;
}
