// warehouse_pictures.h — the warehouse's pictures: the stock strip at the
// right edge of a level (its background slices and the small product icons)
// and the first season's barn, the only season whose background lacks it.
#pragma once

#include "output.h"

namespace paint {

void PaintWarehousePictures(const Output& out);

}  // namespace paint
