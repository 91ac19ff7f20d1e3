// The window half of the framework: message maps, windows, dialogs, GDI, menus, the standard
// controls, threads and the application object. Includes the core (afx.h).
#pragma once

#include <afx.h>
#include <windows.h>
#include <commctrl.h>

#include "kqafx/CmdTarget.h"
#include "kqafx/Wnd.h"
#include "kqafx/Gdi.h"
#include "kqafx/Dc.h"
#include "kqafx/Menu.h"
#include "kqafx/Dialog.h"
#include "kqafx/View.h"
#include "kqafx/FrameWnd.h"
#include "kqafx/Controls.h"
#include "kqafx/WinApp.h"
#include "afxmsg_.h"
