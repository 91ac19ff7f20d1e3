#pragma once
// Debug hook of a virtual machine: which events it follows and how often the count event comes.
#include "LuaVirtualMachine.h"

/// A debugger bound to one machine. Its event mask is empty, so once attached no hook ever fires; the
/// instruction count only takes effect with a count event in the mask.
class CLuaDebugger
{
public:
    explicit CLuaDebugger(CLuaVirtualMachine& vm) : m_rVM(vm) {}
    virtual ~CLuaDebugger() = default;
    CLuaDebugger(const CLuaDebugger&) = delete;
    CLuaDebugger& operator=(const CLuaDebugger&) = delete;

    /// Installs the hook with the current mask and count on the bound machine, when it is ready.
    void AttachHook();
    /// Removes any hook from the bound machine, when it is ready.
    void DetachHook();
    /// The number of instructions between two count events, from the next AttachHook on.
    void SetCount(int count) { m_nCount = count; }

private:
    static void Hook(lua_State* state, lua_Debug* event);

    CLuaVirtualMachine& m_rVM;
    int m_nMask = 0;
    int m_nCount = 0;
};
