/*
 * Cuts the requested frames out of a sheet, trims them, packs them on one texture and writes an
 * XML list of their places. Pack validates the grid before Trim reads any pixels, then tries
 * Shelve at several widths and repeats it at the best one. Shelve stores positions in the pieces
 * themselves, so the last call decides what is drawn and recorded. The pieces stay in frame order,
 * which is also the order of the XML.
 */
#include "frame_packer.h"

#include <algorithm>
#include <cstdlib>
#include <cairo.h>
#include <cstdio>
#include <vector>

#include "canvas.h"
#include "tool_error.h"

namespace framepack {

namespace {

constexpr int kPadding = 2;            // between pieces, so filtering never picks up a neighbour
constexpr int kMaxTextureSide = 4096;

struct Piece {
    int frame;
    int x, y, width, height;  // trimmed rectangle inside the full frame
    int tx = 0, ty = 0;       // place on the packed texture
};

// The smallest rectangle of pixels with any alpha in one cell.
Piece Trim(cairo_surface_t* sheet, int frame, int cellX, int cellY, int w, int h) {
    // Reads pixels directly, so the sheet must be flushed first, and the cell must lie inside it;
    // Pack sees to both.
    const uint8_t* data = cairo_image_surface_get_data(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    // Start values are inside out, so the first visible pixel sets all four edges; right still at
    // -1 means none was found.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = *reinterpret_cast<const uint32_t*>(data + (cellY + y) * stride + (cellX + x) * 4);
            if ((p >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {frame, 0, 0, 1, 1};  // an empty frame keeps one transparent pixel
    // Both edges are inclusive, hence the + 1: columns 5 to 9 are 5 wide.
    return {frame, left, top, right - left + 1, bottom - top + 1};
}

// Shelf packing into a given width; returns the height used.
int Shelve(std::vector<Piece>& pieces, int width) {
    // Sorts pointers so that the pieces themselves stay in frame order; the vector must not grow
    // while they are in use.
    std::vector<Piece*> order;
    for (Piece& p : pieces) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](Piece* a, Piece* b) { return a->height > b->height; });
    int x = kPadding, y = kPadding, shelf = 0;
    for (Piece* p : order) {
        // A piece too wide for even an empty shelf rules this width out; the positions set so far
        // are then meaningless.
        if (p->width + 2 * kPadding > width) return -1;
        if (x + p->width + kPadding > width) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        p->tx = x;
        p->ty = y;
        x += p->width + kPadding;
        shelf = std::max(shelf, p->height);
    }
    // The open shelf has not been added to y yet, so its height and the bottom padding are added
    // here.
    return y + shelf + kPadding;
}

}  // namespace

void Pack(const PackJob& job) {
    cairo_surface_t* sheet = tools::LoadPng(job.sheet);
    cairo_surface_flush(sheet);
    const int sheetW = cairo_image_surface_get_width(sheet), sheetH = cairo_image_surface_get_height(sheet);
    if (job.cellWidth <= 0 || job.cellHeight <= 0 || job.count <= 0)
        tools::Fail("%s: cell size and frame count must be positive", job.sheet.c_str());
    // Exact division is required so that the cell positions computed from columns match the
    // frames.
    if (sheetW % job.cellWidth || sheetH % job.cellHeight)
        tools::Fail("%s: the sheet (%dx%d) is not a grid of %dx%d frames", job.sheet.c_str(), sheetW, sheetH,
                    job.cellWidth, job.cellHeight);
    const int columns = sheetW / job.cellWidth;
    if (job.count > columns * (sheetH / job.cellHeight))
        tools::Fail("%s: %d frames asked for, the sheet holds %d", job.sheet.c_str(), job.count,
                    columns * (sheetH / job.cellHeight));

    std::vector<Piece> pieces;
    for (int f = 0; f < job.count; ++f)
        pieces.push_back(Trim(sheet, f, (f % columns) * job.cellWidth, (f / columns) * job.cellHeight,
                              job.cellWidth, job.cellHeight));

    // The power-of-two width that gives the smallest power-of-two area.
    int bestWidth = 0, bestHeight = 0;
    long bestArea = -1;
    // Every trial overwrites tx and ty in the pieces; just the best size is remembered.
    for (int width = 64; width <= kMaxTextureSide; width *= 2) {
        int used = Shelve(pieces, width);
        if (used < 0 || used > kMaxTextureSide) continue;
        // Rounds up to a power of two for the comparison: 130 used rows count as 256.
        int height = 1;
        while (height < used) height *= 2;
        long area = static_cast<long>(width) * height;
        // equal areas: the squarer texture
        if (bestArea < 0 || area < bestArea || (area == bestArea && std::abs(width - height) < std::abs(bestWidth - bestHeight))) {
            bestArea = area;
            bestWidth = width;
            bestHeight = height;
        }
    }
    if (bestArea < 0) tools::Fail("%s: the frames do not fit a %d texture", job.sheet.c_str(), kMaxTextureSide);
    // The last trial was not necessarily the best, so the positions for the chosen width are
    // computed again.
    const int usedHeight = Shelve(pieces, bestWidth);

    // The picture is as tall as the rows used; the rounded height served only to choose the width.
    tools::Canvas packed(bestWidth, std::max(1, usedHeight));
    cairo_t* cr = packed.cr();
    // Copies colour and alpha as they are instead of blending them with the canvas.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const Piece& p : pieces) {
        const int cellX = (p.frame % columns) * job.cellWidth, cellY = (p.frame / columns) * job.cellHeight;
        cairo_save(cr);
        // The clip keeps the rest of the sheet, which is painted whole at an offset, out of the
        // neighbouring pieces.
        cairo_rectangle(cr, p.tx, p.ty, p.width, p.height);
        cairo_clip(cr);
        // Places the sheet so that the piece's first pixel lands on tx, ty. With tx 40, cellX 64
        // and x 5 the sheet starts at -29, and its column 69 falls on 40.
        cairo_set_source_surface(cr, sheet, p.tx - cellX - p.x, p.ty - cellY - p.y);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    packed.SavePng(job.texture);
    (void)bestHeight;

    std::string xml = "<Frames NumFrames=\"" + std::to_string(job.count) + "\">\n";
    char line[160];
    for (const Piece& p : pieces) {
        std::snprintf(line, sizeof line, "  <frame X=\"%d\" Y=\"%d\" TX=\"%d\" TY=\"%d\" Width=\"%d\" Height=\"%d\"/>\n", p.x,
                      p.y, p.tx, p.ty, p.width, p.height);
        xml += line;
    }
    xml += "</Frames>\n";
    tools::WriteWholeFile(job.document, xml);
    cairo_surface_destroy(sheet);
}

}  // namespace framepack
