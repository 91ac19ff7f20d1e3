// The script-wrapper layer over a real Lua interpreter: state, script tables, chunks, calls, errors, guards.
#include <gtest/gtest.h>

#include "CapturedStdout.h"
#include "LuaDebugger.h"
#include "LuaRestoreStack.h"
#include "LuaScript.h"
#include "LuaThis.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
/// A script that records the method names HandleReturns receives.
class RecordingScript : public CLuaScript
{
public:
    int ScriptCalling(CLuaVirtualMachine&, int) override { return 0; }
    // Appends each name with a semicolon, so the text shows how often and in which order calls
    // returned; it stays empty when none succeeded.
    void HandleReturns(CLuaVirtualMachine&, const char* method) override
    {
        returned += std::string(method) + ";";
    }
    std::string returned;
};

/// An allocator that refuses every growth while `refuse` is set.
struct Refusal
{
    bool refuse = false;
};

// Follows the contract of lua_Alloc: a new size of zero frees the block and gives null, and a
// refused growth gives null with the old block untouched. Shrinking is let through even while
// refusing, because Lua expects it to succeed.
void* RefusingAlloc(void* context, void* block, size_t oldSize, size_t newSize)
{
    if (newSize == 0)
    {
        std::free(block);
        return nullptr;
    }
    if (static_cast<Refusal*>(context)->refuse && newSize > oldSize)
        return nullptr;
    return std::realloc(block, newSize);
}

bool Load(CLuaScript& script, const char* text)
{
    return script.LoadChunk(text, std::strlen(text));
}

// The machine is declared before the script, so the script is destroyed first, while the machine
// it is attached to still exists.
class LuaLayer : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vm.OpenState());
        ASSERT_TRUE(script.Attach(vm));
    }
    lua_State* L() { return vm; }

    CLuaVirtualMachine vm;
    RecordingScript script;
};
} // namespace

TEST(LuaVirtualMachineTest, OpensOnlyTheNamedLibraries)
{
    CLuaVirtualMachine vm;
    EXPECT_FALSE(vm.IsReady());
    EXPECT_FALSE(vm.CloseState());
    ASSERT_TRUE(vm.OpenState());
    ASSERT_TRUE(vm.IsReady());
    const struct
    {
        const char* name;
        int type;
    } globals[] = {{"math", LUA_TTABLE},  {"string", LUA_TTABLE},    {"table", LUA_TTABLE},
                   {"debug", LUA_TTABLE}, {"coroutine", LUA_TTABLE}, {"trace", LUA_TFUNCTION},
                   {"io", LUA_TNIL},      {"os", LUA_TNIL},          {"package", LUA_TNIL},
                   {"require", LUA_TNIL}};
    for (const auto& global : globals)
    {
        // lua_getglobal pushes one value even for a missing global (nil), so one pop per round
        // keeps the stack level.
        lua_getglobal(vm, global.name);
        EXPECT_EQ(global.type, lua_type(vm, -1)) << global.name;
        lua_pop(vm, 1);
    }
    EXPECT_EQ(0, lua_gettop(vm));
    EXPECT_TRUE(vm.CloseState());
    EXPECT_FALSE(vm.IsReady());
}

TEST(LuaVirtualMachineTest, PanicRaisesInsteadOfEndingTheProcess)
{
    CLuaVirtualMachine vm;
    ASSERT_TRUE(vm.OpenState());
    // lua_error takes its value from the top of the stack. With no protected call around it, Lua
    // calls the panic function, which here has to leave by throwing, since Lua ends the process if
    // it returns.
    lua_pushstring(vm, "outside any protected call");
    try
    {
        lua_error(vm);
        FAIL() << "lua_error returned";
    }
    catch (const CLuaPanic& panic)
    {
        EXPECT_NE(nullptr, std::strstr(panic.what(), "outside any protected call"));
    }
    EXPECT_TRUE(vm.OpenState()); // a fresh state replaces the broken one
    EXPECT_TRUE(vm.IsReady());
}

TEST_F(LuaLayer, TracePrintsItsArgumentsOnOneLine)
{
    CapturedStdout out;
    ASSERT_TRUE(Load(script, "trace('a', 1, nil, true)"));
    EXPECT_EQ("a\t1\tnil\ttrue\n", out.Text());
}

