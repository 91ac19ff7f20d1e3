// Resource identifiers of the test extension DLL.
#pragma once
#define IDS_EXT_GREETING 61001
#define IDS_EXT_SHADOWED 61003
#define IDD_EXT_DIALOG 6100
// Only in the DLL that the tests load and unload at run time.
#define IDS_LOADABLE_TEXT 61010
