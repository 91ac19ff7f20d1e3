#include "LuaMathEngineInternal.h"

#include <algorithm>
#include <string_view>

namespace
{
const char kChunkPrologue[] = "function this.kq_calc() local calc_val = 0+(";
const char kChunkEpilogue[] = ") ;  return calc_val ; end";
const char kMethodName[] = "kq_calc";

struct Rewrite
{
    std::string_view from;
    std::string_view to;
};

// "#KQ#" hides an inverse function already rewritten while its shorter namesake is rewritten. Only the
// upper-case ABS is rewritten; round maps to a name that Lua's math library lacks.
constexpr Rewrite kRewrites[] = {
    {"_pi", "math.pi"},    {"pi", "math.pi"},     {"sqrt", "math.sqrt"},   {"asin", "math.asin"},
    {"math.asin", "#KQ#"}, {"sin", "math.sin"},   {"#KQ#", "math.asin"},   {"acos", "math.acos"},
    {"math.acos", "#KQ#"}, {"cos", "math.cos"},   {"#KQ#", "math.acos"},   {"atan", "math.atan"},
    {"math.atan", "#KQ#"}, {"tan", "math.tan"},   {"#KQ#", "math.atan"},   {"max", "math.max"},
    {"min", "math.min"},   {"ceil", "math.ceil"}, {"floor", "math.floor"}, {"round", "math.round"},
    {"fmod", "math.fmod"}, {"ABS", "math.abs"},
};

/// The first occurrence of `part` at or after `from`; none for an empty part.
size_t FindFrom(const std::string& text, std::string_view part, size_t from)
{
    return part.empty() ? std::string::npos : text.find(part.data(), from, part.size());
}

// The scan goes from one occurrence of either text to the next and copies the stretches between them
// whole: no position inside a stretch starts either text, so nothing there is rewritten.
void Replace(std::string_view from, std::string_view to, std::string& text)
{
    size_t nextFrom = FindFrom(text, from, 0);
    if (nextFrom == std::string::npos)
        return;
    size_t nextTo = FindFrom(text, to, 0);
    std::string result;
    result.reserve(text.size() + to.size());
    size_t pos = 0;
    while (pos < text.size())
    {
        if (nextTo != std::string::npos && nextTo < pos)
            nextTo = FindFrom(text, to, pos);
        if (nextFrom != std::string::npos && nextFrom < pos)
            nextFrom = FindFrom(text, from, pos);
        const size_t stop = std::min(nextTo, nextFrom);
        if (stop == std::string::npos)
        {
            result.append(text, pos, std::string::npos);
            break;
        }
        result.append(text, pos, stop - pos);
        result.append(to);
        // Already in the rewritten form, whatever it contains, or the name to rewrite.
        pos = stop + (stop == nextTo ? to.size() : from.size());
    }
    text.swap(result);
}
} // namespace

void CLuaKqMath::ReplaceIfAbsent(const std::string& from, const std::string& to, std::string& text)
{
    Replace(from, to, text);
}

void CLuaKqMath::TranslateFunctions(std::string& text)
{
    for (const Rewrite& rewrite : kRewrites)
        Replace(rewrite.from, rewrite.to, text);
}

void CLuaKqMath::SetExpression(std::string expr)
{
    TranslateFunctions(expr);
    // Built in place, so that the chunk's buffer is reused from one evaluation to the next.
    m_strChunk.assign(kChunkPrologue, sizeof kChunkPrologue - 1);
    m_strChunk += expr;
    m_strChunk.append(kChunkEpilogue, sizeof kChunkEpilogue - 1);
}

bool CLuaKqMath::Compile()
{
    if (!LoadChunk(m_strChunk.data(), m_strChunk.size()))
        return false;
    if (!PushMethod(kMethodName))
        return false;
    return Invoke(1);
}

double CLuaKqMath::GetResult()
{
    return m_rVM.IsReady() ? lua_tonumber(m_rVM, -1) : 0.0;
}
