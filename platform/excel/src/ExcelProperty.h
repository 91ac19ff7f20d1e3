// The calls that most wrapper members are: a property or a method without arguments, reached by name.
#pragma once
#include <afxdisp.h>

namespace kqexcel
{
/// The object that a property holds; the reference is the caller's.
LPDISPATCH GetObjectProperty(COleDispatchDriver& driver, LPCOLESTR name);
long GetLongProperty(COleDispatchDriver& driver, LPCOLESTR name);
/// The caller clears the variant.
VARIANT GetVariantProperty(COleDispatchDriver& driver, LPCOLESTR name);
void PutVariantProperty(COleDispatchDriver& driver, LPCOLESTR name, const VARIANT& value);
void CallMethod(COleDispatchDriver& driver, LPCOLESTR name);
} // namespace kqexcel
