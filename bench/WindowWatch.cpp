#include "WindowWatch.h"

#include <poll.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// xcb hands out replies and events in malloc'd blocks.
struct TFree {
  void operator()(void* block) const { std::free(block); }
};
template <class T>
using TReply = std::unique_ptr<T, TFree>;

// How often a shown window is looked at until it is drawn: often enough for a fine clock, and
// seldom enough to leave the X server, which is single-threaded, to the program.
constexpr auto DrawnPoll = std::chrono::microseconds(500);
// A window manager started with the X server takes some time to set up.
constexpr auto WindowManagerDeadline = std::chrono::seconds(10);

}  // namespace

TWindowWatch::TWindowWatch() : Connection(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(Connection)) {
    xcb_disconnect(Connection);
    throw std::runtime_error("cannot connect to the X server of $DISPLAY");
  }
  Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
  const auto deadline = std::chrono::steady_clock::now() + WindowManagerDeadline;
  while (!WindowManagerRuns()) {
    if (std::chrono::steady_clock::now() > deadline) {
      xcb_disconnect(Connection);
      throw std::runtime_error("no window manager runs on $DISPLAY");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The window manager reparents every window it takes in into a frame of its own.
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(Connection);
}

TWindowWatch::~TWindowWatch() { xcb_disconnect(Connection); }

xcb_window_t TWindowWatch::WaitForFirstFrame(pid_t pid, std::chrono::steady_clock::time_point deadline) {
  xcb_window_t window = XCB_NONE;
  bool mapped = false;
  while (std::chrono::steady_clock::now() < deadline) {
    while (TReply<xcb_generic_event_t> event{xcb_poll_for_event(Connection)}) {
      const auto type = event->response_type & 0x7F;
      if (type == XCB_REPARENT_NOTIFY && window == XCB_NONE) {
        const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event.get());
        if (reparent->parent != Root && OfProcess(reparent->window, pid)) {
          window = reparent->window;
          const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
          xcb_change_window_attributes(Connection, window, XCB_CW_EVENT_MASK, &mask);
          // It may have been mapped before it was watched.
          mapped = Mapped(window);
        }
      } else if (type == XCB_MAP_NOTIFY && window != XCB_NONE) {
        mapped = mapped || reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window == window;
      }
    }
    if (xcb_connection_has_error(Connection)) throw std::runtime_error("lost the connection to the X server");
    if (mapped) {
      if (Drawn(window)) return window;
      std::this_thread::sleep_for(DrawnPoll);
    } else {
      pollfd socket{xcb_get_file_descriptor(Connection), POLLIN, 0};
      poll(&socket, 1, 1);
    }
  }
  return XCB_NONE;
}

void TWindowWatch::Close(xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom("WM_PROTOCOLS");
  message.data.data32[0] = Atom("WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(Connection, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(Connection);
}

// A window manager after the EWMH names its own window on the root window.
bool TWindowWatch::WindowManagerRuns() {
  const auto cookie =
      xcb_get_property(Connection, false, Root, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
  const TReply<xcb_get_property_reply_t> reply{xcb_get_property_reply(Connection, cookie, nullptr)};
  return reply && xcb_get_property_value_length(reply.get()) == 4;
}

bool TWindowWatch::OfProcess(xcb_window_t window, pid_t pid) {
  const auto cookie = xcb_get_property(Connection, false, window, Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1);
  const TReply<xcb_get_property_reply_t> reply{xcb_get_property_reply(Connection, cookie, nullptr)};
  if (!reply || xcb_get_property_value_length(reply.get()) != 4) return false;
  std::uint32_t owner = 0;
  std::memcpy(&owner, xcb_get_property_value(reply.get()), sizeof owner);
  return owner == static_cast<std::uint32_t>(pid);
}

bool TWindowWatch::Mapped(xcb_window_t window) {
  const TReply<xcb_get_window_attributes_reply_t> reply{
      xcb_get_window_attributes_reply(Connection, xcb_get_window_attributes(Connection, window), nullptr)};
  return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

// Not drawn while any point cannot be read either: the frame around it is not shown yet.
bool TWindowWatch::Drawn(xcb_window_t window) {
  const TReply<xcb_get_geometry_reply_t> geometry{
      xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, window), nullptr)};
  if (!geometry || geometry->width < 3 || geometry->height < 3) return false;
  const std::int16_t right = static_cast<std::int16_t>(geometry->width - 2);
  const std::int16_t bottom = static_cast<std::int16_t>(geometry->height - 2);
  const std::array<std::array<std::int16_t, 2>, 3> points{
      {{1, 1}, {static_cast<std::int16_t>(right / 2), static_cast<std::int16_t>(bottom / 2)}, {right, bottom}}};
  std::array<xcb_get_image_cookie_t, 3> cookies{};
  for (std::size_t i = 0; i < points.size(); ++i)
    cookies[i] = xcb_get_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, points[i][0], points[i][1], 1, 1, ~0u);
  bool drawn = true;
  for (const xcb_get_image_cookie_t cookie : cookies) {
    xcb_generic_error_t* error = nullptr;
    const TReply<xcb_get_image_reply_t> image{xcb_get_image_reply(Connection, cookie, &error)};
    std::free(error);
    // A pixel of a 24-bit window comes in 4 bytes, the 8 above its colour unused.
    std::uint32_t pixel = 0;
    if (image && xcb_get_image_data_length(image.get()) >= 4)
      std::memcpy(&pixel, xcb_get_image_data(image.get()), sizeof pixel);
    drawn = drawn && (pixel & 0xFFFFFF) != 0;
  }
  return drawn;
}

xcb_atom_t TWindowWatch::Atom(const char* name) {
  const auto cookie = xcb_intern_atom(Connection, false, static_cast<std::uint16_t>(std::strlen(name)), name);
  const TReply<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(Connection, cookie, nullptr)};
  return reply ? reply->atom : XCB_NONE;
}
