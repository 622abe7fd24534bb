// building_pictures_sketch.h — one upgrade level of one building type while
// it is drawn: the still picture, painted once, and the moving parts drawn
// over (or under) it in each of the animation's frames.
#pragma once

#include <cairo.h>
#include <functional>
#include <vector>

#include "building_parts_moving.h"
#include "canvas.h"

namespace paint::building {

class BuildingSketch {
public:
    using Mover = std::function<void(cairo_t*, const Moment&)>;

    // `products`: what the type's recipes make, in the buildings document's order.
    BuildingSketch(int level, std::vector<int> products);

    // Draws the still picture.
    cairo_t* cr() const { return still_.cr(); }
    int level() const { return level_; }
    // The product of recipe `recipe`, or of the first recipe when the type has fewer.
    int Product(int recipe) const;
    int Recipes() const { return static_cast<int>(products_.size()); }

    void Front(Mover mover) { front_.push_back(std::move(mover)); }
    void Behind(Mover mover) { behind_.push_back(std::move(mover)); }

    // Draws frame `frame` with its top-left corner at (x, y) of `target`.
    void DrawFrame(cairo_t* target, double x, double y, int frame) const;

private:
    tools::Canvas still_;
    int level_;
    std::vector<int> products_;
    std::vector<Mover> front_, behind_;
};

}  // namespace paint::building
