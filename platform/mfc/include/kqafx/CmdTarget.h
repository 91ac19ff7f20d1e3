// Command targets and their message maps: the table of handlers that each class declares with
// DECLARE_MESSAGE_MAP and fills with BEGIN_MESSAGE_MAP ... END_MESSAGE_MAP, and the routing of
// commands, notifications and command-UI updates through those tables.
#pragma once

#include <afx.h>
#include <type_traits>

/// Marks message handlers in class declarations; it has no effect on the code.
#define afx_msg

class CCmdTarget;
class CCmdUI;
class CMenu;
class CWnd;

/// The message or command being dispatched to one message-map entry. A handler's thunk reads its
/// arguments from here and stores the message's result in `result`.
struct AFX_MSGCALL
{
    UINT message; ///< the window message as received (for WM_CTLCOLOR* the original code)
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;     ///< command or control identifier of a command or notification
    int nCode;    ///< notification code of a command or notification
    void* pExtra; ///< CCmdUI* for command-UI updates, AFX_NOTIFY* for notifications
    LRESULT result;
};

/// Calls one handler; returns FALSE when the handler declined (the _EX forms), so that routing goes on.
typedef BOOL (*AFX_MSGTHUNK)(CCmdTarget* target, AFX_MSGCALL& call);

/// One row of a message map. Rows of window messages have nCode and nID zero; command rows carry
/// the notification code and the identifier range; a registered message row points at its variable.
struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    const UINT* pnRegisteredMessage;
    AFX_MSGTHUNK pfnThunk; ///< null ends the table
};

/// A class's message map: its own rows and the way to its base class's map.
struct AFX_MSGMAP
{
    const AFX_MSGMAP*(PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

/// Filled by OnCmdMsg instead of calling the handler, to ask whether one exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
};

/// The extra data of a WM_NOTIFY command: the notification header and where its result goes.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

/// Notification codes of the command routing: a plain command, and a request to update a command's UI.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
/// Offset of reflected messages: a child control receives message M from its parent as
/// WM_REFLECT_BASE + M.
constexpr UINT WM_REFLECT_BASE = 0xBC00;
/// The pseudo-message under which all WM_CTLCOLOR* messages are mapped.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();                                                     \
    virtual const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                        \
    {                                                                                                        \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap()                                                   \
    {                                                                                                        \
        typedef theClass ThisClass;                                                                          \
        typedef baseClass TheBaseClass;                                                                      \
        static_assert(std::is_base_of_v<TheBaseClass, ThisClass>, "the base class of a message map");        \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                    \
    {                                                                                                        \
        0, 0, 0, 0, nullptr, nullptr                                                                         \
    }                                                                                                        \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};            \
    return &messageMap;                                                                                      \
    }

/// The root of everything that receives commands and messages through a message map.
class AFX_CORE_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    /// Routes a command (nCode CN_COMMAND or a control notification), a WM_NOTIFY
    /// (nCode = MAKELONG(code, WM_NOTIFY)) or a CN_UPDATE_COMMAND_UI through this object's map.
    /// With pHandlerInfo it only reports whether a handler exists. Returns TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    /// Finds the entry for a window message (nCode and nID zero) in this object's map chain.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
    /// Calls the handler of a window message, if the map has one; stores its result.
    BOOL DispatchMapMessage(UINT nMessage, AFX_MSGCALL& call);

    friend class CWnd;
};

/// The state of one command's user interface (a menu item or a control) handed to
/// ON_UPDATE_COMMAND_UI handlers.
class AFX_CORE_API CCmdUI
{
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;             ///< position of the menu item
    CMenu* m_pMenu = nullptr;      ///< the menu that holds the item, or null for a control
    CMenu* m_pSubMenu = nullptr;   ///< the popup that the item opens, if any
    CWnd* m_pOther = nullptr;      ///< the control, or null for a menu item
    BOOL m_bEnableChanged = FALSE; ///< set once a handler called Enable
    BOOL m_bContinueRouting = FALSE;
    UINT m_nIndexMax = 0;

    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    /// 0 unchecked, 1 checked, 2 indeterminate (for a three-state button).
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    /// Lets the update go on to the next command target after this handler.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    /// Sends the update through pTarget. When no handler answers and bDisableIfNoHndler is set, the
    /// item is enabled only if pTarget handles the command itself. Returns TRUE when a handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
