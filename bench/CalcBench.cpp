// The calculator against loading and calling the same chunk on a bare Lua state.
#include "KqBench.h"

#include <KqBaseCls/math/KqCalc.h>

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kRepetitions = 5;
constexpr int kEvaluations = 20000;
const wchar_t kExpression[] = L"2*sqrt(16)+max(3,7)-floor(2.5)";
// What the calculator makes of kExpression.
const char kChunk[] = "function this.kq_calc() local calc_val = "
                      "0+(2*math.sqrt(16)+math.max(3,7)-math.floor(2.5)) ;  return calc_val ; end";

// A bare state with the same libraries and a table for the chunk's "this".
class CBareLua
{
public:
    CBareLua() : m_state(luaL_newstate())
    {
        luaL_openlibs(m_state);
        lua_newtable(m_state);
        m_self = luaL_ref(m_state, LUA_REGISTRYINDEX);
    }
    CBareLua(const CBareLua&) = delete;
    CBareLua& operator=(const CBareLua&) = delete;
    ~CBareLua() { lua_close(m_state); }

    double Run()
    {
        double sum = 0;
        for (int i = 0; i < kEvaluations; ++i)
        {
            lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_self);
            lua_setglobal(m_state, "this");
            luaL_loadbuffer(m_state, kChunk, std::strlen(kChunk), "Temp");
            lua_pcall(m_state, 0, LUA_MULTRET, 0);
            lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_self);
            lua_getfield(m_state, -1, "kq_calc");
            lua_pushvalue(m_state, -2);
            lua_pcall(m_state, 1, 1, 0);
            sum += lua_tonumber(m_state, -1);
            lua_settop(m_state, 0);
        }
        return sum;
    }

private:
    lua_State* m_state;
    int m_self = 0;
};

double Calculate()
{
    double sum = 0;
    for (int i = 0; i < kEvaluations; ++i)
    {
        double value = 0;
        kqcommon::CalcString(kExpression, value);
        sum += value;
    }
    return sum;
}
} // namespace

KQ_BENCH_MEASURE(calc)
{
    CBareLua bare;
    return KqBench::TakingTurns(
        kRepetitions, [] { KqBench::Keep(static_cast<unsigned long long>(Calculate())); },
        [&] { KqBench::Keep(static_cast<unsigned long long>(bare.Run())); });
}
