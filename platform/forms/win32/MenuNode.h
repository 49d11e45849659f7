#pragma once

#include <string>
#include <vector>

#include "WinApi.h"

class TMenuItem;

// A menu bar or one of its items, as this front end keeps them. A Win32 menu has no hidden
// entries, so a menu is made again from its visible items whenever one of them changes. An
// item has a menu of its own, a submenu, once it holds items; a bar has one from the start.
class TMenuNode {
public:
  // A bar.
  TMenuNode();
  // The node of the item, which choosing it from its menu runs.
  explicit TMenuNode(TMenuItem& item);
  // Leaves the node that holds it and lets go of those it holds before its menu goes, so that
  // destroying it destroys no other node's menu, and the nodes it held live on in none.
  ~TMenuNode();
  TMenuNode(const TMenuNode&) = delete;
  TMenuNode& operator=(const TMenuNode&) = delete;

  // @pre child outlives this node, or is destroyed first
  void Add(TMenuNode& child);

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return CaptionText; }
  void SetChecked(bool checked);
  bool Checked() const { return IsChecked; }
  void SetVisible(bool visible);
  bool Visible() const { return IsVisible; }

  // A bar: shown in the window's menu bar from now on, or in none for a null window.
  void ShowIn(HWND window);

  // The menu of its items: a bar's, or an item's submenu, null until it has items.
  HMENU Menu() const { return OwnMenu; }
  // The menu that shows the node, null while it is hidden or has no parent.
  HMENU ParentMenu() const;
  // The command that choosing the item sends its window.
  UINT Command() const { return CommandId; }
  // The item the node is in, null for an item of a bar.
  const TMenuItem* ParentItem() const;
  // The window whose menu bar holds the node, or null.
  HWND Window() const;

  // Runs the item chosen as the command id of a menu; false for an id no item has.
  static bool Run(UINT command);

private:
  void Fill();
  // Shows a change of the node in the menu that holds it, and in the window's bar.
  void Refresh();
  const TMenuNode& Root() const;

  TMenuItem* Item = nullptr;
  std::string CaptionText;
  bool IsChecked = false;
  bool IsVisible = true;
  UINT CommandId = 0;
  HMENU OwnMenu = nullptr;
  std::vector<TMenuNode*> Items;
  TMenuNode* Parent = nullptr;
  // A bar's window.
  HWND ShownIn = nullptr;
};
