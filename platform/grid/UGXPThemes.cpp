#include "UGXPThemes.h"

#include <uxtheme.h>

#include <map>
#include <mutex>
#include <string>

namespace
{
struct ThemeCache
{
    std::mutex lock;
    std::map<std::wstring, HTHEME> themes;
    bool use = true;
};

ThemeCache& Cache()
{
    static ThemeCache cache;
    return cache;
}
} // namespace

void UGXPThemes::UseThemes(bool use)
{
    Cache().use = use;
}

bool UGXPThemes::UseThemes()
{
    return Cache().use;
}

bool UGXPThemes::DrawBackground(HWND window, HDC dc, LPCWSTR themeClass, int part, int state,
                                const RECT* rect, const RECT* clip)
{
    ThemeCache& cache = Cache();
    if (!cache.use || !dc || !themeClass || !rect || !IsThemeActive())
        return false;
    std::lock_guard guard(cache.lock);
    HTHEME& theme = cache.themes[themeClass];
    if (!theme)
        theme = OpenThemeData(window, themeClass);
    return theme && SUCCEEDED(DrawThemeBackground(theme, dc, part, state, rect, clip));
}

void UGXPThemes::CleanUp()
{
    ThemeCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    for (auto& [name, theme] : cache.themes)
        if (theme)
            CloseThemeData(theme);
    cache.themes.clear();
}
