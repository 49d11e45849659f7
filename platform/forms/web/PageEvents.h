#pragma once

#include <cstdint>
#include <functional>

// The program's side of the page's event queue: who listens to which element, the modal boxes
// that hold back input to the page beneath them, and the repaints that wait for the next pause.
namespace PageEvents {

// GridKey carries a key's number as quorvale_grids_key gave it in Button, the modifiers held in
// Shift and the key's repeat in X; GridPress and GridFocus a cell, its grid in Button, column in
// X, row in Y, and GridFocus what the focus that the cell took means in Shift (TGridFocus).
enum TKind : std::int32_t {
  MouseDown = 1,
  MouseMove,
  Choose,
  Press,
  Cancel,
  Activate,
  CloseBox,
  GridKey,
  GridPress,
  GridFocus,
};

// An or-ing: the cursor goes to the cell, which a screen reader has put the focus on; the
// keyboard brought the focus, so the cursor shows.
enum TGridFocus : std::int32_t { FocusTakesCursor = 1, FocusByKeyboard = 2 };

// As the page writes it.
struct TEvent {
  std::int32_t Kind = 0;
  std::int32_t Target = 0;
  // The frame of the form the target lies in.
  std::int32_t Form = 0;
  std::int32_t Button = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Shift = 0;
};

using THandler = std::function<void(const TEvent& event)>;

void Listen(std::int32_t element, THandler handler);
void Forget(std::int32_t element);

// Runs the handlers of every event queued so far, then the pending repaints.
void DispatchPending();
// The same, once at least one event has come.
void WaitAndDispatch();

// The paint runs before the program next waits for the user, once however often it was asked.
void RepaintLater(std::int32_t element, std::function<void()> paint);
void CancelRepaint(std::int32_t element);

// While a modal box is up, events for other frames are dropped, as the window system drops
// input to the windows behind it; the page makes them inert too, and this also covers events
// that were already queued when the box came up.
void BeginModal(std::int32_t frame);
void EndModal(std::int32_t frame);

// Told of every modal box once it is up and before its caller waits on it.
void SetModalShownHook(std::function<void(std::int32_t frame)> hook);
void ModalShown(std::int32_t frame);

}  // namespace PageEvents
