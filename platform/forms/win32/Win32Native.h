#pragma once

#include "WinApi.h"

class TButton;
class TForm;
class TFormWindow;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;
class TMenuNode;

// The Win32 objects behind the platform's classes: for this front end's own files, and for the
// tests that drive it.
struct TNative {
  static TFormWindow& Window(const TForm& form);
  static HWND Handle(const TForm& form);
  static HWND Handle(const TImage& image);
  static HWND Handle(const TLabel& label);
  static HWND Handle(const TButton& button);
  // The menu tree's nodes behind a bar and an item.
  static TMenuNode& Node(TMainMenu& menu);
  static TMenuNode& Node(TMenuItem& item);
  static HMENU Bar(const TMainMenu& menu);
  // The menu that shows the item, null while it is hidden or has no parent; the command its
  // choosing sends; the menu of its own items, null until it has some; the item it is in.
  static HMENU ParentMenu(const TMenuItem& item);
  static UINT Command(const TMenuItem& item);
  static HMENU Submenu(const TMenuItem& item);
  static const TMenuItem* ParentItem(const TMenuItem& item);
  // The window whose menu bar holds the item, or null.
  static HWND MenuWindow(const TMenuItem& item);

  // The form shown modally innermost, null when none is.
  static HWND ModalForm();
};
