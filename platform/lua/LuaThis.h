#pragma once
// Scope guard that makes a script's table the global `this` while a chunk of that script runs.
#include "LuaVirtualMachine.h"

/// Sets the global `this` to the table held in the registry under `tableRef` and gives `this` its previous
/// value back on destruction. Neither step raises: when the state lacks the memory for one, `this` keeps
/// the value it had.
class CLuaThis
{
public:
    CLuaThis(CLuaVirtualMachine& vm, int tableRef);
    virtual ~CLuaThis();
    CLuaThis(const CLuaThis&) = delete;
    CLuaThis& operator=(const CLuaThis&) = delete;

private:
    const CLuaVirtualMachine& m_rVM;
    /// The previous value of `this` in the registry; LUA_NOREF when none could be kept.
    int m_nPreviousRef;
};
