#pragma once

#include "WinApi.h"

#include <oleacc.h>

// What the accessibility objects need of ole32, oleaut32 and oleacc, loaded when a client first
// asks the program for an object: a program that no screen reader reads loads none of them,
// starts as fast as before and imports only the DLLs it did.
struct TOleAccess {
  decltype(&::LresultFromObject) LresultFromObject;
  decltype(&::AccessibleObjectFromWindow) AccessibleObjectFromWindow;
  decltype(&::SysAllocString) SysAllocString;
  decltype(&::CoDisconnectObject) CoDisconnectObject;
};

// Loaded, with the calling thread in a single-threaded COM apartment, whose calls its message
// loop runs; null if a library is missing.
const TOleAccess* OleAccess();
