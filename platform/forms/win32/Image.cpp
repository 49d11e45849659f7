#include "Image.h"

#include <optional>

#include "CellsAccessibility.h"
#include "ChildWindow.h"
#include "FormWindow.h"
#include "ImageGrids.h"
#include "InputModality.h"
#include "RescaledSurface.h"
#include "Scale.h"
#include "WideText.h"
#include "Win32Native.h"
#include "WindowClass.h"

namespace {

constexpr const wchar_t* ImageClass = L"QuorvaleImage";

// The icon that a picture names is shown at 64 × 64 logical pixels, the size of the
// application icon's largest picture that is drawn pixel for pixel.
constexpr std::int32_t PictureSize = 64;

TShiftState ShiftOf(WPARAM keys) {
  TShiftState shift = 0;
  if ((keys & MK_SHIFT) != 0) shift |= ssShift;
  if ((keys & MK_CONTROL) != 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if ((keys & MK_LBUTTON) != 0) shift |= ssLeft;
  if ((keys & MK_RBUTTON) != 0) shift |= ssRight;
  if ((keys & MK_MBUTTON) != 0) shift |= ssMiddle;
  return shift;
}

std::optional<std::pair<TMouseButton, TShiftState>> PressOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: return std::pair{mbLeft, TShiftState{0}};
    case WM_RBUTTONDOWN: return std::pair{mbRight, TShiftState{0}};
    case WM_MBUTTONDOWN: return std::pair{mbMiddle, TShiftState{0}};
    // The system sends the second press of a double click as this alone.
    case WM_LBUTTONDBLCLK: return std::pair{mbLeft, ssDouble};
    case WM_RBUTTONDBLCLK: return std::pair{mbRight, ssDouble};
    case WM_MBUTTONDBLCLK: return std::pair{mbMiddle, ssDouble};
    default: return std::nullopt;
  }
}

bool Down(int key) { return GetKeyState(key) < 0; }

// A key down as the grids know it, with the modifiers held and whether the key's repeat sent it.
std::optional<TKeyStroke> StrokeOf(WPARAM key, LPARAM flags) {
  TKeyStroke stroke;
  switch (key) {
    case VK_LEFT: stroke.Key = TKeyCode::Left; break;
    case VK_RIGHT: stroke.Key = TKeyCode::Right; break;
    case VK_UP: stroke.Key = TKeyCode::Up; break;
    case VK_DOWN: stroke.Key = TKeyCode::Down; break;
    case VK_HOME: stroke.Key = TKeyCode::Home; break;
    case VK_END: stroke.Key = TKeyCode::End; break;
    case VK_TAB: stroke.Key = TKeyCode::Tab; break;
    case VK_SPACE: stroke.Key = TKeyCode::Space; break;
    case VK_RETURN: stroke.Key = TKeyCode::Enter; break;
    case VK_F2: stroke.Key = TKeyCode::F2; break;
    default: return std::nullopt;
  }
  if (Down(VK_SHIFT)) stroke.Held |= kmShift;
  if (Down(VK_CONTROL)) stroke.Held |= kmCtrl;
  if (Down(VK_MENU)) stroke.Held |= kmAlt;
  if (Down(VK_LWIN) || Down(VK_RWIN)) stroke.Held |= kmMeta;
  // The key was down already.
  stroke.Repeated = (flags & (1 << 30)) != 0;
  return stroke;
}

// The grids' cells redrawn are told once the drawing calls of a handler are done.
constexpr UINT RefreshMessage = WM_USER + 2;

std::int32_t X(LPARAM position) { return static_cast<std::int16_t>(LOWORD(position)); }
std::int32_t Y(LPARAM position) { return static_cast<std::int16_t>(HIWORD(position)); }

}  // namespace

struct TImage::TImpl {
  TImpl(TImage& image, TForm& owner);
  ~TImpl();

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC context);
  void PaintFocus(HDC context);
  void ChangeSurface();
  void Changed(const TGridChanges& changes);
  void ShowCursor();
  void SetSurface(std::unique_ptr<TCanvas> surface);

  TImage& Image;
  TFormWindow& Form;
  TCursor Cursor = crDefault;
  std::unique_ptr<TImageGrids> Input;
  std::unique_ptr<TCellsAccessibility> Access;
  bool RefreshPosted = false;
  // While the control takes the focus as it is shown: not the keyboard's doing.
  bool TakingFocusAsShown = false;
  std::unique_ptr<TCanvas> Surface;
  std::wstring PictureName;
  // Loaded when first painted: the about box, made at start-up, is seldom shown at all.
  HICON Picture = nullptr;
  // The last member, so that the window goes before the surface it shows.
  TChildWindow Place;
};

