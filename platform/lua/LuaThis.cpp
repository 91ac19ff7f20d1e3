#include "LuaThis.h"

namespace
{
const char kThisName[] = "this";

struct SetThis
{
    int tableRef;
    int previousRef;
};

/// Keeps the value of `this` in the registry and sets `this` to the table.
void Enter(lua_State* state, void* context)
{
    SetThis* set = static_cast<SetThis*>(context);
    lua_getglobal(state, kThisName);
    set->previousRef = luaL_ref(state, LUA_REGISTRYINDEX);
    lua_rawgeti(state, LUA_REGISTRYINDEX, set->tableRef);
    lua_setglobal(state, kThisName);
}

/// Gives `this` the kept value back and releases it.
void Leave(lua_State* state, void* context)
{
    const SetThis* set = static_cast<const SetThis*>(context);
    lua_rawgeti(state, LUA_REGISTRYINDEX, set->previousRef); // LUA_REFNIL reads as nil
    lua_setglobal(state, kThisName);
    luaL_unref(state, LUA_REGISTRYINDEX, set->previousRef);
}
} // namespace

// Both steps may need memory (the global table or the registry may have to grow); they run protected, so
// that a state short of memory makes them fail instead of raising out of a destructor.
CLuaThis::CLuaThis(CLuaVirtualMachine& vm, int tableRef) : m_rVM(vm), m_nPreviousRef(LUA_NOREF)
{
    SetThis set{tableRef, LUA_NOREF};
    m_rVM.RunProtected(Enter, &set);
    m_nPreviousRef = set.previousRef;
}

CLuaThis::~CLuaThis()
{
    // With no previous value kept, `this` was never changed.
    if (m_nPreviousRef == LUA_NOREF)
        return;
    SetThis set{LUA_NOREF, m_nPreviousRef};
    m_rVM.RunProtected(Leave, &set);
}
