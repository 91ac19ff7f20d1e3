// kqcommon: numbers, texts and units shared by the library and its clients, one header per topic behind
// this one.
#pragma once

#include "KqBaseCls/math/KqCommonNumber.h"
#include "KqBaseCls/math/KqEquationSolver.h"
#include "KqBaseCls/diagnostics/KqClock.h"
#include "KqBaseCls/diagnostics/KQMemoryWatch.h"
#include "KqBaseCls/threads/KQSessionLock.h"
#include "KqBaseCls/math/KqCalc.h"
#include "KqBaseCls/text/KqCommonText.h"
#include "KqBaseCls/files/KqCommonFile.h"
