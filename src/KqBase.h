// KqBase: the shared base library of the application family. Including this header brings in the whole
// public surface; each topic's header may also be included on its own.
#pragma once

#include "KqBaseCls/KqCommonFun.h"
#include "KqBaseCls/module/KqGdiplusSession.h"
