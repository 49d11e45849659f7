#pragma once

#include <memory>
#include <string>

#include "Events.h"
#include "Native.h"

// A menu command, or a submenu once it has items of its own. The caption "-" makes a separator.
// No item has a keyboard shortcut or mnemonic: an '&' in a caption is shown as it stands.
class TMenuItem : public TObject {
public:
  explicit TMenuItem(const std::string& caption);
  ~TMenuItem() override;

  // @pre item outlives this item's menu, or is destroyed first
  void Add(TMenuItem& item);

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // An item whose mark has been set, either way, is a check item to a screen reader.
  void SetChecked(bool checked);
  bool Checked() const;
  void SetVisible(bool visible);
  bool Visible() const;

  // Runs when the user chooses the item from its menu.
  TNotifyEvent OnClick;

private:
  friend struct TNative;
  struct TImpl;
  std::unique_ptr<TImpl> Impl;
};

// The menu bar of a form: its top-level items, left to right.
class TMainMenu : public TObject {
public:
  TMainMenu();
  ~TMainMenu() override;

  void Add(TMenuItem& item);

private:
  friend struct TNative;
  struct TImpl;
  std::unique_ptr<TImpl> Impl;
};
