// The common controls of the framework: image lists, tooltips, tabs, trees, list views and rich edit.
#pragma once

#include <afxwin.h>
#include "kqafx/ImageList.h"
#include "kqafx/CommonControls.h"
#include "kqafx/RichEdit.h"
