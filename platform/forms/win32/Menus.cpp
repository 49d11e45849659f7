#include "Menus.h"

#include "MenuNode.h"
#include "Win32Native.h"

struct TMenuItem::TImpl {
  explicit TImpl(TMenuItem& item) : Node(item) {}

  TMenuNode Node;
};

struct TMainMenu::TImpl {
  TMenuNode Bar;
};

TMenuItem::TMenuItem(const std::string& caption) : Impl(std::make_unique<TImpl>(*this)) {
  Impl->Node.SetCaption(caption);
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::Add(TMenuItem& item) { Impl->Node.Add(item.Impl->Node); }

void TMenuItem::SetCaption(const std::string& caption) { Impl->Node.SetCaption(caption); }

std::string TMenuItem::Caption() const { return Impl->Node.Caption(); }

void TMenuItem::SetChecked(bool checked) { Impl->Node.SetChecked(checked); }

bool TMenuItem::Checked() const { return Impl->Node.Checked(); }

void TMenuItem::SetVisible(bool visible) { Impl->Node.SetVisible(visible); }

bool TMenuItem::Visible() const { return Impl->Node.Visible(); }

TMainMenu::TMainMenu() : Impl(std::make_unique<TImpl>()) {}

TMainMenu::~TMainMenu() = default;

void TMainMenu::Add(TMenuItem& item) { Impl->Bar.Add(TNative::Node(item)); }

TMenuNode& TNative::Node(TMenuItem& item) { return item.Impl->Node; }

TMenuNode& TNative::Node(TMainMenu& menu) { return menu.Impl->Bar; }

HMENU TNative::Bar(const TMainMenu& menu) { return menu.Impl->Bar.Menu(); }

HMENU TNative::ParentMenu(const TMenuItem& item) { return item.Impl->Node.ParentMenu(); }

UINT TNative::Command(const TMenuItem& item) { return item.Impl->Node.Command(); }

HMENU TNative::Submenu(const TMenuItem& item) { return item.Impl->Node.Menu(); }

const TMenuItem* TNative::ParentItem(const TMenuItem& item) { return item.Impl->Node.ParentItem(); }

HWND TNative::MenuWindow(const TMenuItem& item) { return item.Impl->Node.Window(); }
