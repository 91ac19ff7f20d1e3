// Extensions of the window framework; today the window, dialog and common-control classes.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include "kqafx/ControlBar.h"
