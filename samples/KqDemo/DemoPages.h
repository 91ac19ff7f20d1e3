// The table of the demo's pages: one line per page, in the order in which the shell runs them.
#pragma once

#include "DemoPage.h"

#include <memory>
#include <span>

struct DemoPageEntry
{
    /// Tab text; also names the page's screenshot.
    const wchar_t* title;
    /// Screenshot file name, without folder or extension.
    const wchar_t* shotName;
    std::unique_ptr<CDemoPage> (*create)();
};

std::span<const DemoPageEntry> DemoPages();
