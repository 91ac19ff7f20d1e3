// The process's module state and the resource chain of extension modules.
#include "afx.h"
#include "afximpl.h"
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

namespace
{
// The state and the chain of registrations, made on first use: an extension module's entry point may
// be the first caller, before this module's own statics would otherwise be ready.
struct ProcessState
{
    AFX_MODULE_STATE state{};
    // Guards the chain only. It is never held while calling the system: registrations are made under
    // the loader's lock, so a search holding this lock while the system takes the loader's lock could
    // deadlock with a thread that is loading an extension.
    std::mutex lock;
    // Newest first.
    std::vector<CDynLinkLibrary*> libraries;

    ProcessState()
    {
        state.m_hCurrentInstanceHandle = GetModuleHandleW(nullptr);
        state.m_hCurrentResourceHandle = state.m_hCurrentInstanceHandle;
    }
};

ProcessState& Process()
{
    static ProcessState process;
    return process;
}

// The resource modules of the chain in search order: other extensions first, then system modules.
std::vector<HINSTANCE> SearchOrder()
{
    ProcessState& process = Process();
    std::vector<HINSTANCE> order;
    std::lock_guard<std::mutex> guard(process.lock);
    for (const BOOL system : {FALSE, TRUE})
    {
        for (const CDynLinkLibrary* dll : process.libraries)
        {
            if (!dll->m_bSystem == !system && dll->m_hResource != nullptr)
                order.push_back(dll->m_hResource);
        }
    }
    return order;
}

// Keeps a module of the chain loaded while it is searched: another thread may unload an extension
// between the copy of the chain and the search, and a module that is already gone is skipped.
class CModulePin
{
public:
    explicit CModulePin(HINSTANCE module)
    {
        const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS;
        if (!GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(module), &m_module) || m_module != module)
            Release();
    }
    CModulePin(const CModulePin&) = delete;
    CModulePin& operator=(const CModulePin&) = delete;
    ~CModulePin() { Release(); }
    explicit operator bool() const { return m_module != nullptr; }

private:
    void Release()
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
        m_module = nullptr;
    }
    HMODULE m_module = nullptr;
};

// Whether the module holds the resource (a string id is looked up by its table block). It runs while
// the module is pinned, so it may also copy what it found.
typedef bool (*Holds)(HINSTANCE module, const void* key);

HINSTANCE FindAlongChain(Holds holds, const void* key)
{
    const HINSTANCE current = Process().state.m_hCurrentResourceHandle;
    if (current != nullptr)
    {
        const CModulePin pin(current);
        if (pin && holds(current, key))
            return current;
    }
    for (const HINSTANCE module : SearchOrder())
    {
        const CModulePin pin(module);
        if (pin && holds(module, key))
            return module;
    }
    return current;
}

struct ResourceKey
{
    LPCTSTR name;
    LPCTSTR type;
};

bool HoldsResource(HINSTANCE module, const void* key)
{
    const ResourceKey* k = static_cast<const ResourceKey*>(key);
    return FindResourceW(module, k->name, k->type) != nullptr;
}

bool HoldsString(HINSTANCE module, const void* key)
{
    const wchar_t* text = nullptr;
    int length = 0;
    return AfxImpl::FindStringResource(module, *static_cast<const UINT*>(key), text, length);
}

struct StringCopy
{
    UINT id;
    std::wstring* text;
};

bool CopiesString(HINSTANCE module, const void* key)
{
    const StringCopy* copy = static_cast<const StringCopy*>(key);
    const wchar_t* text = nullptr;
    int length = 0;
    if (!AfxImpl::FindStringResource(module, copy->id, text, length))
        return false;
    copy->text->assign(text, static_cast<size_t>(length));
    return true;
}

// String tables hold sixteen strings a block; block n holds the ids 16(n-1) to 16n-1.
constexpr UINT kStringsPerBlock = 16;
} // namespace

bool AfxImpl::FindStringResource(HINSTANCE module, UINT id, const wchar_t*& text, int& length)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id / kStringsPerBlock + 1), MAKEINTRESOURCEW(6));
    if (found == nullptr)
        return false;
    HGLOBAL loaded = LoadResource(module, found);
    const WCHAR* p = loaded ? static_cast<const WCHAR*>(LockResource(loaded)) : nullptr;
    if (p == nullptr)
        return false;
    // Each entry is a count of UTF-16 units followed by that many units; check every step against the
    // block's size so that a damaged table cannot lead us past its end.
    const WCHAR* end = p + SizeofResource(module, found) / sizeof(WCHAR);
    for (UINT i = 0; i < id % kStringsPerBlock; ++i)
    {
        if (p >= end)
            return false;
        p += 1 + *p;
    }
    if (p >= end || *p == 0 || *p > end - p - 1)
        return false;
    text = p + 1;
    length = *p;
    return true;
}

AFX_MODULE_STATE* AFXAPI AfxGetModuleState()
{
    return &Process().state;
}

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    return Process().state.m_hCurrentInstanceHandle;
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    return Process().state.m_hCurrentResourceHandle;
}

void AFXAPI AfxSetResourceHandle(HINSTANCE resource)
{
    Process().state.m_hCurrentResourceHandle = resource;
}

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR name, LPCTSTR type)
{
    const ResourceKey key = {name, type};
    return FindAlongChain(HoldsResource, &key);
}

HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT id)
{
    return FindAlongChain(HoldsString, &id);
}

bool AfxImpl::LoadChainString(UINT id, std::wstring& text)
{
    text.clear();
    const StringCopy copy = {id, &text};
    return FindAlongChain(CopiesString, &copy) != nullptr && !text.empty();
}

int AFXAPI AfxLoadString(UINT id, LPTSTR buffer, UINT maxChars)
{
    if (buffer == nullptr || maxChars == 0)
        return 0;
    std::wstring text;
    if (!AfxImpl::LoadChainString(id, text))
    {
        buffer[0] = L'\0';
        return 0;
    }
    const int length = static_cast<int>(text.size());
    const int copied = length < static_cast<int>(maxChars) ? length : static_cast<int>(maxChars) - 1;
    std::copy(text.begin(), text.begin() + copied, buffer);
    buffer[copied] = L'\0';
    return copied;
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (state.bInitialized)
        return TRUE;
    if (module == nullptr)
        return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    ProcessState& process = Process();
    std::vector<CDynLinkLibrary*> ending;
    {
        std::lock_guard<std::mutex> guard(process.lock);
        for (CDynLinkLibrary* dll : process.libraries)
        {
            if (bAll || dll->m_hModule == state.hModule)
                ending.push_back(dll);
        }
    }
    // Each destructor takes itself off the chain.
    for (CDynLinkLibrary* dll : ending)
        delete dll;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem)
{
    Register();
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resource)
    : m_hModule(module), m_hResource(resource), m_bSystem(FALSE)
{
    Register();
}

void CDynLinkLibrary::Register()
{
    ProcessState& process = Process();
    std::lock_guard<std::mutex> guard(process.lock);
    process.libraries.insert(process.libraries.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    ProcessState& process = Process();
    std::lock_guard<std::mutex> guard(process.lock);
    std::erase(process.libraries, this);
}
