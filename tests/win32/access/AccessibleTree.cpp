/*
 * Wraps Microsoft Active Accessibility objects so that tests can read and operate a window's
 * accessible tree. A TAccessible pairs an IAccessible pointer with a child id: CHILDID_SELF for
 * the object itself, another id for a simple element that its parent answers for. Each instance
 * owns one COM reference, and a null pointer makes an empty value whose queries return empty
 * results. Objects found by hit test, navigation, focus or listing all pass through FromVariant.
 */
#include "AccessibleTree.h"

#include <utility>

#include "WideText.h"

namespace {

// Takes over the string: it is freed here and the caller must not use it again. The length comes
// from SysStringLen, so a null character inside the text does not cut it short. Null is accepted
// because a getter can succeed with S_FALSE and give no string.
std::string Take(BSTR text) {
  if (text == nullptr) return {};
  std::string narrow = Narrow(std::wstring(text, SysStringLen(text)));
  SysFreeString(text);
  return narrow;
}

}  // namespace

// Adopts the caller's reference without AddRef. Whoever passes a pointer it does not own must call
// AddRef first, as ChildById does.
TAccessible::TAccessible(IAccessible* object, LONG child) : Object(object), Child(child) {}

TAccessible::TAccessible(const TAccessible& other) : Object(other.Object), Child(other.Child) {
  if (Object != nullptr) Object->AddRef();
}

// The parameter is already a copy with its own reference. After the swap it holds the old object
// and releases it on return, which also makes self-assignment work.
TAccessible& TAccessible::operator=(TAccessible other) {
  std::swap(Object, other.Object);
  std::swap(Child, other.Child);
  return *this;
}

TAccessible::~TAccessible() {
  if (Object != nullptr) Object->Release();
}

TAccessible TAccessible::OfWindow(HWND window, LONG objectId) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(objectId), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object))))
    return {};
  return {object, CHILDID_SELF};
}

TAccessible TAccessible::OfEvent(HWND window, LONG objectId, LONG child) {
  IAccessible* object = nullptr;
  VARIANT found{};
  const HRESULT got =
      AccessibleObjectFromEvent(window, static_cast<DWORD>(objectId), static_cast<DWORD>(child), &object, &found);
  if (FAILED(got)) return {};
  // When the event names a simple element its id arrives as VT_I4; otherwise the object itself is
  // meant.
  return {object, found.vt == VT_I4 ? found.lVal : CHILDID_SELF};
}

VARIANT TAccessible::Self() const {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = Child;
  return self;
}

std::string TAccessible::Name() const {
  BSTR name = nullptr;
  return Object != nullptr && SUCCEEDED(Object->get_accName(Self(), &name)) ? Take(name) : std::string();
}

std::string TAccessible::DefaultAction() const {
  BSTR action = nullptr;
  return Object != nullptr && SUCCEEDED(Object->get_accDefaultAction(Self(), &action)) ? Take(action) : std::string();
}

LONG TAccessible::Role() const {
  VARIANT role{};
  // A role may also be given as a string; that, like a failed call, yields 0.
  return Object != nullptr && SUCCEEDED(Object->get_accRole(Self(), &role)) && role.vt == VT_I4 ? role.lVal : 0;
}

LONG TAccessible::State() const {
  VARIANT state{};
  return Object != nullptr && SUCCEEDED(Object->get_accState(Self(), &state)) && state.vt == VT_I4 ? state.lVal : 0;
}

RECT TAccessible::Location() const {
  LONG left = 0, top = 0, width = 0, height = 0;
  if (Object == nullptr || FAILED(Object->accLocation(&left, &top, &width, &height, Self()))) return {};
  // accLocation gives a width and a height, while RECT holds edges: left 10 and width 30 give
  // right 40.
  return {left, top, left + width, top + height};
}

// The objects the children are, and the simple ones as this object's ids.
std::vector<TAccessible> TAccessible::Children() const {
  LONG count = 0;
  // A simple element has no children of its own. Without the check on Child, it would list its
  // parent's children.
  if (Object == nullptr || Child != CHILDID_SELF || FAILED(Object->get_accChildCount(&count)) || count <= 0) return {};
  std::vector<VARIANT> variants(static_cast<std::size_t>(count));
  LONG got = 0;
  if (FAILED(AccessibleChildren(Object, 0, count, variants.data(), &got))) return {};
  std::vector<TAccessible> children;
  // Only the first got entries were filled, which may be fewer than count. FromVariant takes each
  // one's reference, so the variants need no clearing afterwards.
  for (LONG i = 0; i < got; ++i) children.push_back(FromVariant(variants[static_cast<std::size_t>(i)]));
  return children;
}

HRESULT TAccessible::DoDefaultAction() const {
  return Object != nullptr ? Object->accDoDefaultAction(Self()) : E_POINTER;
}

HRESULT TAccessible::Select(LONG flags) const { return Object != nullptr ? Object->accSelect(flags, Self()) : E_POINTER; }

TAccessible TAccessible::ChildById(LONG id) const {
  if (Object == nullptr) return {};
  // The result shares this object and will release it in its destructor, so it needs a reference
  // of its own. The id is not checked here.
  Object->AddRef();
  return {Object, id};
}

TAccessible TAccessible::HitTest(POINT point) const {
  VARIANT found{};
  // Compared with S_OK and not tested with SUCCEEDED, because S_FALSE is a success code that means
  // there is nothing at the point.
  if (Object == nullptr || Object->accHitTest(point.x, point.y, &found) != S_OK) return {};
  return FromVariant(found);
}

TAccessible TAccessible::Navigate(LONG direction) const {
  VARIANT found{};
  if (Object == nullptr || Object->accNavigate(direction, Self(), &found) != S_OK) return {};
  return FromVariant(found);
}

TAccessible TAccessible::Focus() const {
  VARIANT found{};
  if (Object == nullptr || Object->get_accFocus(&found) != S_OK) return {};
  return FromVariant(found);
}

// Takes the variant's reference.
TAccessible TAccessible::FromVariant(VARIANT& variant) const {
  // A number is an id within this object, so the result keeps the same pointer; CHILDID_SELF gives
  // this object again. Object must not be null here, which the callers check first.
  if (variant.vt == VT_I4) {
    Object->AddRef();
    return {Object, variant.lVal};
  }
  if (variant.vt != VT_DISPATCH || variant.pdispVal == nullptr) {
    VariantClear(&variant);
    return {};
  }
  IAccessible* object = nullptr;
  variant.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object));
  // QueryInterface added a reference of its own, so the variant's can go. If the query failed,
  // object is still null and the result is empty.
  VariantClear(&variant);
  return {object, CHILDID_SELF};
}