TEST_F(LuaLayer, ChunkDefinesMethodOnItsOwnTableAndInvokeCallsIt)
{
    // Both scripts share one machine, so their methods stay apart only because `this` names a
    // different table during each load.
    RecordingScript other;
    ASSERT_TRUE(other.Attach(vm));
    ASSERT_TRUE(Load(script, "function this.f() return 6*7 end"));
    ASSERT_TRUE(Load(other, "function this.g(self) return self == this end"));

    lua_getglobal(L(), "this");
    EXPECT_TRUE(lua_isnil(L(), -1)) << "this is set only while a chunk runs";
    lua_pop(L(), 1);

    ASSERT_TRUE(script.PushMethod("f"));
    // PushMethod leaves the method on the stack, Invoke(1) asks for one result, and that result
    // stays on the stack until PopResults(1) takes it off.
    ASSERT_TRUE(script.Invoke(1));
    EXPECT_EQ(42, lua_tonumber(L(), -1));
    script.PopResults(1);
    EXPECT_EQ(0, lua_gettop(L()));
    EXPECT_EQ("f;", script.returned);

    EXPECT_FALSE(script.PushMethod("g")) << "g belongs to the other script's table";
    EXPECT_EQ(0, lua_gettop(L()));
    ASSERT_TRUE(other.PushMethod("g"));
    ASSERT_TRUE(other.Invoke(1));
    // The test passes no argument, so self comes from the layer. Had it been missing, nil == nil
    // would have given true.
    EXPECT_FALSE(lua_toboolean(L(), -1)) << "self is the script's table; `this` is unset during the call";
    other.PopResults(1);
}

TEST_F(LuaLayer, FailuresAreReportedAndLeaveTheStackAsItWas)
{
    // `loads` tells which step fails: the first two chunks fail in LoadChunk, the others define f
    // and fail in Invoke. The last one raises a table whose __tostring is not callable, so there
    // is no text to report and the placeholder is printed.
    const struct
    {
        const char* chunk;
        bool loads;
        const char* status;
        const char* message;
    } cases[] = {
        {"function this.f( return 1 end", false, "LUA_ERRSYNTAX", "Temp"},
        {"error('at load')", false, "LUA_ERRRUN", "at load"},
        {"function this.f() return nil + 1 end", true, "LUA_ERRRUN", "arithmetic"},
        {"function this.f() error(setmetatable({}, {__tostring = 1})) end", true, "LUA_ERRRUN",
         "(no message)"},
    };
    // With one value already there, a layer that cleared the whole stack after a failure would be
    // noticed: the depth must return to 1, not 0.
    lua_pushinteger(L(), 99); // something of the caller's below
    for (const auto& c : cases)
    {
        CapturedStdout out;
        ASSERT_EQ(c.loads, Load(script, c.chunk)) << c.chunk;
        if (c.loads)
        {
            ASSERT_TRUE(script.PushMethod("f"));
            EXPECT_FALSE(script.Invoke(1));
        }
        const std::string text = out.Text();
        // Position 0 means that the report begins with the status name and nothing is printed
        // before it.
        EXPECT_EQ(0u, text.find(std::string(c.status) + "\nError: ")) << text;
        EXPECT_NE(std::string::npos, text.find(c.message)) << text;
        EXPECT_EQ(1, lua_gettop(L())) << c.chunk;
    }
    // HandleReturns is not called for an Invoke that failed.
    EXPECT_EQ("", script.returned);
}

TEST_F(LuaLayer, ChunkResultsAreDroppedAndNonFunctionsAreNoMethods)
{
    ASSERT_TRUE(Load(script, "this.n = 5 return 1, 2, 3"));
    EXPECT_EQ(0, lua_gettop(L()));
    // n exists in the script's table but holds a number, so it is refused like a missing name, and
    // nothing is left on the stack.
    EXPECT_FALSE(script.PushMethod("n"));
    EXPECT_FALSE(script.PushMethod("missing"));
    EXPECT_EQ(0, lua_gettop(L()));
}

TEST_F(LuaLayer, GuardsRestoreStackAndThis)
{
    lua_pushstring(L(), "mine");
    lua_setglobal(L(), "this");
    lua_pushinteger(L(), 1);
    {
        // The guard's destructor drops 2 and 3 at the closing brace, leaving only the 1 pushed
        // before it.
        CLuaRestoreStack restore(vm);
        lua_pushinteger(L(), 2);
        lua_pushinteger(L(), 3);
    }
    EXPECT_EQ(1, lua_gettop(L()));
    // The load puts the script's table in `this` for its run and must then give back the caller's
    // own value, not simply clear it.
    ASSERT_TRUE(Load(script, "this.seen = 1"));
    lua_getglobal(L(), "this");
    EXPECT_STREQ("mine", lua_tostring(L(), -1));
}

TEST_F(LuaLayer, DebuggerWithAnEmptyMaskInstallsNoHook)
{
    CLuaDebugger debugger(vm);
    debugger.SetCount(10);
    debugger.AttachHook();
    // lua_sethook stores the count even when the mask is 0, but a zero mask turns the hook off, so
    // the hook pointer reads back as null.
    EXPECT_EQ(10, lua_gethookcount(L()));
    EXPECT_EQ(0, lua_gethookmask(L()));
    EXPECT_EQ(nullptr, lua_gethook(L()));
    // A hook set directly through Lua gives DetachHook something real to remove.
    lua_sethook(
        L(), [](lua_State*, lua_Debug*) {}, LUA_MASKCOUNT, 5);
    debugger.DetachHook();
    EXPECT_EQ(nullptr, lua_gethook(L()));
    ASSERT_TRUE(Load(script, "local s = 0 for i = 1, 100 do s = s + i end this.s = s"));
}

