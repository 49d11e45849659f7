#include "MenuNode.h"

#include <algorithm>
#include <map>

#include "Menus.h"
#include "Mnemonic.h"

namespace {

// Command ids start above those of the dialog keys (IDOK, IDCANCEL and the rest).
UINT NextCommand = 1000;

std::map<UINT, TMenuNode*>& Commands() {
  static std::map<UINT, TMenuNode*> commands;
  return commands;
}

void Empty(HMENU menu) {
  while (GetMenuItemCount(menu) > 0) RemoveMenu(menu, 0, MF_BYPOSITION);
}

}  // namespace

TMenuNode::TMenuNode() : OwnMenu(CreateMenu()) {}

TMenuNode::TMenuNode(TMenuItem& item) : Item(&item), CommandId(NextCommand++) { Commands()[CommandId] = this; }

TMenuNode::~TMenuNode() {
  if (Item != nullptr) Commands().erase(CommandId);
  for (TMenuNode* child : Items) child->Parent = nullptr;
  if (Parent != nullptr) {
    Parent->Items.erase(std::remove(Parent->Items.begin(), Parent->Items.end(), this), Parent->Items.end());
    Refresh();
  }
  // A window destroys the menu it shows, so the bar leaves its window first.
  if (ShownIn != nullptr && GetMenu(ShownIn) == OwnMenu) SetMenu(ShownIn, nullptr);
  if (OwnMenu != nullptr) {
    Empty(OwnMenu);
    DestroyMenu(OwnMenu);
  }
}

void TMenuNode::Add(TMenuNode& child) {
  if (OwnMenu == nullptr) OwnMenu = CreatePopupMenu();
  Items.push_back(&child);
  child.Parent = this;
  Fill();
  // Having items makes an item a submenu in its own parent's menu.
  Refresh();
}

void TMenuNode::SetCaption(const std::string& caption) {
  CaptionText = caption;
  Refresh();
}

void TMenuNode::SetChecked(bool checked) {
  IsChecked = checked;
  Refresh();
}

void TMenuNode::SetVisible(bool visible) {
  IsVisible = visible;
  Refresh();
}

void TMenuNode::ShowIn(HWND window) {
  ShownIn = window;
  Fill();
  Refresh();
}

HMENU TMenuNode::ParentMenu() const { return IsVisible && Parent != nullptr ? Parent->OwnMenu : nullptr; }

const TMenuItem* TMenuNode::ParentItem() const { return Parent != nullptr ? Parent->Item : nullptr; }

HWND TMenuNode::Window() const { return Root().ShownIn; }

bool TMenuNode::Run(UINT command) {
  const auto found = Commands().find(command);
  if (found == Commands().end()) return false;
  TMenuItem& item = *found->second->Item;
  if (item.OnClick) item.OnClick(&item);
  return true;
}

// Makes the node's menu again from the visible ones of its items, in order.
void TMenuNode::Fill() {
  Empty(OwnMenu);
  for (const TMenuNode* item : Items) {
    if (!item->IsVisible) continue;
    if (item->CaptionText == "-") {
      AppendMenuW(OwnMenu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const std::wstring text = WithoutMnemonic(item->CaptionText);
    if (item->OwnMenu != nullptr)
      AppendMenuW(OwnMenu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(item->OwnMenu), text.c_str());
    else
      AppendMenuW(OwnMenu, MF_STRING | (item->IsChecked ? MF_CHECKED : MF_UNCHECKED), item->CommandId, text.c_str());
  }
}

// A hidden window's bar is measured again when it is next drawn: redrawing it at once would
// measure every caption for nothing, once per item as a closing window's items go.
void TMenuNode::Refresh() {
  if (Parent != nullptr) Parent->Fill();
  const HWND window = Window();
  if (window != nullptr && IsWindowVisible(window)) DrawMenuBar(window);
}

const TMenuNode& TMenuNode::Root() const {
  const TMenuNode* node = this;
  while (node->Parent != nullptr) node = node->Parent;
  return *node;
}
