/*
 * Draws the icon with cairo on an image surface of the size asked, the drawing scaled from its 64
 * units, then copies the surface's rows out into an IconPixels; a surface that cannot be made, or
 * a drawing that failed, gives the empty icon.
 */
#include "program_icon.h"

#include <cairo.h>

#include <cstring>

#include "fonts.h"
#include "palette.h"

IconPixels DrawProgramIcon(const std::string& title, int tile_colour, int size) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return {};
  }
  cairo_t* cr = cairo_create(s);
  // One unit is size/64 pixels: at size 128 each unit is 2 pixels, so the letter's baseline at 38
  // falls at pixel 76.
  cairo_scale(cr, size / double(kWindowIconSize), size / double(kWindowIconSize));

  char initial = title.empty() ? '?' : title[0];
  Rgb tile = PaletteColour(tile_colour);
  cairo_set_source_rgb(cr, tile.r / 255.0, tile.g / 255.0, tile.b / 255.0);
  cairo_paint(cr);

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_select_font_face(cr, kSerifFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 40);
  char letter[2] = {initial, 0};
  cairo_text_extents_t ext;
  cairo_text_extents(cr, letter, &ext);
  cairo_move_to(cr, (kWindowIconSize - ext.x_advance) / 2, 38);
  cairo_show_text(cr, letter);

  // A number line with a marked point below the letter.
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 8, 52);
  cairo_line_to(cr, 56, 52);
  cairo_stroke(cr);
  // Ticks at 12, 22, 32, 42 and 52, stroked together below at width 2.
  for (int x = 12; x <= 52; x += 10) {
    cairo_move_to(cr, x, 48);
    cairo_line_to(cr, x, 56);
  }
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Rgb mark = PaletteColour(13);
  cairo_set_source_rgb(cr, mark.r / 255.0, mark.g / 255.0, mark.b / 255.0);
  cairo_arc(cr, 42, 52, 4, 0, 6.2832);
  cairo_fill(cr);

  cairo_surface_flush(s);
  IconPixels icon;
  if (cairo_status(cr) == CAIRO_STATUS_SUCCESS) {
    icon.size = size;
    icon.pixels.resize(size_t(size) * size);
    // Copied row by row, as the surface's stride may be wider than size * 4 bytes.
    for (int row = 0; row < size; ++row) {
      std::memcpy(icon.pixels.data() + size_t(row) * size,
                  cairo_image_surface_get_data(s) + row * cairo_image_surface_get_stride(s),
                  size_t(size) * 4);
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return icon;
}
