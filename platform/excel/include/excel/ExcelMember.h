// How the dispatch wrappers reach an automation object's members: by published name.
#pragma once
#include <afxdisp.h>

#ifdef KQEXCEL_BUILD
#define KQEXCEL_API __declspec(dllexport)
#else
#define KQEXCEL_API __declspec(dllimport)
#endif

namespace kqexcel
{
/// The dispatch identifier of the member that the object calls `name`. Throws COleException with the
/// object's status code when it has no such member, and E_UNEXPECTED when the driver holds no object.
KQEXCEL_API DISPID MemberId(const COleDispatchDriver& driver, LPCOLESTR name);
} // namespace kqexcel
