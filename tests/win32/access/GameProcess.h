#pragma once

#include <functional>
#include <string>

#include "WinApi.h"

// The game's program, started as a process of its own, and what a player does to its windows
// from outside: keys on the keyboard, and its message boxes read and closed with Enter.
class TGameProcess {
public:
  explicit TGameProcess(const std::wstring& program);
  // Ends the program if Close has not.
  ~TGameProcess();
  TGameProcess(const TGameProcess&) = delete;
  TGameProcess& operator=(const TGameProcess&) = delete;

  DWORD Id() const { return Process.dwProcessId; }
  HWND MainWindow() const { return Main; }
  HWND Boards() const { return Picture; }
  // Closes the main window, as its close box does, and gives the program's exit status once it
  // has ended, or STILL_ACTIVE if it did not end in time.
  DWORD Close();

  // The message box that is up, or null.
  HWND OpenBox() const;
  // Every text the box shows but its button's.
  static std::string BoxText(HWND box);
  // Once the box is the active window, Enter closes it.
  static bool CloseWithEnter(HWND box);

  // Chooses the level from the «Игра» menu by the keyboard: F10, then the arrows and Enter.
  void ChooseLevel(int index) const;

private:
  PROCESS_INFORMATION Process{};
  HWND Main = nullptr;
  HWND Picture = nullptr;
};

// The keys down and up, on the keyboard, into whichever window is active.
void TypeKeys(std::initializer_list<WORD> keys);

// Runs the thread's messages (those of the event hook among them) until the condition holds;
// false if it did not within the limit.
bool PumpUntil(const std::function<bool()>& condition, DWORD limit = 10000);
