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
} // namespace

CLuaScript::~CLuaScript()
{
    Detach();
}

bool CLuaScript::Attach(CLuaVirtualMachine& vm)
{
    Detach();
    lua_State* state = vm;
    if (!state)
        return false;
    lua_newtable(state);
    m_nTableRef = luaL_ref(state, LUA_REGISTRYINDEX);
    m_pVM = &vm;
    return true;
}

void CLuaScript::Detach()
{
    if (m_pVM && m_pVM->IsReady())
        luaL_unref(*m_pVM, LUA_REGISTRYINDEX, m_nTableRef);
    m_pVM = nullptr;
    m_nTableRef = LUA_NOREF;
}

bool CLuaScript::Report(int status)
{
    if (status == 0)
        return true;
    const char* message = lua_tostring(*m_pVM, -1);
    std::printf("%s\nError: %s\n", NameOf(status), message ? message : "(no message)");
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
    if (!Report(luaL_loadbuffer(state, text, length, chunkName)))
        return false;
    return Report(lua_pcall(state, 0, LUA_MULTRET, 0));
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
    if (!Report(lua_pcall(state, 1, results, 0)))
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
