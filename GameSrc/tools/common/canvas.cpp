/*
 * Wraps a cairo image surface and its context for drawing, copying and saving as PNG. The canvas
 * owns both, and errors end the tool through Fail.
 */
#include "canvas.h"

#include "tool_error.h"

namespace tools {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) Fail("picture size %dx%d is not valid", width, height);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    // If the surface failed, its context carries the error too, so one check covers both.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) Fail("cairo cannot make a %dx%d picture", width, height);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::SavePng(const std::string& path) const {
    PrepareOutput(path);
    cairo_surface_flush(surface_);
    cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        Fail("cannot write picture '%s': %s", path.c_str(), cairo_status_to_string(status));
}

void Canvas::CopyTo(Canvas& target, int x, int y, int w, int h, int dx, int dy) const {
    cairo_t* cr = target.cr();
    cairo_save(cr);
    cairo_rectangle(cr, dx, dy, w, h);
    cairo_clip(cr);
    // SOURCE replaces pixels, alpha included, so transparent parts erase what the target had; the
    // clip limits this to the rectangle.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Places the picture's origin: with x = 10 and dx = 100 it sits at 90, so column 10 lands on
    // 100.
    cairo_set_source_surface(cr, surface_, dx - x, dy - y);
    cairo_paint(cr);
    cairo_restore(cr);
}

cairo_surface_t* LoadPng(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        Fail("cannot read picture '%s': %s", path.c_str(), cairo_status_to_string(cairo_surface_status(surface)));
    // The caller owns the surface and must destroy it.
    return surface;
}

}  // namespace tools
