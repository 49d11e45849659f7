#pragma once

#include <cstdint>

// What the page (page/*.js) does for the program. Elements are known by numbers that the
// page gives them; 0 is the page itself. Texts are UTF-8.
extern "C" {

// Sleeps, with the program's stack kept, until the page has queued an event. Asyncify keeps
// the stack through the imports named as EM_ASYNC_JS names them.
void __asyncjs__quorvale_wait_event();
// Takes the oldest queued event into the record (see TPageEvent); 0 when none is queued.
std::int32_t quorvale_next_event(std::int32_t* record);

void quorvale_set_icon(const char* name);
// Device pixels per logical pixel of a surface: the screen's, times its window's scale.
double quorvale_device_pixel_ratio(std::int32_t image);
void quorvale_remove(std::int32_t id);
void quorvale_set_bounds(std::int32_t id, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                         std::int32_t grows);
void quorvale_set_shown(std::int32_t id, std::int32_t shown);
// families: a CSS font-family list.
void quorvale_set_font(std::int32_t id, const char* families, std::int32_t pixelHeight);
void quorvale_set_text(std::int32_t id, const char* text);

std::int32_t quorvale_form_create();
void quorvale_form_set_caption(std::int32_t id, const char* caption);
void quorvale_form_set_client_size(std::int32_t id, std::int32_t width, std::int32_t height);
// The client area's background, as CSS gives a colour.
void quorvale_form_set_color(std::int32_t id, const char* css);
void quorvale_form_set_menu(std::int32_t form, std::int32_t bar);
void quorvale_form_show_main(std::int32_t id);
void quorvale_form_hide_main(std::int32_t id);
void quorvale_form_open_modal(std::int32_t id);
void quorvale_form_close_modal(std::int32_t id);
// The page left once the main window has closed: its title, its line, its button's caption
// and its width, vertical padding and font height in pixels.
void quorvale_show_ended(const char* title, const char* message, const char* restart, std::int32_t width,
                         std::int32_t padding, std::int32_t fontPixels);

std::int32_t quorvale_menu_bar_create();
// The caption it is created with finds a menu title that the page's markup carries.
std::int32_t quorvale_menu_item_create(const char* caption);
void quorvale_menu_add(std::int32_t parent, std::int32_t item);
void quorvale_menu_item_set_caption(std::int32_t id, const char* caption);
void quorvale_menu_item_set_checked(std::int32_t id, std::int32_t checked);

std::int32_t quorvale_image_create(std::int32_t form);
void quorvale_image_fill_client(std::int32_t id, std::int32_t fill);
void quorvale_image_set_cursor(std::int32_t id, std::int32_t cursor);
void quorvale_image_set_accessible_name(std::int32_t id, const char* name);
void quorvale_image_create_canvas(std::int32_t id, double ratio, std::int32_t deviceWidth, std::int32_t deviceHeight);
void quorvale_image_paint(std::int32_t id, const std::uint32_t* bits);
void quorvale_image_load_picture(std::int32_t id, const char* name, const char* alt);

std::int32_t quorvale_label_create(std::int32_t form);
std::int32_t quorvale_button_create(std::int32_t form);
void quorvale_button_set_default(std::int32_t id, std::int32_t isDefault);
std::int32_t quorvale_message_create(const char* caption, const char* text);
}
