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

    /// Told with true when code of a script starts to run on this machine (the compilation and the call
    /// of a chunk, a protected call of a method) and with false when it has stopped, however it ended.
    /// The layer's own work around it (setting `this`, finding a method, printing an error) runs between,
    /// so that an owner may hold the script's code to limits that the layer's own work is free of.
    using RunObserver = void (*)(void* context, bool running);
    void SetRunObserver(RunObserver observer, void* context);
    void NotifyRun(bool running) const;

    /// Runs `step(state, context)` inside a protected call, so that an error in it, a memory error too,
    /// becomes a failure instead of a panic. The stack is as before. False when the step failed or the
    /// machine is not ready.
    bool RunProtected(void (*step)(lua_State* state, void* context), void* context) const;

private:
    lua_State* m_pState = nullptr;
    RunObserver m_runObserver = nullptr;
    void* m_runContext = nullptr;
};

/// Scope in which code of a script runs on a machine: tells the machine's run observer of its start and
/// of its end, also when an exception leaves the scope.
class CLuaScriptRun
{
public:
    explicit CLuaScriptRun(const CLuaVirtualMachine& vm) : m_rVM(vm) { m_rVM.NotifyRun(true); }
    ~CLuaScriptRun() { m_rVM.NotifyRun(false); }
    CLuaScriptRun(const CLuaScriptRun&) = delete;
    CLuaScriptRun& operator=(const CLuaScriptRun&) = delete;

private:
    const CLuaVirtualMachine& m_rVM;
};
