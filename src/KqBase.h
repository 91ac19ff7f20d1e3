// KqBase: the shared base library of the application family. Including this header brings in the whole
// public surface; each topic's header may also be included on its own.
#pragma once

#include "KqBaseCls/KqMfcFun.h"
#include "KqBaseCls/KqCommonFun.h"
#include "KqBaseCls/archive/KqArchiveBase.h"
#include "KqBaseCls/module/KqGdiplusSession.h"
#include "KqBaseCls/math/Trigon.h"
#include "KqBaseCls/threads/KQ_RITICAL_SECTION.h"
#include "KqBaseCls/files/DaduVezorodo.h"
#include "KqBaseCls/files/KQSafeFileCtrl.h"
#include "KqBaseCls/diagnostics/SeException.h"
#include "UILogic/PropException.h"
#include "KqBaseCls/text/StringBuilder.h"
#include "KqBaseCls/text/LargeStringBuilder.h"
#include "KqBaseCls/params/Parms.h"
#include "KqBaseCls/files/IniFileEx.h"
#include "KqBaseCls/text/MyChiToLetter.h"
#include "ProcessComm/ProcessCommOpr.h"
