#include "Menus.h"

#include <QAction>
#include <QMenu>

#include "MainMenuImpl.h"
#include "Mnemonic.h"
#include "QtNative.h"

struct TMenuItem::TImpl {
  std::string Caption;
  bool Checked = false;
  // Declared before the action, so that the action, which refers to it, goes first.
  std::unique_ptr<QMenu> Submenu;
  std::unique_ptr<QAction> Action = std::make_unique<QAction>();
};

TMenuItem::TMenuItem(const std::string& caption) : Impl(std::make_unique<TImpl>()) {
  SetCaption(caption);
  QObject::connect(Impl->Action.get(), &QAction::triggered, Impl->Action.get(), [this] {
    // Qt flips the mark of a checkable action on the way here; only SetChecked may change it.
    Impl->Action->setChecked(Impl->Checked);
    if (OnClick) OnClick(this);
  });
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::Add(TMenuItem& item) {
  if (!Impl->Submenu) {
    Impl->Submenu = std::make_unique<QMenu>();
    Impl->Action->setMenu(Impl->Submenu.get());
  }
  Impl->Submenu->addAction(&TNative::Action(item));
}

void TMenuItem::SetCaption(const std::string& caption) {
  Impl->Caption = caption;
  const bool separator = caption == "-";
  Impl->Action->setSeparator(separator);
  // A separator with a text is drawn as a heading bearing it.
  Impl->Action->setText(separator ? QString() : WithoutMnemonic(caption));
}

std::string TMenuItem::Caption() const { return Impl->Caption; }

void TMenuItem::SetChecked(bool checked) {
  Impl->Checked = checked;
  // Only a checked item is checkable, so that the others show no empty check box.
  Impl->Action->setCheckable(checked);
  Impl->Action->setChecked(checked);
}

bool TMenuItem::Checked() const { return Impl->Checked; }

void TMenuItem::SetVisible(bool visible) { Impl->Action->setVisible(visible); }

bool TMenuItem::Visible() const { return Impl->Action->isVisible(); }

QAction& TNative::Action(const TMenuItem& item) { return *item.Impl->Action; }

TMainMenu::TMainMenu() : Impl(std::make_unique<TImpl>()) { Impl->Bar = new QMenuBar; }

TMainMenu::~TMainMenu() { delete Impl->Bar; }

void TMainMenu::Add(TMenuItem& item) {
  QAction* action = &TNative::Action(item);
  Impl->Items.push_back(action);
  QObject::connect(action, &QAction::visibleChanged, &Impl->Watch, [impl = Impl.get()] { impl->ShowVisibleItems(); });
  Impl->ShowVisibleItems();
}

void TMainMenu::TImpl::ShowVisibleItems() {
  QList<QAction*> visible;
  for (QAction* action : Items)
    if (action->isVisible()) visible.append(action);
  if (visible == Bar->actions()) return;
  for (QAction* action : Bar->actions()) Bar->removeAction(action);
  Bar->addActions(visible);
}

QMenuBar& TNative::Bar(const TMainMenu& menu) { return *menu.Impl->Bar; }
