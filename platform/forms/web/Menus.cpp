/*
 * Mirrors menu items and a menu bar in elements of the page, known here by their numbers and
 * removed with their objects. Captions, check marks and visibility are stored here as well as sent
 * out, so the getters answer without asking the page. A choice comes back as an event on the
 * item's number and runs its OnClick. Adding an item only links two elements by number, and the
 * caller keeps ownership of it.
 */
#include "Menus.h"

#include "Page.h"
#include "PageEvents.h"
#include "WebNative.h"

struct TMenuItem::TImpl {
  explicit TImpl(const std::string& caption) : Element(quorvale_menu_item_create(caption.c_str())) {}

  std::int32_t Element;
  std::string Caption;
  bool Checked = false;
  bool Visible = true;
};

TMenuItem::TMenuItem(const std::string& caption) : Impl(std::make_unique<TImpl>(caption)) {
  // The element was created with this caption already; the call is what fills the stored copy that
  // Caption returns.
  SetCaption(caption);
  PageEvents::Listen(Impl->Element, [this](const PageEvents::TEvent& event) {
    if (event.Kind == PageEvents::Choose && OnClick) OnClick(this);
  });
}

TMenuItem::~TMenuItem() {
  PageEvents::Forget(Impl->Element);
  quorvale_remove(Impl->Element);
}

void TMenuItem::Add(TMenuItem& item) { quorvale_menu_add(Impl->Element, TNative::Element(item)); }

void TMenuItem::SetCaption(const std::string& caption) {
  Impl->Caption = caption;
  quorvale_menu_item_set_caption(Impl->Element, caption.c_str());
}

std::string TMenuItem::Caption() const { return Impl->Caption; }

void TMenuItem::SetChecked(bool checked) {
  Impl->Checked = checked;
  quorvale_menu_item_set_checked(Impl->Element, checked ? 1 : 0);
}

bool TMenuItem::Checked() const { return Impl->Checked; }

void TMenuItem::SetVisible(bool visible) {
  Impl->Visible = visible;
  quorvale_set_shown(Impl->Element, visible ? 1 : 0);
}

bool TMenuItem::Visible() const { return Impl->Visible; }

std::int32_t TNative::Element(const TMenuItem& item) { return item.Impl->Element; }

struct TMainMenu::TImpl {
  std::int32_t Bar = quorvale_menu_bar_create();
};

TMainMenu::TMainMenu() : Impl(std::make_unique<TImpl>()) {}

TMainMenu::~TMainMenu() { quorvale_remove(Impl->Bar); }

void TMainMenu::Add(TMenuItem& item) { quorvale_menu_add(Impl->Bar, TNative::Element(item)); }

std::int32_t TNative::Bar(const TMainMenu& menu) { return menu.Impl->Bar; }
