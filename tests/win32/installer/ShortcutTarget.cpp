// Reads a shell shortcut (.lnk) as Explorer does, through IShellLinkW, and prints what it starts:
// its target, arguments and working folder, one a line, in UTF-8.
//   shortcut_target SHORTCUT.lnk
#include <windows.h>
#include <shlobj.h>

#include <string>

namespace {

void print(const wchar_t* text) {
  std::wstring line = std::wstring(text) + L"\n";
  int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), bytes.data(), size, nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

int fail(const wchar_t* what) {
  print(what);
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return fail(L"usage: shortcut_target SHORTCUT.lnk");
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return fail(L"COM did not start");
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link))) ||
      FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) ||
      FAILED(file->Load(argv[1], STGM_READ)))
    return fail(L"not a shortcut that the shell can read");
  wchar_t text[MAX_PATH * 2];
  // The target as the shell starts it: its item list, whose names are Unicode. (The link's
  // plain path is also kept in the ANSI code page, where Cyrillic letters may be lost.)
  PIDLIST_ABSOLUTE target = nullptr;
  if (FAILED(link->GetIDList(&target)) || !target || !SHGetPathFromIDListW(target, text))
    return fail(L"no target");
  CoTaskMemFree(target);
  print(text);
  if (FAILED(link->GetArguments(text, MAX_PATH * 2))) return fail(L"no arguments");
  print(text);
  if (FAILED(link->GetWorkingDirectory(text, MAX_PATH * 2))) return fail(L"no working folder");
  print(text);
  file->Release();
  link->Release();
  CoUninitialize();
  return 0;
}
