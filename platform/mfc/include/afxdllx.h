// Included once by an extension DLL, in the source that holds its DllMain. The DLL registers itself
// there: AfxInitExtensionModule on a static AFX_EXTENSION_MODULE, then new CDynLinkLibrary on it at
// attach, and AfxTermExtensionModule at detach. The framework's state is made on first use, so the
// entry point may run before any other module has called into the framework.
#pragma once
#include "afx.h"
