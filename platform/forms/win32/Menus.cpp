#include "Menus.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Mnemonic.h"
#include "Win32Native.h"

namespace {

// Command ids start above those of the dialog keys (IDOK, IDCANCEL and the rest).
UINT NextCommand = 1000;

std::map<UINT, TMenuItem*>& Commands() {
  static std::map<UINT, TMenuItem*> commands;
  return commands;
}

void Empty(HMENU menu) {
  while (GetMenuItemCount(menu) > 0) RemoveMenu(menu, 0, MF_BYPOSITION);
}

void Remove(std::vector<TMenuItem*>& items, TMenuItem* item) {
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

}  // namespace

// A Win32 menu has no hidden entries, so a menu is made again from its visible items whenever
// one of them changes. A submenu exists once the item has items of its own.
struct TMenuItem::TImpl {
  std::string Caption;
  bool Checked = false;
  bool Visible = true;
  UINT Command = NextCommand++;
  HMENU Submenu = nullptr;
  std::vector<TMenuItem*> Items;
  TMenuItem* ParentItem = nullptr;
  TMainMenu* ParentBar = nullptr;

  // Shows the change in the menu that holds the item, and in the window's bar.
  void Refresh();
};

struct TMainMenu::TImpl {
  HMENU Bar = CreateMenu();
  std::vector<TMenuItem*> Items;
  HWND Window = nullptr;

  // A hidden window's bar is measured again when it is next drawn: redrawing it at once would
  // measure every caption for nothing, once per item as a closing window's items go.
  void Refresh() {
    TNative::FillMenu(Bar, Items);
    if (Window != nullptr && IsWindowVisible(Window)) DrawMenuBar(Window);
  }
};

void TMenuItem::TImpl::Refresh() {
  const TImpl* item = this;
  if (ParentItem != nullptr) {
    TNative::FillMenu(ParentItem->Impl->Submenu, ParentItem->Impl->Items);
    item = ParentItem->Impl.get();
  }
  while (item->ParentItem != nullptr) item = item->ParentItem->Impl.get();
  if (item->ParentBar != nullptr) TNative::AttachBar(*item->ParentBar, TNative::Window(*item->ParentBar));
}

TMenuItem::TMenuItem(const std::string& caption) : Impl(std::make_unique<TImpl>()) {
  Impl->Caption = caption;
  Commands()[Impl->Command] = this;
}

// Leaves the menus that hold the item and the items it holds before its own menu goes, so
// that destroying it destroys no other item's submenu.
TMenuItem::~TMenuItem() {
  Commands().erase(Impl->Command);
  for (TMenuItem* item : Impl->Items) item->Impl->ParentItem = nullptr;
  if (Impl->ParentItem != nullptr) {
    Remove(Impl->ParentItem->Impl->Items, this);
    Impl->Refresh();
  } else if (Impl->ParentBar != nullptr) {
    TNative::DetachItem(*Impl->ParentBar, *this);
  }
  if (Impl->Submenu != nullptr) {
    Empty(Impl->Submenu);
    DestroyMenu(Impl->Submenu);
  }
}

void TMenuItem::Add(TMenuItem& item) {
  if (Impl->Submenu == nullptr) Impl->Submenu = CreatePopupMenu();
  Impl->Items.push_back(&item);
  item.Impl->ParentItem = this;
  TNative::FillMenu(Impl->Submenu, Impl->Items);
  // Having items makes it a submenu in its own parent's menu.
  Impl->Refresh();
}

void TMenuItem::SetCaption(const std::string& caption) {
  Impl->Caption = caption;
  Impl->Refresh();
}

std::string TMenuItem::Caption() const { return Impl->Caption; }

void TMenuItem::SetChecked(bool checked) {
  Impl->Checked = checked;
  Impl->Refresh();
}

bool TMenuItem::Checked() const { return Impl->Checked; }

void TMenuItem::SetVisible(bool visible) {
  Impl->Visible = visible;
  Impl->Refresh();
}

bool TMenuItem::Visible() const { return Impl->Visible; }

TMainMenu::TMainMenu() : Impl(std::make_unique<TImpl>()) {}

// A window destroys the menu it shows, so the bar leaves its window first.
TMainMenu::~TMainMenu() {
  if (Impl->Window != nullptr && GetMenu(Impl->Window) == Impl->Bar) SetMenu(Impl->Window, nullptr);
  for (TMenuItem* item : Impl->Items) TNative::DetachItem(*this, *item);
  Empty(Impl->Bar);
  DestroyMenu(Impl->Bar);
}

void TMainMenu::Add(TMenuItem& item) {
  Impl->Items.push_back(&item);
  TNative::AdoptItem(*this, item);
  Impl->Refresh();
}

HMENU TNative::Bar(const TMainMenu& menu) { return menu.Impl->Bar; }

HWND TNative::Window(const TMainMenu& menu) { return menu.Impl->Window; }

void TNative::AttachBar(TMainMenu& menu, HWND window) {
  menu.Impl->Window = window;
  menu.Impl->Refresh();
}

void TNative::AdoptItem(TMainMenu& menu, TMenuItem& item) { item.Impl->ParentBar = &menu; }

void TNative::DetachItem(TMainMenu& menu, TMenuItem& item) {
  if (item.Impl->ParentBar != &menu) return;
  item.Impl->ParentBar = nullptr;
  Remove(menu.Impl->Items, &item);
  menu.Impl->Refresh();
}

void TNative::FillMenu(HMENU menu, const std::vector<TMenuItem*>& items) {
  Empty(menu);
  for (const TMenuItem* item : items) {
    const TMenuItem::TImpl& entry = *item->Impl;
    if (!entry.Visible) continue;
    if (entry.Caption == "-") {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const std::wstring text = WithoutMnemonic(entry.Caption);
    if (entry.Submenu != nullptr)
      AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(entry.Submenu), text.c_str());
    else
      AppendMenuW(menu, MF_STRING | (entry.Checked ? MF_CHECKED : MF_UNCHECKED), entry.Command, text.c_str());
  }
}

HMENU TNative::ParentMenu(const TMenuItem& item) {
  const TMenuItem::TImpl& entry = *item.Impl;
  if (!entry.Visible) return nullptr;
  if (entry.ParentItem != nullptr) return entry.ParentItem->Impl->Submenu;
  if (entry.ParentBar != nullptr) return entry.ParentBar->Impl->Bar;
  return nullptr;
}

UINT TNative::Command(const TMenuItem& item) { return item.Impl->Command; }

HMENU TNative::Submenu(const TMenuItem& item) { return item.Impl->Submenu; }

const TMenuItem* TNative::ParentItem(const TMenuItem& item) { return item.Impl->ParentItem; }

HWND TNative::MenuWindow(const TMenuItem& item) {
  const TMenuItem* top = &item;
  while (top->Impl->ParentItem != nullptr) top = top->Impl->ParentItem;
  return top->Impl->ParentBar != nullptr ? top->Impl->ParentBar->Impl->Window : nullptr;
}

bool TNative::RunCommand(UINT command) {
  const auto found = Commands().find(command);
  if (found == Commands().end()) return false;
  TMenuItem& item = *found->second;
  if (item.OnClick) item.OnClick(&item);
  return true;
}
