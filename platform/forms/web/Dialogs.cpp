#include "NativeMessageBox.h"
#include "Page.h"
#include "PageEvents.h"

// Waits in the page's event loop, with the caller's stack kept, until the box is closed by its
// button, Enter, Esc or its close box.
void ShowMessageBox(const std::string& caption, const std::string& text) {
  const std::int32_t frame = quorvale_message_create(caption.c_str(), text.c_str());
  bool open = true;
  // The box hides as it handles the key or the click, before its caller goes on.
  const auto close = [&open, frame](const PageEvents::TEvent& event) {
    if (event.Kind != PageEvents::Press && event.Kind != PageEvents::Cancel && event.Kind != PageEvents::CloseBox)
      return;
    open = false;
    quorvale_form_close_modal(frame);
  };
  PageEvents::Listen(frame, close);
  quorvale_form_open_modal(frame);
  PageEvents::BeginModal(frame);
  PageEvents::ModalShown(frame);
  while (open) PageEvents::WaitAndDispatch();
  PageEvents::EndModal(frame);
  PageEvents::Forget(frame);
  quorvale_remove(frame);
}
