#pragma once

#include <functional>

// The modal boxes up: the message boxes and the forms shown modally, each of which runs an event
// loop of its own while the call that opened it waits. While one is up, the windows behind it
// take no input.

bool ModalBoxUp();

// A box is up for as long as this lives. Made just before the box opens, it first runs what
// waits for a box to open (TBeforeModalBox).
class TModalBoxUp {
public:
  TModalBoxUp();
  ~TModalBoxUp();
  TModalBoxUp(const TModalBoxUp&) = delete;
  TModalBoxUp& operator=(const TModalBoxUp&) = delete;
};

// Runs the action just before every modal box opens, for as long as this lives.
class TBeforeModalBox {
public:
  explicit TBeforeModalBox(std::function<void()> action);
  ~TBeforeModalBox();
  TBeforeModalBox(const TBeforeModalBox&) = delete;
  TBeforeModalBox& operator=(const TBeforeModalBox&) = delete;

private:
  friend class TModalBoxUp;
  std::function<void()> Action;
};
