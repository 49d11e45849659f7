/*
 * Backs a picture control with one page element, which shows a loaded picture or a canvas made the
 * first time drawing is asked for. Events for the element arrive through the listener set at
 * construction: mouse events go to the control's handlers, the rest to the cell grids if there are
 * any. Drawing goes the other way: a change of the surface queues a repaint, which hands the
 * pixels to the page and then refreshes the grids.
 */
#include "Image.h"

#include <cmath>

#include "Application.h"
#include "Form.h"
#include "Page.h"
#include "PageEvents.h"
#include "SurfaceGrids.h"
#include "WebNative.h"

struct TImage::TImpl {
  TImpl(TImage& image, TForm& owner) : Owner(owner), Element(quorvale_image_create(TNative::Frame(owner))) {
    PageEvents::Listen(Element, [this, &image](const PageEvents::TEvent& event) {
      if (event.Kind == PageEvents::MouseDown) {
        // The grids are told before the handler runs and again after it, so that the second call
        // comes when whatever the handler did is already in place.
        if (Grids) Grids->MousePressed();
        if (image.OnMouseDown)
          image.OnMouseDown(&image, static_cast<TMouseButton>(event.Button), static_cast<TShiftState>(event.Shift),
                            event.X, event.Y);
        if (Grids) Grids->MousePressHandled(event.X, event.Y);
      } else if (event.Kind == PageEvents::MouseMove) {
        if (image.OnMouseMove) image.OnMouseMove(&image, static_cast<TShiftState>(event.Shift), event.X, event.Y);
      } else if (Grids) {
        Grids->Take(event);
      }
    });
  }

  ~TImpl() {
    // The listener and a queued repaint both refer to this object, so both are dropped before its
    // members go: a paint left in the queue would read a freed surface.
    PageEvents::Forget(Element);
    PageEvents::CancelRepaint(Element);
    quorvale_remove(Element);
  }

  // While the image fills the client area its size is the form's at the moment of asking; the
  // bounds are kept and count again once the alignment is dropped.
  std::int32_t Width() const { return Filled ? Owner.ClientWidth() : BoundsWidth; }
  std::int32_t Height() const { return Filled ? Owner.ClientHeight() : BoundsHeight; }

  TForm& Owner;
  std::int32_t Element;
  bool Filled = false;
  std::int32_t BoundsWidth = 0;
  std::int32_t BoundsHeight = 0;
  bool Visible = true;
  TCursor Cursor = crDefault;
  std::unique_ptr<TCanvas> Surface;
  std::unique_ptr<TSurfaceGrids> Grids;
};

TImage::TImage(TForm& owner) : Impl(std::make_unique<TImpl>(*this, owner)) {}

TImage::~TImage() = default;

void TImage::SetAlign(TAlign align) {
  Impl->Filled = align == alClient;
  quorvale_image_fill_client(Impl->Element, Impl->Filled ? 1 : 0);
}

void TImage::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Impl->BoundsWidth = width;
  Impl->BoundsHeight = height;
  quorvale_set_bounds(Impl->Element, left, top, width, height, 0);
}

void TImage::SetVisible(bool visible) {
  Impl->Visible = visible;
  quorvale_set_shown(Impl->Element, visible ? 1 : 0);
}

bool TImage::Visible() const { return Impl->Visible; }

void TImage::SetCursor(TCursor cursor) {
  Impl->Cursor = cursor;
  quorvale_image_set_cursor(Impl->Element, cursor);
}

TCursor TImage::Cursor() const { return Impl->Cursor; }

void TImage::SetAccessibleName(const std::string& name) {
  quorvale_image_set_accessible_name(Impl->Element, name.c_str());
}

// The grids are referred to, not owned, so they have to stay alive as long as events or repaints
// can reach this control.
void TImage::SetCellGrids(TCellGrids& grids) { Impl->Grids = std::make_unique<TSurfaceGrids>(Impl->Element, grids); }

TCanvas& TImage::Canvas() {
  if (!Impl->Surface) {
    TImpl& impl = *Impl;
    // Size and pixel ratio are read once, here, so the alignment or the bounds have to be set
    // before the first call.
    impl.Surface = std::make_unique<TCanvas>(impl.Width(), impl.Height(), quorvale_device_pixel_ratio(impl.Element));
    quorvale_image_create_canvas(impl.Element, impl.Surface->DevicePixelRatio(), impl.Surface->DeviceWidth(),
                                 impl.Surface->DeviceHeight());
    // The page shows the buffer once the handler has drawn all it draws, before it next waits;
    // the grids over it are brought up to date with it.
    impl.Surface->OnChange = [&impl] {
      PageEvents::RepaintLater(impl.Element, [&impl] {
        quorvale_image_paint(impl.Element, impl.Surface->Bits());
        if (impl.Grids) impl.Grids->Refresh();
      });
    };
    // Queues a first paint at once, so that a new surface reaches the page even if nothing is
    // drawn on it.
    impl.Surface->OnChange();
  }
  return *Impl->Surface;
}

// The program's icon is named, to a screen reader, as the program; any other picture is left
// out as an ornament.
void TImage::LoadPicture(const std::string& resourcePath) {
  const bool icon = Application != nullptr && resourcePath == Application->IconResource();
  quorvale_image_load_picture(Impl->Element, resourcePath.c_str(), icon ? Application->Title().c_str() : "");
}

std::int32_t TNative::Element(const TImage& image) { return image.Impl->Element; }
