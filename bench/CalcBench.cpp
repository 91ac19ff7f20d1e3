// The calculator against loading and calling the same chunk on a bare Lua state.
#include "KqBench.h"

#include <KqBaseCls/math/KqCalc.h>

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <cstring>

namespace
{
constexpr int kRepetitions = 5;
constexpr int kEvaluations = 20000;
const wchar_t kExpression[] = L"2*sqrt(16)+max(3,7)-floor(2.5)";
// What the calculator makes of kExpression.
const char kChunk[] = "function this.kq_calc() local calc_val = "
                      "0+(2*math.sqrt(16)+math.max(3,7)-math.floor(2.5)) ;  return calc_val ; end";

double BareLua()
{
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    lua_newtable(state);
    const int self = luaL_ref(state, LUA_REGISTRYINDEX);
    double sum = 0;
    const double ms = KqBench::BestOf(kRepetitions,
                                      [&]
                                      {
                                          for (int i = 0; i < kEvaluations; ++i)
                                          {
                                              lua_rawgeti(state, LUA_REGISTRYINDEX, self);
                                              lua_setglobal(state, "this");
                                              luaL_loadbuffer(state, kChunk, std::strlen(kChunk), "Temp");
                                              lua_pcall(state, 0, LUA_MULTRET, 0);
                                              lua_rawgeti(state, LUA_REGISTRYINDEX, self);
                                              lua_getfield(state, -1, "kq_calc");
                                              lua_pushvalue(state, -2);
                                              lua_pcall(state, 1, 1, 0);
                                              sum += lua_tonumber(state, -1);
                                              lua_settop(state, 0);
                                          }
                                      });
    lua_close(state);
    KqBench::Keep(static_cast<unsigned long long>(sum));
    return ms;
}

double Calculator()
{
    double sum = 0;
    const double ms = KqBench::BestOf(kRepetitions,
                                      [&]
                                      {
                                          for (int i = 0; i < kEvaluations; ++i)
                                          {
                                              double value = 0;
                                              kqcommon::CalcString(kExpression, value);
                                              sum += value;
                                          }
                                      });
    KqBench::Keep(static_cast<unsigned long long>(sum));
    return ms;
}
} // namespace

KQ_BENCH_MEASURE(calc)
{
    const double reference = BareLua();
    return {Calculator(), reference};
}
