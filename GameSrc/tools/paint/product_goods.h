// product_goods.h — the icons of money and of the goods made from crops
// (product types 18..59), drawn on a 48-unit grid centred on the origin.
#pragma once

#include <cairo.h>

namespace paint {

// Food and drink: draws `type` and returns true, or returns false when
// `type` is not one of them.
bool DrawFoodIcon(cairo_t* cr, int type);
// Money, materials, clothes, furniture and gifts; false when `type` is not one of them.
bool DrawCraftIcon(cairo_t* cr, int type);

}  // namespace paint
