// The per-thread state of the window half: its handle maps and how temporary objects are made.
#include "afxwinstate.h"
#include "afximpl.h"

namespace AfxImpl
{
namespace
{
/// A temporary GDI object of the class that matches the handle's type.
CGdiObject* MakeGdiObject(HGDIOBJ h)
{
    CGdiObject* object = nullptr;
    switch (::GetObjectType(h))
    {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        object = new CPen;
        break;
    case OBJ_BRUSH:
        object = new CBrush;
        break;
    case OBJ_FONT:
        object = new CFont;
        break;
    case OBJ_BITMAP:
        object = new CBitmap;
        break;
    case OBJ_REGION:
        object = new CRgn;
        break;
    default:
        object = new CGdiObject;
        break;
    }
    object->m_hObject = h;
    return object;
}
} // namespace

ThreadState::ThreadState()
    : windows(
          [](HWND h)
          {
              CWnd* wnd = new CWnd;
              wnd->m_hWnd = h;
              return wnd;
          },
          [](CWnd* wnd) { wnd->m_hWnd = nullptr; }),
      dcs(
          [](HDC h)
          {
              CDC* dc = new CDC;
              dc->m_hDC = dc->m_hAttribDC = h;
              return dc;
          },
          [](CDC* dc) { dc->m_hDC = dc->m_hAttribDC = nullptr; }),
      gdiObjects(MakeGdiObject, [](CGdiObject* object) { object->m_hObject = nullptr; }),
      menus(
          [](HMENU h)
          {
              CMenu* menu = new CMenu;
              menu->m_hMenu = h;
              return menu;
          },
          [](CMenu* menu) { menu->m_hMenu = nullptr; }),
      imageLists(
          [](HIMAGELIST h)
          {
              CImageList* list = new CImageList;
              list->m_hImageList = h;
              return list;
          },
          [](CImageList* list) { list->m_hImageList = nullptr; })
{
}

ThreadState::~ThreadState()
{
    if (cbtHook != nullptr)
        ::UnhookWindowsHookEx(cbtHook);
}

void ThreadState::DeleteTempMaps()
{
    if (tempMapLock != 0)
        return;
    windows.DeleteTemp();
    dcs.DeleteTemp();
    gdiObjects.DeleteTemp();
    menus.DeleteTemp();
    imageLists.DeleteTemp();
}

namespace
{
/// A fiber-local slot whose callback frees a thread's state when the thread ends. (A thread_local
/// object with a destructor is not used: its storage can be gone before the destructor runs.) The
/// slot is freed with the module, which frees the states that remain, so that no callback is left
/// pointing into an unloaded module.
class StateSlot
{
public:
    StateSlot() : m_slot(::FlsAlloc([](void* state) { delete static_cast<ThreadState*>(state); })) {}
    ~StateSlot() { ::FlsFree(m_slot); }
    StateSlot(const StateSlot&) = delete;
    StateSlot& operator=(const StateSlot&) = delete;
    DWORD get() const { return m_slot; }

private:
    DWORD m_slot;
};
} // namespace

ThreadState& State()
{
    static const StateSlot slot;
    auto* state = static_cast<ThreadState*>(::FlsGetValue(slot.get()));
    if (state == nullptr)
    {
        state = new ThreadState;
        ::FlsSetValue(slot.get(), state);
    }
    return *state;
}
} // namespace AfxImpl

void AFXAPI AfxLockTempMaps()
{
    ++AfxImpl::State().tempMapLock;
}

BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps)
{
    AfxImpl::ThreadState& state = AfxImpl::State();
    if (state.tempMapLock == 0)
        return FALSE;
    if (--state.tempMapLock == 0 && bDeleteTemps)
        state.DeleteTempMaps();
    return TRUE;
}

const MSG* AFXAPI AfxGetCurrentMessage()
{
    return &AfxImpl::State().lastMessage;
}
