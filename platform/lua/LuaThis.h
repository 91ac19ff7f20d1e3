#pragma once
// Scope guard that makes a script's table the global `this` while a chunk of that script runs.
#include "LuaVirtualMachine.h"

/// Sets the global `this` to the table held in the registry under `tableRef` and gives `this` its previous
/// value back on destruction.
class CLuaThis
{
public:
    CLuaThis(CLuaVirtualMachine& vm, int tableRef);
    virtual ~CLuaThis();
    CLuaThis(const CLuaThis&) = delete;
    CLuaThis& operator=(const CLuaThis&) = delete;

private:
    lua_State* m_pState;
    int m_nPreviousRef;
};
