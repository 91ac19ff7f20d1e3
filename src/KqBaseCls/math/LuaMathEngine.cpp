#include "LuaMathEngineInternal.h"

#include <LuaRestoreStack.h>

#include <windows.h>

#include <cstdlib>

namespace
{
const int kDebuggerCount = 10;

// An expression is evaluated in a confined interpreter: it reaches neither files nor bytecode nor the
// interpreter's insides, it cannot run forever and it cannot take all the memory of the process. The limits
// hold the expression's own code only: the engine's work before and after it (setting `this`, finding
// kq_calc, printing an error, collecting, closing) runs free of them, so that it never fails for what the
// expression used up.

/// Globals that would let an expression load code, read files or change environments.
const char* const kRemovedGlobals[] = {"dofile", "loadfile", "load",   "loadstring", "getfenv", "setfenv",
                                       "_G",     "debug",    "module", "require",    "newproxy"};
/// String functions that produce bytecode, or whose pattern matcher recurses and backtracks in C without
/// bound.
const char* const kRemovedStringFunctions[] = {"dump", "find", "match", "gmatch", "gsub"};

/// Instructions between two checks of the limits, and the instructions that one evaluation may run. The
/// step is short because one instruction may cost much, such as making a text that shares its hash with
/// many others.
const int kHookStep = 10;
const int kInstructionBudget = 10000000;
/// The longest one evaluation may run, whatever it calls.
const ULONGLONG kTimeLimitMs = 1000;
/// The most memory the interpreter may hold while an expression runs.
const size_t kMemoryLimit = 64u << 20;
/// The most memory the interpreter may keep from one evaluation to the next. Beyond it, what earlier
/// expressions kept in globals leaves too little to the next one, and a fresh interpreter replaces it.
const size_t kMostKept = kMemoryLimit / 2;
/// The most repetitions, and the longest result, of string.rep, which repeats even an empty text one
/// piece at a time.
const lua_Number kRepeatLimit = static_cast<lua_Number>(kMemoryLimit);
const char kTooLong[] = "expression runs too long";

// One engine exists per process and is used only under the calculator lock, so its limits are plain
// process-wide values.
struct Limits
{
    size_t bytes = 0;
    size_t memoryLimit = kMemoryLimit;
    /// Set while the code of an expression runs.
    bool armed = false;
    int instructionsLeft = 0;
    ULONGLONG deadline = 0;
    /// A reference in the registry to the error value of an evaluation that ran too long, made once so
    /// that raising it needs no memory.
    int tooLongRef = LUA_NOREF;

    bool TimeIsUp() const { return armed && ::GetTickCount64() >= deadline; }
};

Limits g_limits;

void* CappedAlloc(void* user, void* block, size_t oldSize, size_t newSize)
{
    Limits* limits = static_cast<Limits*>(user);
    if (newSize == 0)
    {
        std::free(block);
        limits->bytes -= oldSize;
        return nullptr;
    }
    // Refusing to grow fails the expression with the interpreter's memory error; shrinking never fails. The
    // time limit is the hook's: a refusal here always means memory.
    if (limits->armed && newSize > oldSize && limits->bytes + (newSize - oldSize) > limits->memoryLimit)
        return nullptr;
    void* grown = std::realloc(block, newSize);
    if (grown)
        limits->bytes = limits->bytes - oldSize + newSize;
    return grown;
}

/// Runs every kHookStep instructions and before every call of a function, also of one written in C.
void LimitHook(lua_State* state, lua_Debug* event)
{
    if (!g_limits.armed)
        return;
    if (event->event == LUA_HOOKCOUNT)
        g_limits.instructionsLeft -= kHookStep;
    if (g_limits.instructionsLeft > 0 && !g_limits.TimeIsUp())
        return;
    g_limits.instructionsLeft = 0;
    // From now on every instruction fails, so that no pcall inside the expression can swallow the error.
    lua_sethook(state, LimitHook, LUA_MASKCOUNT | LUA_MASKCALL, 1);
    lua_rawgeti(state, LUA_REGISTRYINDEX, g_limits.tooLongRef);
    lua_error(state);
}

/// Gives one evaluation its instructions and its time, shared by the chunk and the call of kq_calc.
void StartEvaluation(lua_State* state)
{
    g_limits.instructionsLeft = kInstructionBudget;
    g_limits.deadline = ::GetTickCount64() + kTimeLimitMs;
    lua_sethook(state, LimitHook, LUA_MASKCOUNT | LUA_MASKCALL, kHookStep);
}

/// The limits hold while the wrapper runs the expression's code, and only then.
void OnScriptRun(void* context, bool running)
{
    static_cast<Limits*>(context)->armed = running;
}

/// Calls the original library function, held as the first upvalue, with the arguments of this call.
int CallOriginal(lua_State* state, int results)
{
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, results);
    return results;
}

