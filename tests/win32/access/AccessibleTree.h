#pragma once

#include <string>
#include <vector>

#include "WinApi.h"

#include <oleacc.h>

// An object of another process's accessibility tree, or one of its simple children, read as a
// screen reader reads it.
class TAccessible {
public:
  TAccessible() = default;
  TAccessible(IAccessible* object, LONG child);
  TAccessible(const TAccessible& other);
  TAccessible& operator=(TAccessible other);
  ~TAccessible();

  // The client object of the window, or the object of the event; an empty one if it has none.
  static TAccessible OfWindow(HWND window, LONG objectId);
  static TAccessible OfEvent(HWND window, LONG objectId, LONG child);

  explicit operator bool() const { return Object != nullptr; }
  LONG ChildId() const { return Child; }

  std::string Name() const;
  std::string DefaultAction() const;
  LONG Role() const;
  LONG State() const;
  RECT Location() const;
  std::vector<TAccessible> Children() const;
  HRESULT DoDefaultAction() const;
  HRESULT Select(LONG flags) const;
  // This object asked about its child of that id, rather than the object the child may be.
  TAccessible ChildById(LONG id) const;
  // What lies at the screen point, and where navigation leads.
  TAccessible HitTest(POINT point) const;
  TAccessible Navigate(LONG direction) const;
  TAccessible Focus() const;

private:
  TAccessible FromVariant(VARIANT& variant) const;
  VARIANT Self() const;

  IAccessible* Object = nullptr;
  LONG Child = CHILDID_SELF;
};
