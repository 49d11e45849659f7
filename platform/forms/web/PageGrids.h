#pragma once

#include <cstdint>

// What the page (page/Grids.js) does for the grids of cells over a surface. The surface is known
// by its element's number; boxes are in its logical pixels, Left..Right − 1 and Top..Bottom − 1;
// texts are UTF-8.
extern "C" {

void quorvale_grids_attach(std::int32_t image);
// A key the grids read: its number in the events the page sends of it, its name as the page's
// key events give it, and with which modifiers held it is the grids', bit `held` set for each
// such or-ing of GridKeys.h's km* flags.
void quorvale_grids_key(std::int32_t image, std::int32_t index, const char* name, std::uint32_t taken);
// Replaces every grid by count new ones, each then described.
void quorvale_grids_layout(std::int32_t image, std::int32_t count);
void quorvale_grid_describe(std::int32_t image, std::int32_t grid, const char* name, std::int32_t side, std::int32_t left,
                            std::int32_t top, std::int32_t right, std::int32_t bottom);
void quorvale_grid_cell(std::int32_t image, std::int32_t grid, std::int32_t row, std::int32_t column, std::int32_t left,
                        std::int32_t top, std::int32_t right, std::int32_t bottom, const char* label);
void quorvale_grid_cell_label(std::int32_t image, std::int32_t grid, std::int32_t row, std::int32_t column,
                              const char* label);
void quorvale_grids_cursor(std::int32_t image, std::int32_t grid, std::int32_t row, std::int32_t column,
                           std::int32_t shown);
void quorvale_grids_announce(std::int32_t image, const char* text);
}
