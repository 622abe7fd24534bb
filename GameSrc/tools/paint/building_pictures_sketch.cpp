/*
 * Composes one animation frame from three layers: the parts queued as behind, the still picture
 * painted beforehand, and the parts queued as front, with a clip that keeps them within their
 * cell.
 */
#include "building_pictures_sketch.h"

#include "building_parts.h"

namespace paint::building {

BuildingSketch::BuildingSketch(int level, std::vector<int> products)
    : still_(kFrameSize, kFrameSize), level_(level), products_(std::move(products)) {}

int BuildingSketch::Product(int recipe) const {
    if (products_.empty()) return 0;
    // An index out of range falls back to recipe 0: with two recipes, Product(2) gives
    // products_[0].
    return products_[recipe >= 0 && recipe < Recipes() ? recipe : 0];
}

void BuildingSketch::DrawFrame(cairo_t* target, double x, double y, int frame) const {
    const Moment moment = MomentOf(frame);
    // The outer save lets the clip and shift be undone afterwards.
    cairo_save(target);
    cairo_rectangle(target, x, y, kFrameSize, kFrameSize);
    cairo_clip(target);
    cairo_translate(target, x, y);
    // each moving part starts from a clean drawing state
    for (const Mover& mover : behind_) {
        cairo_save(target);
        mover(target, moment);
        cairo_restore(target);
    }
    cairo_surface_flush(still_.surface());
    cairo_set_source_surface(target, still_.surface(), 0, 0);
    cairo_paint(target);
    for (const Mover& mover : front_) {
        cairo_save(target);
        mover(target, moment);
        cairo_restore(target);
    }
    cairo_restore(target);
}

}  // namespace paint::building
