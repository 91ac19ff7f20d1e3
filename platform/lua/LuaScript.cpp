#include "LuaScript.h"
#include "LuaRestoreStack.h"
#include "LuaThis.h"

#include <cstdio>

namespace
{
struct StatusName
{
    int status;
    const char* name;
};

const StatusName kStatusNames[] = {
    {LUA_ERRSYNTAX, "LUA_ERRSYNTAX"},
    {LUA_ERRRUN, "LUA_ERRRUN"},
    {LUA_ERRMEM, "LUA_ERRMEM"},
    {LUA_ERRERR, "LUA_ERRERR"},
};

const char* NameOf(int status)
{
    for (const StatusName& entry : kStatusNames)
    {
        if (entry.status == status)
            return entry.name;
    }
    return "LUA_ERROR";
}

/// Makes a new table and keeps it in the registry.
void NewTable(lua_State* state, void* context)
{
    lua_newtable(state);
    *static_cast<int*>(context) = luaL_ref(state, LUA_REGISTRYINDEX);
}

void ReleaseTable(lua_State* state, void* context)
{
    luaL_unref(state, LUA_REGISTRYINDEX, *static_cast<const int*>(context));
}
} // namespace

CLuaScript::~CLuaScript()
{
    Detach();
}

bool CLuaScript::Attach(CLuaVirtualMachine& vm)
{
    Detach();
    int tableRef = LUA_NOREF;
    if (!vm.RunProtected(NewTable, &tableRef))
        return false;
    m_nTableRef = tableRef;
    m_pVM = &vm;
    return true;
}

// Releasing the table may need memory (the registry keeps a list of free references); it runs protected
// because destructors call it.
void CLuaScript::Detach()
{
    if (m_pVM && m_pVM->IsReady())
        m_pVM->RunProtected(ReleaseTable, &m_nTableRef);
    m_pVM = nullptr;
    m_nTableRef = LUA_NOREF;
}

bool CLuaScript::Report(int status)
{
    if (status == 0)
        return true;
    // A number is printed as it stands: converting it to a text in place would need memory, and a failure
    // here has no protected call around it.
    lua_State* state = *m_pVM;
    if (lua_type(state, -1) == LUA_TNUMBER)
        std::printf("%s\nError: " LUA_NUMBER_FMT "\n", NameOf(status), lua_tonumber(state, -1));
    else
    {
        const char* message = lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : nullptr;
        std::printf("%s\nError: %s\n", NameOf(status), message ? message : "(no message)");
    }
    std::fflush(stdout);
    return false;
}

bool CLuaScript::LoadChunk(const char* text, size_t length, const char* chunkName)
{
    if (!m_pVM || !m_pVM->IsReady() || !text)
        return false;
    lua_State* state = *m_pVM;
    CLuaRestoreStack restore(*m_pVM);
    CLuaThis self(*m_pVM, m_nTableRef);
    int status = 0;
    {
        CLuaScriptRun run(*m_pVM);
        status = luaL_loadbuffer(state, text, length, chunkName);
        if (status == 0)
            status = lua_pcall(state, 0, LUA_MULTRET, 0);
    }
    return Report(status);
}

bool CLuaScript::PushMethod(const char* name)
{
    if (!m_pVM || !m_pVM->IsReady() || !name)
        return false;
    lua_State* state = *m_pVM;
    lua_rawgeti(state, LUA_REGISTRYINDEX, m_nTableRef);
    lua_pushstring(state, name);
    lua_rawget(state, -2);
    lua_remove(state, -2);
    lua_rawgeti(state, LUA_REGISTRYINDEX, m_nTableRef);
    if (lua_type(state, -2) != LUA_TFUNCTION)
    {
        lua_settop(state, -3);
        return false;
    }
    m_strMethod = name;
    return true;
}

bool CLuaScript::Invoke(int results)
{
    if (!m_pVM || !m_pVM->IsReady())
        return false;
    lua_State* state = *m_pVM;
    const int base = lua_gettop(state) - 2; // below the function and its self argument
    if (base < 0)
        return false;
    int status = 0;
    {
        CLuaScriptRun run(*m_pVM);
        status = lua_pcall(state, 1, results, 0);
    }
    if (!Report(status))
    {
        lua_settop(state, base);
        return false;
    }
    HandleReturns(*m_pVM, m_strMethod.c_str());
    return true;
}

void CLuaScript::PopResults(int count)
{
    if (m_pVM && m_pVM->IsReady() && count > 0)
        lua_pop(*m_pVM, count);
}
