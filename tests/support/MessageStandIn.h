#pragma once

#include <utility>

#include "Dialogs.h"

// Puts a handler in place of the message box for as long as it lives, and brings the real box
// back when it goes, also when a failed assertion ends the test early.
class TMessageStandIn {
public:
  explicit TMessageStandIn(TMessageHandler handler) { SetMessageHandler(std::move(handler)); }
  ~TMessageStandIn() { SetMessageHandler({}); }
  TMessageStandIn(const TMessageStandIn&) = delete;
  TMessageStandIn& operator=(const TMessageStandIn&) = delete;
};
