// Export switch of KQBaseOpr18.dll: dllexport while the DLL itself is built, dllimport for its clients.
#pragma once

#ifdef KQBASEOPR18_BUILD
#define KQBASEOPR_API __declspec(dllexport)
#else
#define KQBASEOPR_API __declspec(dllimport)
#endif
