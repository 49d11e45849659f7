#pragma once

#include <cstdint>

#include "Canvas.h"

// The page side of this driver (DriverLibrary.js). The calls that give input sleep, with the
// program's stack kept, until Chromium has delivered it.
extern "C" {
void __asyncjs__quorvale_driver_next_frame();
void __asyncjs__quorvale_driver_mouse(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t button, std::int32_t count,
                           std::int32_t move);
void __asyncjs__quorvale_driver_choose(std::int32_t id);
// held: an or-ing of GridKeys.h's km* flags; repeated: the key goes down twice before it is let go.
void __asyncjs__quorvale_driver_key(const char* key, std::int32_t held, std::int32_t repeated);
std::int32_t quorvale_driver_has_focus(std::int32_t id);
// 1 once the page's focus is on the element or inside it, 0 if it is not within some seconds.
std::int32_t __asyncjs__quorvale_driver_wait_for_focus(std::int32_t id);
std::int32_t quorvale_driver_ok_button(std::int32_t frame);
void quorvale_driver_refocus();
std::int32_t quorvale_driver_box_active(std::int32_t frame);
std::int32_t quorvale_driver_box_open(std::int32_t frame);
char* quorvale_driver_box_texts(std::int32_t frame);
std::int32_t quorvale_driver_check_mark_shown(std::int32_t id);
std::int32_t quorvale_driver_shown_in_menu(std::int32_t id);
std::int32_t quorvale_driver_cursor(std::int32_t id);
void __asyncjs__quorvale_driver_shown_pixels(std::int32_t id, std::int32_t width, std::int32_t height, TColor* pixels);
// The box's place on the page, as two 16-bit halves: x in the high one.
std::int32_t quorvale_driver_box_position(std::int32_t frame);
void quorvale_driver_move_box(std::int32_t frame, std::int32_t x, std::int32_t y);
// The number of the close box in the caption bar of a box's frame.
std::int32_t quorvale_driver_close_box(std::int32_t frame);
// The page's title, in memory the caller frees.
char* quorvale_driver_page_title();
// A number that the page's code names (QuorvaleConstants[group][name]); -1 for none.
std::int32_t quorvale_driver_page_number(const char* group, const char* name);
}
