#pragma once
// Scope guard that puts the Lua stack back to the height it had when the guard was made.
#include "LuaVirtualMachine.h"

/// Records the stack height of a state on construction and restores it on destruction, on every way out.
class CLuaRestoreStack
{
public:
    explicit CLuaRestoreStack(CLuaVirtualMachine& vm)
        : m_pState(vm), m_nTop(m_pState ? lua_gettop(m_pState) : 0)
    {
    }
    virtual ~CLuaRestoreStack()
    {
        if (m_pState)
            lua_settop(m_pState, m_nTop);
    }
    CLuaRestoreStack(const CLuaRestoreStack&) = delete;
    CLuaRestoreStack& operator=(const CLuaRestoreStack&) = delete;

private:
    lua_State* m_pState;
    int m_nTop;
};
