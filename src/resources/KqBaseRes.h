// Resource identifiers of the library. Each topic's resources keep their identifiers in that topic's
// own header, included here with one line.
#pragma once
#include "DiagnosticDialogsRes.h"
#include "FolderBarRes.h"
#include "ControlImagesRes.h"
