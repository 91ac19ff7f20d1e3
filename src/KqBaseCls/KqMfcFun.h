// KqMfc::Fun: the library's free helper functions, one header per topic behind this one.
#pragma once

#include "KqBaseCls/text/KqMfcFunText.h"
#include "KqBaseCls/files/KqMfcFunFiles.h"
