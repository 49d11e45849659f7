/*
 * Looks up the COM and accessibility functions by name at run time and keeps them in one table,
 * built on the first call; a failure is kept too, and not tried again.
 */
#include "OleAccess.h"

#include <optional>

namespace {

template <typename TFunction>
bool Load(HMODULE library, const char* name, TFunction& function) {
  function = library != nullptr ? reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                                : nullptr;
  return function != nullptr;
}

// The apartment lasts as long as the program: the thread that shows the windows ends with it.
std::optional<TOleAccess> Loaded() {
  // The libraries stay loaded, since the table's pointers lead into them.
  const HMODULE ole = LoadLibraryW(L"ole32.dll");
  const HMODULE automation = LoadLibraryW(L"oleaut32.dll");
  const HMODULE access = LoadLibraryW(L"oleacc.dll");
  decltype(&::CoInitializeEx) initialize;
  TOleAccess functions{};
  // The chain stops at the first function not found, before the thread enters an apartment.
  if (!Load(ole, "CoInitializeEx", initialize) || !Load(ole, "CoDisconnectObject", functions.CoDisconnectObject) ||
      !Load(automation, "SysAllocString", functions.SysAllocString) ||
      !Load(access, "LresultFromObject", functions.LresultFromObject) ||
      !Load(access, "AccessibleObjectFromWindow", functions.AccessibleObjectFromWindow))
    return std::nullopt;
  // S_FALSE, from a thread already in such an apartment, passes; a thread in a multithreaded one
  // fails here.
  if (FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED))) return std::nullopt;
  return functions;
}

}  // namespace

const TOleAccess* OleAccess() {
  static const std::optional<TOleAccess> functions = Loaded();
  return functions ? &*functions : nullptr;
}
