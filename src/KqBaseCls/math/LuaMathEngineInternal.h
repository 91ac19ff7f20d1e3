#pragma once
// The calculator's Lua side: the script that wraps an expression into a function, and the one engine of the
// process that owns the interpreter. Callers hold the calculator lock around every use of the engine.
#include <LuaDebugger.h>
#include <LuaScript.h>

#include <string>

/// The script that holds the chunk of the last expression.
class CLuaKqMath : public CLuaScript
{
public:
    explicit CLuaKqMath(CLuaVirtualMachine& vm) : m_rVM(vm) {}

    int ScriptCalling(CLuaVirtualMachine&, int) override { return 0; }
    void HandleReturns(CLuaVirtualMachine&, const char*) override {}

    /// Chunk = prologue + the expression with its function names rewritten + epilogue.
    void SetExpression(std::string expr);
    /// Rewrites the function names and constants of an expression into those of Lua's math library.
    static void TranslateFunctions(std::string& text);
    /// Replaces every occurrence of `from` that is not part of an occurrence of `to`, left to right; so a
    /// name already written in its rewritten form is never rewritten again.
    static void ReplaceIfAbsent(const std::string& from, const std::string& to, std::string& text);
    /// Loads the chunk and calls kq_calc with one result; true when both succeed, the result then on the
    /// stack.
    bool Compile();
    /// The number on top of the stack (0 for a value that is no number), or 0 when the machine is not ready.
    double GetResult();
    const std::string& GetChunk() const { return m_strChunk; }

private:
    CLuaVirtualMachine& m_rVM;
    std::string m_strChunk;
};

/// The interpreter of the process: a machine, its debugger and the expression script.
class CLuaMathEngine
{
public:
    CLuaMathEngine();
    ~CLuaMathEngine();
    CLuaMathEngine(const CLuaMathEngine&) = delete;
    CLuaMathEngine& operator=(const CLuaMathEngine&) = delete;

    /// Evaluates a narrow expression; false, with out untouched, when it does not compile or run, and when
    /// it runs longer or takes more memory than the calculator allows, whatever library function it is in.
    /// Globals that expressions set persist until what they hold crowds the memory that the next
    /// expression needs; then a fresh interpreter replaces the one that holds them. An error outside Lua's
    /// protected calls rebuilds the interpreter and is raised again as CLuaPanic.
    bool Calc(std::string expr, double& out);

private:
    void Init();
    void Release();
    void Confine();
    /// Collects garbage while it crowds the memory limit, and replaces the interpreter when what it still
    /// holds leaves too little room.
    void KeepRoom();

    CLuaVirtualMachine m_vm;
    CLuaDebugger m_debugger;
    CLuaKqMath m_script;
};

/// The engine of the process, made on first use; call it only while holding the calculator lock.
CLuaMathEngine& GetLuaMathEngine();
/// Evaluates a narrow expression with the engine; 0.0 when the evaluation fails.
double LuaCalc(const char* expr);
/// The same, reporting success; out is untouched on failure.
bool LuaCalcString(const char* expr, double& out);
