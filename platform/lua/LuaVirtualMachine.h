#pragma once
// Owner of one Lua interpreter state with the libraries that scripts of this layer may use.
// Lua is compiled as C++ here (its errors unwind as exceptions), so its headers are included without
// C linkage.
#include <lua.h>
#include <lauxlib.h>
#include <lualib.h>
#include <stdexcept>

/// Raised in place of ending the process when Lua meets an error outside any protected call. The state that
/// raised it must be closed and opened again before further use.
class CLuaPanic : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// One Lua state. Opened with the base (with coroutine), table, string, math and debug libraries, a global
/// function `trace` that prints its arguments to the standard output, and a panic handler that raises
/// CLuaPanic. The io, os and package libraries are never opened.
class CLuaVirtualMachine
{
public:
    CLuaVirtualMachine() = default;
    /// Closes the state when it is open.
    virtual ~CLuaVirtualMachine();
    CLuaVirtualMachine(const CLuaVirtualMachine&) = delete;
    CLuaVirtualMachine& operator=(const CLuaVirtualMachine&) = delete;

    /// Closes any state held, then opens a fresh one. False when Lua cannot allocate it.
    bool OpenState();
    /// Closes the state; false when none was open.
    bool CloseState();
    /// True between a successful OpenState and CloseState.
    bool IsReady() const { return m_pState != nullptr; }
    /// The raw state for the Lua C API; null while not ready.
    operator lua_State*() const { return m_pState; }

private:
    lua_State* m_pState = nullptr;
};
