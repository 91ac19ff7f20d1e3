#include "LuaDebugger.h"

#include <cstdio>

void CLuaDebugger::AttachHook()
{
    if (m_rVM.IsReady())
        lua_sethook(m_rVM, Hook, m_nMask, m_nCount);
}

void CLuaDebugger::DetachHook()
{
    if (m_rVM.IsReady())
        lua_sethook(m_rVM, nullptr, 0, 0);
}

void CLuaDebugger::Hook(lua_State* state, lua_Debug* event)
{
    // Traces the event with its source position.
    if (lua_getinfo(state, "Sl", event))
        std::printf("Lua hook %d at %s:%d\n", event->event, event->short_src, event->currentline);
}
