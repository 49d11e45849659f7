/* A weston module for the Wayland smoke test: weston's headless back end has no input devices,
 * so this gives it a seat with a pointer and a keyboard, driven by the test through two FIFOs.
 * Its events reach clients exactly as those of a real seat do.
 *
 * The FIFOs are $SMOKE_SEAT_DIR/commands and $SMOKE_SEAT_DIR/replies. Every command line gets
 * one reply line:
 *   count TITLE    how many mapped windows have that title; with none, how many have no title,
 *                  as menus have none
 *   window TITLE   "X Y W H": where the topmost mapped window of that title lies, in output
 *                  pixels, or "none"
 *   move X Y       moves the pointer to that point of the output: "ok"
 *   click          presses and releases the left button: "ok"
 *   key CODE       presses and releases the key of that evdev code: "ok"
 *   close TITLE    asks the window of that title to close, as a close button does: "ok" or
 *                  "none"
 */
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>

/* Declared in libweston's back-end header, which is not installed; libweston exports them for
 * its back ends, which are modules like this one. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *compositor, const char *name);
int weston_seat_init_pointer(struct weston_seat *seat);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time, double x, double y);
void notify_button(struct weston_seat *seat, const struct timespec *time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);
void notify_pointer_frame(struct weston_seat *seat);

int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[]);

struct smoke_seat {
  struct weston_compositor *compositor;
  struct weston_seat seat;
  int commands;
  int replies;
  char line[1024];
  size_t length;
};

static void reply(struct smoke_seat *smoke, const char *text) {
  dprintf(smoke->replies, "%s\n", text);
}

/* The topmost mapped view of a window with that title, or NULL; skip says how many such views
 * above it to pass over. */
static struct weston_view *find_window(struct smoke_seat *smoke, const char *title, int skip,
                                      struct weston_desktop_surface **window) {
  struct weston_view *view;

  wl_list_for_each(view, &smoke->compositor->view_list, link) {
    struct weston_desktop_surface *desktop_surface;
    const char *its_title;

    if (!weston_view_is_mapped(view) || !weston_surface_is_desktop_surface(view->surface))
      continue;
    desktop_surface = weston_surface_get_desktop_surface(view->surface);
    its_title = weston_desktop_surface_get_title(desktop_surface);
    if (strcmp(its_title ? its_title : "", title) == 0 && skip-- == 0) {
      *window = desktop_surface;
      return view;
    }
  }
  return NULL;
}

static void run(struct smoke_seat *smoke, const char *command) {
  struct timespec now;
  struct weston_desktop_surface *window;
  struct weston_view *view;
  double x, y;
  unsigned code;

  weston_compositor_get_time(&now);
  if (strncmp(command, "count ", 6) == 0) {
    char text[16];
    int count = 0;

    while (find_window(smoke, command + 6, count, &window))
      ++count;
    snprintf(text, sizeof text, "%d", count);
    reply(smoke, text);
  } else if (strncmp(command, "window ", 7) == 0) {
    char text[64];
    struct weston_geometry geometry;
    float left, top;

    view = find_window(smoke, command + 7, 0, &window);
    if (!view) {
      reply(smoke, "none");
      return;
    }
    geometry = weston_desktop_surface_get_geometry(window);
    weston_view_to_global_float(view, geometry.x, geometry.y, &left, &top);
    snprintf(text, sizeof text, "%d %d %d %d", (int)left, (int)top, geometry.width, geometry.height);
    reply(smoke, text);
  } else if (sscanf(command, "move %lf %lf", &x, &y) == 2) {
    notify_motion_absolute(&smoke->seat, &now, x, y);
    notify_pointer_frame(&smoke->seat);
    reply(smoke, "ok");
  } else if (strcmp(command, "click") == 0) {
    notify_button(&smoke->seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    notify_pointer_frame(&smoke->seat);
    notify_button(&smoke->seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    notify_pointer_frame(&smoke->seat);
    reply(smoke, "ok");
  } else if (sscanf(command, "key %u", &code) == 1) {
    notify_key(&smoke->seat, &now, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
    notify_key(&smoke->seat, &now, code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
    reply(smoke, "ok");
  } else if (strncmp(command, "close ", 6) == 0) {
    if (find_window(smoke, command + 6, 0, &window)) {
      weston_desktop_surface_close(window);
      reply(smoke, "ok");
    } else {
      reply(smoke, "none");
    }
  } else {
    reply(smoke, "unknown command");
  }
}

static int read_commands(int fd, uint32_t mask, void *data) {
  struct smoke_seat *smoke = data;
  char buffer[256];
  ssize_t count;

  (void)mask;
  while ((count = read(fd, buffer, sizeof buffer)) > 0) {
    for (ssize_t i = 0; i < count; ++i) {
      if (buffer[i] != '\n') {
        if (smoke->length + 1 < sizeof smoke->line)
          smoke->line[smoke->length++] = buffer[i];
        continue;
      }
      smoke->line[smoke->length] = '\0';
      smoke->length = 0;
      run(smoke, smoke->line);
    }
  }
  return 0;
}

/* Opened for reading and writing, so that neither end waits for the other and the commands
 * never reach their end while the test pauses. */
static int open_fifo(const char *folder, const char *name) {
  char path[4096];

  snprintf(path, sizeof path, "%s/%s", folder, name);
  return open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[]) {
  const char *folder = getenv("SMOKE_SEAT_DIR");
  struct smoke_seat *smoke;

  (void)argc;
  (void)argv;
  if (!folder) {
    weston_log("smoke seat: SMOKE_SEAT_DIR is not set\n");
    return -1;
  }
  smoke = zalloc(sizeof *smoke);
  if (!smoke)
    return -1;
  smoke->compositor = compositor;
  smoke->commands = open_fifo(folder, "commands");
  smoke->replies = open_fifo(folder, "replies");
  if (smoke->commands < 0 || smoke->replies < 0) {
    weston_log("smoke seat: cannot open the FIFOs in %s\n", folder);
    return -1;
  }
  weston_seat_init(&smoke->seat, compositor, "smoke");
  if (weston_seat_init_pointer(&smoke->seat) < 0 || weston_seat_init_keyboard(&smoke->seat, NULL) < 0)
    return -1;
  wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), smoke->commands,
                       WL_EVENT_READABLE, read_commands, smoke);
  return 0;
}
