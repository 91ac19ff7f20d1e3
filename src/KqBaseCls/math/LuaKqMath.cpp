#include "LuaMathEngineInternal.h"

#include <iterator>

namespace
{
const char kChunkPrologue[] = "function this.kq_calc() local calc_val = 0+(";
const char kChunkEpilogue[] = ") ;  return calc_val ; end";
const char kMethodName[] = "kq_calc";

struct Rewrite
{
    const char* from;
    const char* to;
};

// "#KQ#" hides an inverse function already rewritten while its shorter namesake is rewritten. Only the
// upper-case ABS is rewritten; round maps to a name that Lua's math library lacks.
const Rewrite kRewrites[] = {
    {"_pi", "math.pi"},    {"pi", "math.pi"},     {"sqrt", "math.sqrt"},   {"asin", "math.asin"},
    {"math.asin", "#KQ#"}, {"sin", "math.sin"},   {"#KQ#", "math.asin"},   {"acos", "math.acos"},
    {"math.acos", "#KQ#"}, {"cos", "math.cos"},   {"#KQ#", "math.acos"},   {"atan", "math.atan"},
    {"math.atan", "#KQ#"}, {"tan", "math.tan"},   {"#KQ#", "math.atan"},   {"max", "math.max"},
    {"min", "math.min"},   {"ceil", "math.ceil"}, {"floor", "math.floor"}, {"round", "math.round"},
    {"fmod", "math.fmod"}, {"ABS", "math.abs"},
};
} // namespace

void CLuaKqMath::ReplaceIfAbsent(const std::string& from, const std::string& to, std::string& text)
{
    if (from.empty() || text.find(from) == std::string::npos)
        return;
    std::string result;
    result.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size())
    {
        if (!to.empty() && text.compare(pos, to.size(), to) == 0)
        {
            result += to; // already in the rewritten form, whatever it contains
            pos += to.size();
        }
        else if (text.compare(pos, from.size(), from) == 0)
        {
            result += to;
            pos += from.size();
        }
        else
        {
            result += text[pos++];
        }
    }
    text.swap(result);
}

void CLuaKqMath::TranslateFunctions(std::string& text)
{
    for (const Rewrite& rewrite : kRewrites)
        ReplaceIfAbsent(rewrite.from, rewrite.to, text);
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
