// Export macro of the button classes.
#pragma once

#ifdef KQBUTTONS_BUILD
#define KQBUTTONS_API __declspec(dllexport)
#else
#define KQBUTTONS_API __declspec(dllimport)
#endif