TImage::TImpl::TImpl(TImage& image, TForm& owner) : Image(image), Form(TNative::Window(owner)), Place(Form) {
  RegisterWindowClass(ImageClass, Procedure, CS_DBLCLKS);
  // Controls are visible unless hidden, also when added to a form shown already.
  CreateWindowExW(0, ImageClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                  Form.Handle(), nullptr, GetModuleHandleW(nullptr), this);
  // A picture is loaded again at the new scale, and the surface is made again at it, so that
  // it is shown at the scale at which presses are read.
  Place.OnRescale = [this] {
    if (Picture != nullptr) DestroyIcon(Picture);
    Picture = nullptr;
    if (Surface) SetSurface(RescaledSurface(*Surface, static_cast<double>(Form.Dpi()) / LogicalDpi));
  };
}

// The grids may go before the control: a message that its window's end brings must not reach
// them.
TImage::TImpl::~TImpl() {
  Access.reset();
  Input.reset();
  if (Picture != nullptr) DestroyIcon(Picture);
}

LRESULT CALLBACK TImage::TImpl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* image = static_cast<TImpl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    image->Place.Handle = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(image));
  }
  auto* image = reinterpret_cast<TImpl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return image != nullptr ? image->Receive(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TImage::TImpl::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = Place.Handle;
  if (const auto press = PressOf(message)) {
    if (Input) Input->MousePressed();
    const UINT dpi = Form.Dpi();
    const std::int32_t x = ToLogical(X(lParam), dpi), y = ToLogical(Y(lParam), dpi);
    if (Image.OnMouseDown) Image.OnMouseDown(&Image, press->first, ShiftOf(wParam) | press->second, x, y);
    if (Input) Input->MousePressHandled(x, y);
    return 0;
  }
  switch (message) {
    case WM_MOUSEMOVE:
      if (Image.OnMouseMove) {
        const UINT dpi = Form.Dpi();
        Image.OnMouseMove(&Image, ShiftOf(wParam), ToLogical(X(lParam), dpi), ToLogical(Y(lParam), dpi));
      }
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && Cursor != crDefault) {
        ShowCursor();
        return TRUE;
      }
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_GETOBJECT:
      if (Access)
        if (const LRESULT object = Access->Answer(wParam, lParam)) return object;
      break;
    // The keys that the grids take; the others keep their meaning for the dialog manager.
    case WM_GETDLGCODE:
      if (Input) {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
        return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS | (enter ? DLGC_WANTMESSAGE : 0);
      }
      break;
    case WM_KEYDOWN:
      if (Input)
        if (const auto stroke = StrokeOf(wParam, lParam); stroke && Input->Key(*stroke)) return 0;
      break;
    // Focus given back by a box that a key closed came by the keyboard.
    case WM_SETFOCUS:
      InvalidateRect(window, nullptr, FALSE);
      if (Input && !TakingFocusAsShown && LastInputWasKey()) Input->FocusGainedByKeyboard();
      if (Access) Access->FocusGained();
      return 0;
    case WM_KILLFOCUS:
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case TCellsAccessibility::PressMessage:
      if (Access) Access->PressPosted(wParam, lParam);
      return 0;
    case RefreshMessage:
      RefreshPosted = false;
      if (Input) Input->Refresh();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC context = BeginPaint(window, &paint);
      Paint(context);
      EndPaint(window, &paint);
      return 0;
    }
    // What the control shows, drawn into another context: for a capture of the window.
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The picture or the surface at the top-left corner, unscaled, and the form's background
// beside and below it.
void TImage::TImpl::Paint(HDC context) {
  RECT client;
  GetClientRect(Place.Handle, &client);
  LONG shownWidth = 0;
  LONG shownHeight = 0;
  if (!PictureName.empty()) {
    const std::int32_t size = ToDevice(PictureSize, Form.Dpi());
    if (Picture == nullptr)
      Picture = static_cast<HICON>(
          LoadImageW(GetModuleHandleW(nullptr), PictureName.c_str(), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    FillRect(context, &client, Form.Background());
    if (Picture != nullptr) DrawIconEx(context, 0, 0, Picture, size, size, 0, nullptr, DI_NORMAL);
    return;
  }
  if (Surface) {
    // The surface's words, 0xFFRRGGBB, are the bytes of a top-down 32-bit DIB.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = Surface->DeviceWidth();
    info.bmiHeader.biHeight = -Surface->DeviceHeight();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    shownWidth = Surface->DeviceWidth();
    shownHeight = Surface->DeviceHeight();
    SetDIBitsToDevice(context, 0, 0, static_cast<DWORD>(shownWidth), static_cast<DWORD>(shownHeight), 0, 0, 0,
                      static_cast<UINT>(shownHeight), Surface->Bits(), &info, DIB_RGB_COLORS);
    PaintFocus(context);
  }
  const RECT right{shownWidth, 0, client.right, client.bottom};
  const RECT below{0, shownHeight, shownWidth, client.bottom};
  FillRect(context, &right, Form.Background());
  FillRect(context, &below, Form.Background());
}

// The dotted focus rectangle, over the surface and not into it, a pixel inside the cursor's cell
// from its grid lines: only while the control holds the focus and a key has shown the cursor.
void TImage::TImpl::PaintFocus(HDC context) {
  if (!Input) return;
  const TCellGrids& grids = Input->Grids();
  if (!grids.CursorShown() || grids.GridCount() == 0 || GetFocus() != Place.Handle) return;
  const TPixelBox cell = grids.CellBounds(grids.Cursor());
  const UINT dpi = Form.Dpi();
  const RECT inside{ToDevice(cell.Left + 2, dpi), ToDevice(cell.Top + 2, dpi), ToDevice(cell.Right - 1, dpi),
                    ToDevice(cell.Bottom - 1, dpi)};
  DrawFocusRect(context, &inside);
}

void TImage::TImpl::ShowCursor() {
  ::SetCursor(LoadCursorW(nullptr, Cursor == crHandPoint ? IDC_HAND : Cursor == crCross ? IDC_CROSS : IDC_ARROW));
}

TImage::TImage(TForm& owner) : Impl(std::make_unique<TImpl>(*this, owner)) {}

TImage::~TImage() = default;

void TImage::SetAlign(TAlign align) {
  Impl->Place.FillsClient = align == alClient;
  Impl->Form.Place(Impl->Place);
}

void TImage::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Impl->Place.SetBounds(left, top, width, height);
  Impl->Form.Place(Impl->Place);
}

// Shown on the active form, a control that takes the focus takes it at once.
void TImage::SetVisible(bool visible) {
  const HWND window = Impl->Place.Handle;
  ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
  if (visible && Impl->Place.TakesFocus && GetActiveWindow() == Impl->Form.Handle()) {
    Impl->TakingFocusAsShown = true;
    SetFocus(window);
    Impl->TakingFocusAsShown = false;
  }
}

// The control's own setting, whether or not its form is shown.
bool TImage::Visible() const { return (GetWindowLongPtrW(Impl->Place.Handle, GWL_STYLE) & WS_VISIBLE) != 0; }

// A pointer over the control takes the new shape at once, not at its next move.
void TImage::SetCursor(TCursor cursor) {
  Impl->Cursor = cursor;
  POINT pointer;
  if (GetCursorPos(&pointer) && WindowFromPoint(pointer) == Impl->Place.Handle) Impl->ShowCursor();
}

TCursor TImage::Cursor() const { return Impl->Cursor; }

// Windows' accessibility names a window by its text, which this control never paints.
void TImage::SetAccessibleName(const std::string& name) { SetWindowTextW(Impl->Place.Handle, Wide(name).c_str()); }

// The control takes the keyboard focus for the grids, and tells the accessibility clients their
// changes.
void TImage::SetCellGrids(TCellGrids& grids) {
  Impl->Input = std::make_unique<TImageGrids>(grids);
  Impl->Place.TakesFocus = true;
  WatchInputModality();
  Impl->Access = std::make_unique<TCellsAccessibility>(Impl->Place.Handle, Impl->Form, *Impl->Input);
  grids.OnChanges = [impl = Impl.get()](const TGridChanges& changes) { impl->Changed(changes); };
}

void TImage::TImpl::Changed(const TGridChanges& changes) {
  if (changes.CursorMoved) InvalidateRect(Place.Handle, nullptr, FALSE);
  Access->Publish(changes);
}

// Every drawing call repaints the control; the grids compare the cells once the calls are done.
void TImage::TImpl::ChangeSurface() {
  InvalidateRect(Place.Handle, nullptr, FALSE);
  if (!Input || RefreshPosted) return;
  RefreshPosted = PostMessageW(Place.Handle, RefreshMessage, 0, 0) != FALSE;
}

void TImage::TImpl::SetSurface(std::unique_ptr<TCanvas> surface) {
  Surface = std::move(surface);
  Surface->OnChange = [this] { ChangeSurface(); };
  InvalidateRect(Place.Handle, nullptr, FALSE);
}

TCanvas& TImage::Canvas() {
  if (!Impl->Surface) {
    RECT client;
    GetClientRect(Impl->Place.Handle, &client);
    const UINT dpi = Impl->Form.Dpi();
    Impl->SetSurface(std::make_unique<TCanvas>(ToLogical(client.right, dpi), ToLogical(client.bottom, dpi),
                                               static_cast<double>(dpi) / LogicalDpi));
  }
  return *Impl->Surface;
}

void TImage::LoadPicture(const std::string& resourcePath) {
  Impl->PictureName = Wide(resourcePath);
  if (Impl->Picture != nullptr) DestroyIcon(Impl->Picture);
  Impl->Picture = nullptr;
  InvalidateRect(Impl->Place.Handle, nullptr, FALSE);
}

HWND TNative::Handle(const TImage& image) { return image.Impl->Place.Handle; }
