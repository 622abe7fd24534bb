// authors_pictures.h — the authors screen: the figure every author flies
// (body and moving parts, packed with their frames document) and the five
// name plates.
#pragma once

#include "output.h"

namespace paint {

void PaintAuthorsPictures(const Output& out);

}  // namespace paint