TEST_F(LuaLayer, DetachedScriptRefusesWork)
{
    script.Detach();
    EXPECT_FALSE(Load(script, "x = 1"));
    EXPECT_FALSE(script.PushMethod("f"));
    EXPECT_FALSE(script.Invoke(1));
    CLuaVirtualMachine closed;
    EXPECT_FALSE(script.Attach(closed));
}

TEST_F(LuaLayer, RunObserverSeesEachRunOfScriptCodeAndNoneOfTheLayersOwnWork)
{
    // At each notification: "(" or ")" and the type of the global `this` then.
    struct Seen
    {
        lua_State* state;
        std::string text;
    } seen{L(), ""};
    // A lambda without captures converts to a plain function pointer, so the Lua state and the
    // text reach it through the context argument.
    vm.SetRunObserver(
        [](void* context, bool running)
        {
            Seen& seen = *static_cast<Seen*>(context);
            lua_getglobal(seen.state, "this");
            seen.text +=
                std::string(running ? "(" : ")") + lua_typename(seen.state, lua_type(seen.state, -1));
            // The observer runs in the middle of the layer's work and must leave the stack as it
            // found it.
            lua_pop(seen.state, 1);
        },
        &seen);
    CapturedStdout out;
    ASSERT_TRUE(Load(script, "function this.f() return 1 end"));
    // `this` is set before the run and given back after it.
    EXPECT_EQ("(table)table", seen.text);
    lua_getglobal(L(), "this");
    EXPECT_TRUE(lua_isnil(L(), -1));
    lua_pop(L(), 1);

    seen.text.clear();
    EXPECT_FALSE(Load(script, "this is no chunk"));
    EXPECT_FALSE(Load(script, "error('x')"));
    // Each failed load gives a full pair of notifications, even the chunk that does not compile.
    EXPECT_EQ("(table)table(table)table", seen.text) << "every run ends, however it ends";

    seen.text.clear();
    ASSERT_TRUE(script.PushMethod("f"));
    // Looking a method up runs no script code, so the observer hears nothing until Invoke.
    EXPECT_EQ("", seen.text);
    ASSERT_TRUE(script.Invoke(1));
    EXPECT_EQ("(nil)nil", seen.text);
    script.PopResults(1);
    // The fixture's machine outlives the local `seen`, so the observer is removed before its
    // context goes out of scope.
    vm.SetRunObserver(nullptr, nullptr);
}

TEST(LuaLayerOwnWork, FailsInsteadOfRaisingWhenMemoryIsRefused)
{
    CapturedStdout out;
    CLuaVirtualMachine vm;
    ASSERT_TRUE(vm.OpenState());
    Refusal refusal;
    // From here on this allocator also resizes and frees blocks made while the state was opened,
    // so those must come from the C heap too.
    lua_setallocf(vm, RefusingAlloc, &refusal);
    RecordingScript script;
    refusal.refuse = true;
    EXPECT_FALSE(script.Attach(vm));
    // lua_newtable raises a memory error inside the protected run, which has to come back as false
    // with the stack level.
    EXPECT_FALSE(vm.RunProtected([](lua_State* state, void*) { lua_newtable(state); }, nullptr));
    EXPECT_EQ(0, lua_gettop(vm));
    refusal.refuse = false;
    ASSERT_TRUE(script.Attach(vm));
    refusal.refuse = true;
    EXPECT_FALSE(Load(script, "x = 1"));
    EXPECT_NE(std::string::npos, out.Text().find("LUA_ERRMEM\nError: not enough memory")) << out.Text();
    refusal.refuse = false;

    // After a chunk that leaves the global table full, giving `this` back needs memory; with each count of
    // globals one of the restores meets a full table.
    vm.SetRunObserver(
        [](void* context, bool running)
        {
            // The end of a run is notified while `this` is still set, so refusing from this moment
            // makes the restore that follows work without new memory.
            if (!running)
                static_cast<Refusal*>(context)->refuse = true;
        },
        &refusal);
    // The chunk clears `this` itself, so its place in the global table may be gone by the time the
    // layer gives it back.
    std::string chunk = "this = nil";
    // Lua's hash part grows in powers of two. Adding one global per round therefore passes through
    // a completely full table, which larger steps could jump over.
    for (int globals = 1; globals <= 140; ++globals)
    {
        chunk += " g" + std::to_string(globals) + " = 1";
        // The chunk itself succeeded, so the load still reports true although memory is refused
        // during the restore.
        EXPECT_NO_THROW(EXPECT_TRUE(Load(script, chunk.c_str())) << globals);
        EXPECT_EQ(0, lua_gettop(vm)) << globals;
        // Refusal is lifted again so that the next round can compile its chunk and add its new
        // global.
        refusal.refuse = false;
    }
    refusal.refuse = true;
    EXPECT_NO_THROW(script.Detach());
    refusal.refuse = false;
}
