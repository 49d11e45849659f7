#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Events.h"
#include "Form.h"
#include "GridKeys.h"
#include "Image.h"
#include "Menus.h"
#include "StdCtrls.h"

// What the window tests do to the game's windows, as a player does it: written once against
// this interface, which each front end implements with its own input events and reads back from
// its own native controls. Coordinates are the surface's logical pixels.
// A point of a drawing surface, in its logical pixels.
struct TSurfacePoint {
  constexpr TSurfacePoint() = default;
  constexpr TSurfacePoint(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

  std::int32_t X = 0;
  std::int32_t Y = 0;
};

namespace Driver {

// Shows the form and waits until the window system has made it the active window.
bool ShowAndActivate(TForm& form);

// Makes another window active, then the form again, as switching programs does.
bool ActivateAnotherWindowAndBack(TForm& form);

// Lets the event loop run what is pending: repaints, timers, queued input.
void ProcessEvents();

// A press and release of the button at (x, y) of the control, through the window system's
// path, so that a modal box keeps it from a window behind it.
void Press(TImage& image, std::int32_t x, std::int32_t y, TMouseButton button = mbLeft);

// Two clicks in quick succession, which the window system reports as a double click.
void DoubleClick(TImage& image, std::int32_t x, std::int32_t y, TMouseButton button = mbLeft);

// The pointer moves to (x, y) with no button held.
void Move(TImage& image, std::int32_t x, std::int32_t y);

// A click of the button with the mouse.
void Click(TButton& button);

// Chooses the item from its menu, as the user does.
void Choose(TMenuItem& item);

// Whether the native menu shows the item with a check mark, and shows it at all.
bool CheckMarkShown(const TMenuItem& item);
bool ShownInMenu(const TMenuItem& item);

// The pointer the control shows.
TCursor CursorShown(const TImage& image);

// What the control shows on screen, each logical pixel read by its top-left device pixel.
struct TShownPicture {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<TColor> Pixels;  // rows top-down

  TColor Pixel(std::int32_t x, std::int32_t y) const {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
  }
};
TShownPicture ShownPicture(TImage& image);

// Alt is the key pressed and released alone.
enum class TKey { Return, Escape, Space, Left, Right, Up, Down, Home, End, Tab, BackTab, F2, F10, Alt };

// The key typed into the form's keyboard focus, as the keyboard does, with the modifier keys held
// (an or-ing of GridKeys.h's km* flags); BackTab is Shift+Tab. Repeated, the key is held down
// until the keyboard has repeated it once, then let go.
void TypeKey(TForm& form, TKey key, TKeyModifiers held = 0, bool repeated = false);

// The keys typed one after another as a quick typist types them: those after a key that opens
// the menu bar go to the menus, where a window system's menu takes them in a loop of its own.
void TypeKeys(TForm& form, const std::vector<TKey>& keys);

// Whether the control holds its form's keyboard focus.
bool HasKeyboardFocus(const TImage& image);

// Waits until the control holds its form's keyboard focus, which a box gives back a moment after
// it has closed; false if it does not within the driver's time.
bool WaitForKeyboardFocus(const TImage& image);

// A modal box that is up: a message box or a form shown modally.
class TOpenBox {
public:
  virtual ~TOpenBox() = default;

  virtual std::string Caption() const = 0;
  // Every text the box shows: the message, the labels, the captions of its buttons.
  virtual std::vector<std::string> Texts() const = 0;
  virtual bool IsOpen() const = 0;
  // Waits until the window system has made the box the active window, which keys need.
  virtual bool WaitUntilActive() = 0;
  // The key, typed into the box's focus control as the keyboard does.
  virtual void PressKey(TKey key) = 0;
  // Clicks the box's "OK" button with the mouse.
  virtual void ClickOK() = 0;
  // Clicks the close box in the box's title bar.
  virtual void ClickCloseBox() = 0;
  // The top-left corner of the box's window on the screen, and moving it there.
  virtual std::pair<std::int32_t, std::int32_t> Position() const = 0;
  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
};

// Watches for the next modal box for as long as it lives.
class TBoxWatch {
public:
  virtual ~TBoxWatch() = default;
};

// Runs the action once on the next modal box as soon as it is up. A modal box runs its own
// event loop while the call that opened it waits; this is how a test gets a turn meanwhile.
[[nodiscard]] std::unique_ptr<TBoxWatch> WhenBoxOpens(std::function<void(TOpenBox& box)> action);

}  // namespace Driver
