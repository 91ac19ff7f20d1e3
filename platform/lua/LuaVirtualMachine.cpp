/*
 * Builds a Lua state, lends it to callers and turns Lua errors into C++ results. Errors outside a
 * protected call reach Panic, which throws; OpenState catches that while it loads libraries.
 * RunProtected instead sends a step through lua_cpcall and RunStep, so its errors come back as a
 * status. Both paths depend on m_pState, which is null whenever no state is open.
 */
#include "LuaVirtualMachine.h"

#include <cstdio>
#include <string>

namespace
{
/// The libraries a script may use, opened one by one (the io, os and package libraries stay closed).
const lua_CFunction kOpenedLibraries[] = {luaopen_base, luaopen_table, luaopen_string, luaopen_math,
                                          luaopen_debug};

int Panic(lua_State* state)
{
    const char* message = lua_tostring(state, -1);
    // Lua ends the process if a panic handler returns, so this one leaves by throwing.
    throw CLuaPanic(std::string("Lua panic: ") + (message ? message : "(no message)"));
}

/// trace(...): prints its arguments, converted as tostring does, separated by tabs, on one line.
int Trace(lua_State* state)
{
    const int count = lua_gettop(state);
    lua_getglobal(state, "tostring");
    for (int i = 1; i <= count; ++i)
    {
        // tostring stays on top between rounds, at count + 1; trace(1, nil) copies it twice and
        // prints "1", a tab and "nil".
        lua_pushvalue(state, -1);
        lua_pushvalue(state, i);
        lua_call(state, 1, 1);
        const char* text = lua_tostring(state, -1);
        std::fputs(i > 1 ? "\t" : "", stdout);
        std::fputs(text ? text : "", stdout);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    return 0;
}

struct ProtectedStep
{
    void (*step)(lua_State*, void*);
    void* context;
};

int RunStep(lua_State* state)
{
    // Read the pointer before the stack is cleared, as it arrives as argument 1.
    const ProtectedStep* step = static_cast<const ProtectedStep*>(lua_touserdata(state, 1));
    lua_settop(state, 0);
    step->step(state, step->context);
    return 0;
}
} // namespace

CLuaVirtualMachine::~CLuaVirtualMachine()
{
    CloseState();
}

bool CLuaVirtualMachine::OpenState()
{
    CloseState();
    lua_State* state = luaL_newstate();
    if (!state)
        return false;
    // Must precede the library calls below, which run unprotected.
    lua_atpanic(state, Panic);
    try
    {
        for (lua_CFunction open : kOpenedLibraries)
        {
            lua_pushcfunction(state, open);
            lua_call(state, 0, 0);
        }
        lua_register(state, "trace", Trace);
    }
    catch (const CLuaPanic&)
    {
        lua_close(state);
        return false;
    }
    lua_settop(state, 0);
    // Stored only after every library has opened, so a failed open leaves the machine not ready.
    m_pState = state;
    return true;
}

bool CLuaVirtualMachine::CloseState()
{
    if (!m_pState)
        return false;
    lua_close(m_pState);
    m_pState = nullptr;
    return true;
}

void CLuaVirtualMachine::SetRunObserver(RunObserver observer, void* context)
{
    m_runObserver = observer;
    m_runContext = context;
}

void CLuaVirtualMachine::NotifyRun(bool running) const
{
    if (m_runObserver)
        m_runObserver(m_runContext, running);
}

bool CLuaVirtualMachine::RunProtected(void (*step)(lua_State*, void*), void* context) const
{
    if (!m_pState)
        return false;
    ProtectedStep protectedStep{step, context};
    const int top = lua_gettop(m_pState);
    const int status = lua_cpcall(m_pState, RunStep, &protectedStep);
    lua_settop(m_pState, top); // drops the error value of a failed step
    return status == 0;
}
