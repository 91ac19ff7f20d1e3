#include "LuaMathEngineInternal.h"

#include <LuaRestoreStack.h>

#include <cstdlib>

namespace
{
const int kDebuggerCount = 10;

// An expression is evaluated in a confined interpreter: it reaches neither files nor bytecode nor the
// interpreter's insides, it cannot run forever and it cannot take all the memory of the process.

/// Globals that would let an expression load code, read files or change environments.
const char* const kRemovedGlobals[] = {"dofile", "loadfile", "load",   "loadstring", "getfenv", "setfenv",
                                       "_G",     "debug",    "module", "require",    "newproxy"};
/// String functions that produce bytecode, or whose pattern matcher recurses and backtracks in C without
/// bound.
const char* const kRemovedStringFunctions[] = {"dump", "find", "match", "gmatch", "gsub"};

/// Instructions between two checks of the budget, and the checks that one evaluation may use.
const int kBudgetStep = 10000;
const int kBudgetChecks = 1000;
/// The most memory the interpreter may hold.
const size_t kMemoryLimit = 64u << 20;

struct MemoryUse
{
    size_t bytes = 0;
    size_t limit = kMemoryLimit;
};

// One engine exists per process and is used only under the calculator lock, so its budget and memory
// account are plain process-wide values.
int g_budgetLeft = kBudgetChecks;
MemoryUse g_memory;

void* CappedAlloc(void* user, void* block, size_t oldSize, size_t newSize)
{
    MemoryUse* use = static_cast<MemoryUse*>(user);
    if (newSize == 0)
    {
        std::free(block);
        use->bytes -= oldSize;
        return nullptr;
    }
    if (newSize > oldSize && use->bytes + (newSize - oldSize) > use->limit)
        return nullptr;
    void* grown = std::realloc(block, newSize);
    if (grown)
        use->bytes = use->bytes - oldSize + newSize;
    return grown;
}

void BudgetHook(lua_State* state, lua_Debug*)
{
    if (--g_budgetLeft >= 0)
        return;
    // From now on every instruction fails, so that no pcall inside the expression can swallow the error.
    lua_sethook(state, BudgetHook, LUA_MASKCOUNT, 1);
    luaL_error(state, "expression runs too long");
}
} // namespace

CLuaMathEngine::CLuaMathEngine() : m_debugger(m_vm), m_script(m_vm)
{
    Init();
}

CLuaMathEngine::~CLuaMathEngine()
{
    Release();
}

void CLuaMathEngine::Init()
{
    if (!m_vm.OpenState())
        return;
    m_debugger.AttachHook();
    m_debugger.SetCount(kDebuggerCount);
    m_script.Attach(m_vm);
    Confine();
}

void CLuaMathEngine::Release()
{
    m_debugger.DetachHook();
    m_script.Detach();
    m_vm.CloseState();
}

void CLuaMathEngine::Confine()
{
    lua_State* state = m_vm;
    CLuaRestoreStack restore(m_vm);
    for (const char* name : kRemovedGlobals)
    {
        lua_pushnil(state);
        lua_setglobal(state, name);
    }
    lua_getglobal(state, "string");
    for (const char* name : kRemovedStringFunctions)
    {
        lua_pushnil(state);
        lua_setfield(state, -2, name);
    }
    g_memory.bytes =
        static_cast<size_t>(lua_gc(state, LUA_GCCOUNT, 0)) * 1024 + lua_gc(state, LUA_GCCOUNTB, 0);
    lua_setallocf(state, CappedAlloc, &g_memory);
}

bool CLuaMathEngine::Calc(std::string expr, double& out)
{
    if (!m_vm.IsReady())
        Init();
    if (!m_vm.IsReady())
        return false;
    try
    {
        g_budgetLeft = kBudgetChecks;
        lua_sethook(m_vm, BudgetHook, LUA_MASKCOUNT, kBudgetStep);
        m_script.SetExpression(std::move(expr));
        if (!m_script.Compile())
        {
            // What a failed expression built is garbage now; collect it while it crowds the memory limit,
            // so that the next evaluation does not fail for want of room.
            if (g_memory.bytes > g_memory.limit / 2)
                lua_gc(m_vm, LUA_GCCOLLECT, 0);
            return false;
        }
        out = m_script.GetResult();
        m_script.PopResults(1);
        return true;
    }
    catch (const CLuaPanic&)
    {
        Release();
        Init();
        throw;
    }
}

CLuaMathEngine& GetLuaMathEngine()
{
    static CLuaMathEngine engine;
    return engine;
}

bool LuaCalcString(const char* expr, double& out)
{
    return expr && GetLuaMathEngine().Calc(expr, out);
}

double LuaCalc(const char* expr)
{
    double value = 0.0;
    return LuaCalcString(expr, value) ? value : 0.0;
}
