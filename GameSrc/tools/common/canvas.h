// canvas.h — a cairo image surface with its drawing context, written as PNG.
#pragma once

#include <cairo.h>
#include <string>

namespace tools {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Writes the picture; fails loudly when the file cannot be written.
    void SavePng(const std::string& path) const;

    // Copies the rectangle (x, y, w, h) of this canvas to (dx, dy) of another.
    void CopyTo(Canvas& target, int x, int y, int w, int h, int dx, int dy) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Loads a PNG; fails when it is missing or not a picture.
cairo_surface_t* LoadPng(const std::string& path);

}  // namespace tools
