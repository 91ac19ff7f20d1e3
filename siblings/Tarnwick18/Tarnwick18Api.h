// Export switch of Tarnwick18.dll: dllexport while the DLL itself is built, dllimport for its clients.
#pragma once

#ifdef TARNWICK18_BUILD
#define TARNWICK_API __declspec(dllexport)
#else
#define TARNWICK_API __declspec(dllimport)
#endif
