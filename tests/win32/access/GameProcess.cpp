/*
 * Starts the program, finds its windows from outside by process id and class name, and drives them
 * with simulated keys and a posted close message. The constructor must have found the main window
 * before a level can be chosen. Keys go to whichever window is in the foreground, so the methods
 * that type wait for theirs first. Those waits run through PumpUntil, which keeps dispatching this
 * thread's messages.
 */
#include "GameProcess.h"

#include <vector>

#include "WideText.h"

namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64];
  const int length = GetClassNameW(window, name, 64);
  return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

// The callback captures nothing, so the process id and the list travel to it through the LPARAM.
// Hidden windows are left out.
std::vector<HWND> TopWindowsOf(DWORD process) {
  std::pair<DWORD, std::vector<HWND>> search{process, {}};
  EnumWindows(
      [](HWND window, LPARAM found) -> BOOL {
        auto& [id, windows] = *reinterpret_cast<std::pair<DWORD, std::vector<HWND>>*>(found);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == id && IsWindowVisible(window)) windows.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.second;
}

// Another process's window answers WM_GETTEXT through the system.
std::string TextOf(HWND window) {
  wchar_t text[512];
  DWORD_PTR length = 0;
  const LRESULT sent =
      SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &length);
  // Zero means the send failed or timed out, so neither the buffer nor the length is used.
  if (sent == 0) return {};
  return Narrow(std::wstring(text, length));
}

}  // namespace

bool PumpUntil(const std::function<bool()>& condition, DWORD limit) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    // The unsigned difference survives the tick count's wrap: from 0xFFFFFFF0 to 0x10 it gives 32
    // ms.
    if (GetTickCount() - start > limit) return false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    // Waits at most 5 ms, since the condition may come true without any message arriving here.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return true;
}

void TypeKeys(std::initializer_list<WORD> keys) {
  for (const WORD key : keys) {
    INPUT inputs[2]{};
    for (INPUT& input : inputs) {
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = key;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof inputs[0]);
    Sleep(50);
  }
}

TGameProcess::TGameProcess(const std::wstring& program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // The quotes keep a path with spaces as one argument; CreateProcessW needs this buffer writable.
  std::wstring line = L"\"" + program + L"\"";
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &Process))
    return;
  PumpUntil([this] {
    // A window with an owner is passed over even if its class matches.
    for (const HWND window : TopWindowsOf(Process.dwProcessId))
      if (ClassOf(window) == L"QuorvaleForm" && GetWindow(window, GW_OWNER) == nullptr) Main = window;
    return Main != nullptr && GetForegroundWindow() == Main;
  }, 30000);
  if (Main != nullptr) Picture = FindWindowExW(Main, nullptr, L"QuorvaleImage", nullptr);
}

TGameProcess::~TGameProcess() {
  if (Process.hProcess == nullptr) return;
  if (WaitForSingleObject(Process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(Process.hProcess, 1);
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
}

DWORD TGameProcess::Close() {
  DWORD status = STILL_ACTIVE;
  if (Main != nullptr) PostMessageW(Main, WM_CLOSE, 0, 0);
  // On a timeout, or with no process started, the status stays STILL_ACTIVE.
  if (Process.hProcess != nullptr && WaitForSingleObject(Process.hProcess, 10000) == WAIT_OBJECT_0)
    GetExitCodeProcess(Process.hProcess, &status);
  return status;
}

HWND TGameProcess::OpenBox() const {
  // The system gives its dialogs, message boxes among them, the class #32770.
  for (const HWND window : TopWindowsOf(Process.dwProcessId))
    if (ClassOf(window) == L"#32770") return window;
  return nullptr;
}

std::string TGameProcess::BoxText(HWND box) {
  std::string text;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if (ClassOf(child) != L"Button") text += TextOf(child);
  return text;
}

bool TGameProcess::CloseWithEnter(HWND box) {
  if (!PumpUntil([box] { return GetForegroundWindow() == box; })) return false;
  TypeKeys({VK_RETURN});
  // A box merely hidden counts as closed too.
  return PumpUntil([box] { return !IsWindow(box) || !IsWindowVisible(box); });
}

void TGameProcess::ChooseLevel(int index) const {
  PumpUntil([this] { return GetForegroundWindow() == Main; });
  TypeKeys({VK_F10, VK_DOWN});
  // Index 0 adds no Down to the one that opened the menu; index 2 adds two.
  for (int i = 0; i < index; ++i) TypeKeys({VK_DOWN});
  TypeKeys({VK_RETURN});
}
