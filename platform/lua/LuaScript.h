#pragma once
// A script object: a Lua table of its own in a virtual machine, chunks run with that table as `this`, and
// protected calls of the table's functions.
#include "LuaVirtualMachine.h"

#include <cstddef>
#include <string>

/// Base of script objects. A derived class supplies the two handlers. Failed loads and calls print the
/// error to the standard output ("LUA_ERRSYNTAX", "LUA_ERRRUN", "LUA_ERRMEM" or "LUA_ERRERR", then
/// "Error: " and Lua's message) and leave the Lua stack as it was before the operation.
class CLuaScript
{
public:
    CLuaScript() = default;
    /// Detaches from the machine.
    virtual ~CLuaScript();
    CLuaScript(const CLuaScript&) = delete;
    CLuaScript& operator=(const CLuaScript&) = delete;

    /// Hook for calls that Lua makes into methods that a derived script serves; returns the number of
    /// results it pushed. This layer registers no such methods itself.
    virtual int ScriptCalling(CLuaVirtualMachine& vm, int method) = 0;
    /// Called after a successful Invoke with the name of the method that ran; its results are on the stack.
    virtual void HandleReturns(CLuaVirtualMachine& vm, const char* method) = 0;

    /// Gives the script a new table, held in the registry of a ready machine. False when the machine is not
    /// ready or lacks the memory. A script already attached is detached first.
    bool Attach(CLuaVirtualMachine& vm);
    /// Releases the table; the machine must still be open. Never raises, even when the machine lacks memory.
    void Detach();

    /// Compiles and runs a chunk with the global `this` set to the script's table, so that a chunk such as
    /// "function this.f() ... end" defines a method. Values the chunk returns are dropped. The compilation
    /// and the run are one run for the machine's run observer; setting `this` and giving it back are not.
    bool LoadChunk(const char* text, size_t length, const char* chunkName = "Temp");
    /// Pushes the function `name` of the script's table and the table as its self argument. False, with
    /// nothing pushed, when the table holds no function of that name.
    bool PushMethod(const char* name);
    /// Calls the method pushed last with its self argument, leaving `results` values on the stack.
    bool Invoke(int results);
    /// Pops `count` values that Invoke left.
    void PopResults(int count);

private:
    bool Report(int status);

    CLuaVirtualMachine* m_pVM = nullptr;
    int m_nTableRef = LUA_NOREF;
    std::string m_strMethod;
};
