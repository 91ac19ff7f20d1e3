#include "LuaThis.h"

namespace
{
const char kThisName[] = "this";
}

CLuaThis::CLuaThis(CLuaVirtualMachine& vm, int tableRef) : m_pState(vm), m_nPreviousRef(LUA_NOREF)
{
    if (!m_pState)
        return;
    lua_getglobal(m_pState, kThisName);
    m_nPreviousRef = luaL_ref(m_pState, LUA_REGISTRYINDEX);
    lua_rawgeti(m_pState, LUA_REGISTRYINDEX, tableRef);
    lua_setglobal(m_pState, kThisName);
}

CLuaThis::~CLuaThis()
{
    if (!m_pState)
        return;
    lua_rawgeti(m_pState, LUA_REGISTRYINDEX, m_nPreviousRef); // LUA_REFNIL reads as nil
    lua_setglobal(m_pState, kThisName);
    luaL_unref(m_pState, LUA_REGISTRYINDEX, m_nPreviousRef);
}
