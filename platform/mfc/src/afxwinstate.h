// Shared by the window half's own sources only: the per-thread state (handle maps, window-creation
// hook, current message) and the handle-map template.
#pragma once

#include "afxwin.h"
#include "afxcmn.h"
#include <exception>
#include <functional>
#include <unordered_map>
#include <vector>

namespace AfxImpl
{
/// Objects bound to handles of one kind on one thread. Permanent objects belong to their callers;
/// temporary objects belong to the map and are deleted by DeleteTemp.
template <class Object, class Handle> class HandleMap
{
public:
    using Factory = std::function<Object*(Handle)>;
    using Release = std::function<void(Object*)>;

    HandleMap(Factory make, Release clear) : m_make(std::move(make)), m_clear(std::move(clear)) {}
    HandleMap(const HandleMap&) = delete;
    HandleMap& operator=(const HandleMap&) = delete;
    ~HandleMap() { DeleteTemp(); }

    Object* LookupPermanent(Handle h) const
    {
        auto it = m_permanent.find(h);
        return it == m_permanent.end() ? nullptr : it->second;
    }
    Object* LookupTemporary(Handle h) const
    {
        auto it = m_temporary.find(h);
        return it == m_temporary.end() ? nullptr : it->second;
    }
    /// The permanent object, else a temporary one made for the handle; null for a null handle.
    Object* FromHandle(Handle h)
    {
        if (h == nullptr)
            return nullptr;
        if (Object* object = LookupPermanent(h))
            return object;
        if (Object* object = LookupTemporary(h))
            return object;
        Object* object = m_make(h);
        m_temporary.emplace(h, object);
        return object;
    }
    void SetPermanent(Handle h, Object* object) { m_permanent[h] = object; }
    /// Binds object to handle as its permanent owner and stores the handle in the object's slot;
    /// FALSE, binding nothing, for a null handle or an object that already holds one.
    BOOL Bind(Object* object, Handle& slot, Handle handle)
    {
        if (handle == nullptr || slot != nullptr)
            return FALSE;
        SetPermanent(handle, object);
        slot = handle;
        return TRUE;
    }
    /// Empties the object's slot and returns the handle, unbinding it when the object is its
    /// permanent owner (a temporary object owns no binding).
    Handle Unbind(const Object* object, Handle& slot)
    {
        const Handle handle = slot;
        if (handle != nullptr && LookupPermanent(handle) == object)
            RemovePermanent(handle);
        slot = nullptr;
        return handle;
    }
    /// Forgets the permanent object of the handle. A temporary object for the same handle stays
    /// until DeleteTemp, since callers may still hold it.
    void RemovePermanent(Handle h) { m_permanent.erase(h); }
    /// Deletes the temporary objects after taking their handles away (so they free nothing).
    void DeleteTemp()
    {
        auto temporary = std::move(m_temporary);
        m_temporary.clear();
        for (auto& [handle, object] : temporary)
        {
            m_clear(object);
            delete object;
        }
    }

private:
    std::unordered_map<Handle, Object*> m_permanent;
    std::unordered_map<Handle, Object*> m_temporary;
    Factory m_make;
    Release m_clear;
};

/// The framework's state of one thread.
struct ThreadState
{
    ThreadState();
    ~ThreadState();

    HandleMap<CWnd, HWND> windows;
    HandleMap<CDC, HDC> dcs;
    HandleMap<CGdiObject, HGDIOBJ> gdiObjects;
    HandleMap<CMenu, HMENU> menus;
    HandleMap<CImageList, HIMAGELIST> imageLists;

    CWinThread* currentThread = nullptr;
    CWnd* wndInit = nullptr;   ///< the object that the next created window binds to
    HWND* boundInit = nullptr; ///< where the creation hook records the window it bound wndInit to
    HHOOK cbtHook = nullptr;
    MSG lastMessage{}; ///< the message being processed (for Default and reflection)
    int tempMapLock = 0;
    HMENU trackingMenu = nullptr; ///< the popup shown by TrackPopupMenu (for owner-drawn items)

    void DeleteTempMaps();
    /// Deletes one map's temporary objects unless the temporary maps are locked.
    template <class Map> void DeleteTempUnlessLocked(Map& map)
    {
        if (tempMapLock == 0)
            map.DeleteTemp();
    }
};

/// One creation of a window for a framework object, written once for every creation path (windows,
/// dialogs, form views, dialog bars). Made just before the system call that creates the window; Finish
/// then leaves a failed object as the last message of its window would: unbound, PostNcDestroy run
/// exactly once, creatable again. It decides by what happened to this creation's own handle: a failed
/// object may already be gone, and a new object may have been made at its address.
class WindowCreation
{
public:
    explicit WindowCreation(CWnd* wnd);
    WindowCreation(const WindowCreation&) = delete;
    WindowCreation& operator=(const WindowCreation&) = delete;
    /// Ends the creation with the system call's result; TRUE when that window is the object's.
    BOOL Finish(HWND made);

private:
    CWnd* m_wnd;
    HWND m_bound = nullptr; ///< the window that the creation hook bound the object to
};

/// This thread's state, made on first use.
ThreadState& State();

/// The message-box procedure of the window half, given to the core for ReportError.
int AppMessageBox(LPCTSTR text, UINT type, UINT helpId);
/// Handles an exception that escaped a message handler and frees it; returns the message's result.
LRESULT HandleWndProcException(CException* e, const MSG& msg);
/// What a thread does with such an exception unless it overrides ProcessWndProcException.
LRESULT DefaultWndProcException(CException* e, const MSG* msg);
/// Wraps an exception of another kind so that it is reported like the framework's own.
CException* WrapForeignException(const char* what);
/// Runs part of a message's processing; a C++ exception of any kind ends here, is reported by the
/// thread and gives the message's result. Used wherever the system's frames are below us.
template <class Step> LRESULT Guarded(const MSG& msg, Step step)
{
    try
    {
        return step();
    }
    catch (CException* e)
    {
        return HandleWndProcException(e, msg);
    }
    catch (const std::exception& e)
    {
        return HandleWndProcException(WrapForeignException(e.what()), msg);
    }
    catch (...)
    {
        return HandleWndProcException(WrapForeignException(nullptr), msg);
    }
}
/// Loads a dialog template through the resource chain; null when no module has it.
LPCDLGTEMPLATE FindDialogTemplate(LPCTSTR name, HINSTANCE* phInst);
/// The window style of a classic or an extended dialog template.
DWORD TemplateStyle(LPCDLGTEMPLATE dialog);
} // namespace AfxImpl
