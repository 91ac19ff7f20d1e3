// The core of the framework layer: strings, objects and their run-time classes, exceptions, the
// process's module state and resource chain. afxwin.h builds the window classes on it.
#pragma once
#include "afxver_.h"
#include "afxstr.h"
#include "afxobject.h"
#include "afxexcept.h"
#include "afxstat_.h"
#include "afxfile.h"
