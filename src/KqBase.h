// KqBase: the shared base library of the application family. Including this header brings in the whole
// public surface; each topic's header may also be included on its own.
#pragma once

#include "KqBaseCls/KqMfcFun.h"
#include "KqBaseCls/KqCommonFun.h"
#include "KqBaseCls/archive/KqArchiveBase.h"
#include "KqBaseCls/module/KqGdiplusSession.h"
#include "ProcessComm/ProcessCommOpr.h"
