// The framework's common dialogs.
#pragma once

#include <afxwin.h>
#include "kqafx/FileDialog.h"

#include "kqafx/ColorFontDialogs.h"
