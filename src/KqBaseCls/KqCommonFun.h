// kqcommon: numbers, texts and units shared by the library and its clients, one header per topic behind
// this one.
#pragma once

#include "KqBaseCls/math/KqCommonNumber.h"