/// string.rep, refusing counts and results beyond what the interpreter's memory could hold.
int BoundedRep(lua_State* state)
{
    size_t length = 0;
    luaL_checklstring(state, 1, &length);
    const lua_Number count = luaL_checknumber(state, 2);
    if (count > kRepeatLimit || count * static_cast<lua_Number>(length) > kRepeatLimit)
        return luaL_argerror(state, 2, "too many repetitions");
    return CallOriginal(state, 1);
}

/// xpcall, with the handler called once the protected call has ended. The interpreter would call it inside
/// the failing call, where an error of the limits, raised from the hook, leaves hooks off, so a handler
/// that loops would never be stopped.
int BoundedXpcall(lua_State* state)
{
    luaL_checkany(state, 2);
    lua_settop(state, 2);
    lua_pushvalue(state, 1);
    if (lua_pcall(state, 0, LUA_MULTRET, 0) == 0)
    {
        lua_pushboolean(state, 1);
        lua_replace(state, 2);
        return lua_gettop(state) - 1;
    }
    // The handler turns the error value into the second result.
    lua_pushvalue(state, 2);
    lua_insert(state, 3);
    lua_call(state, 1, 1);
    lua_pushboolean(state, 0);
    lua_replace(state, 2);
    return 2;
}

int LessThan(lua_State* state)
{
    lua_pushboolean(state, lua_lessthan(state, 1, 2));
    return 1;
}

/// table.sort; without an order function the sort would compare inside C, out of reach of the hook, so it
/// is given one that the hook sees.
int BoundedSort(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    if (lua_isnoneornil(state, 2))
    {
        lua_settop(state, 1);
        lua_pushcfunction(state, LessThan);
    }
    return CallOriginal(state, 0);
}

struct BoundedFunction
{
    /// The library table; null for a global function.
    const char* library;
    const char* name;
    lua_CFunction bounded;
};

/// Library functions whose work in C is not bounded by the memory they allocate or that run code out of the
/// hook's reach, each replaced by a form that bounds it (and calls the original, its upvalue, where it
/// needs it).
const BoundedFunction kBoundedFunctions[] = {
    {"string", "rep", BoundedRep}, {"table", "sort", BoundedSort}, {nullptr, "xpcall", BoundedXpcall}};
} // namespace

CLuaMathEngine::CLuaMathEngine() : m_debugger(m_vm), m_script(m_vm)
{
    m_vm.SetRunObserver(OnScriptRun, &g_limits);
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
    lua_pop(state, 1);
    for (const BoundedFunction& function : kBoundedFunctions)
    {
        if (function.library)
            lua_getglobal(state, function.library);
        else
            lua_pushvalue(state, LUA_GLOBALSINDEX);
        lua_getfield(state, -1, function.name);
        lua_pushcclosure(state, function.bounded, 1);
        lua_setfield(state, -2, function.name);
        lua_pop(state, 1);
    }
    lua_pushstring(state, kTooLong);
    g_limits.tooLongRef = luaL_ref(state, LUA_REGISTRYINDEX);
    g_limits.bytes =
        static_cast<size_t>(lua_gc(state, LUA_GCCOUNT, 0)) * 1024 + lua_gc(state, LUA_GCCOUNTB, 0);
    lua_setallocf(state, CappedAlloc, &g_limits);
}

bool CLuaMathEngine::Calc(std::string expr, double& out)
{
    if (!m_vm.IsReady())
        Init();
    if (!m_vm.IsReady())
        return false;
    try
    {
        StartEvaluation(m_vm);
        m_script.SetExpression(std::move(expr));
        const bool ran = m_script.Compile();
        if (ran)
        {
            out = m_script.GetResult();
            m_script.PopResults(1);
        }
        KeepRoom();
        return ran;
    }
    catch (const CLuaPanic&)
    {
        Release();
        Init();
        throw;
    }
}

void CLuaMathEngine::KeepRoom()
{
    // What a failed expression built is garbage now; collect it while it crowds the memory limit.
    if (g_limits.bytes <= kMostKept)
        return;
    lua_gc(m_vm, LUA_GCCOLLECT, 0);
    if (g_limits.bytes <= kMostKept)
        return;
    // The rest is held by globals: the interpreter cannot serve on with it.
    Release();
    Init();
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
