// warehouse_screen_pictures.h — the warehouse screen: the big wooden board
// with its shelf for the stock rows and the open gateway on the right where
// the cars stand, its lower rail with the fill plate, the block with the cargo
// and money totals and the OK and Cancel buttons, one stock row with its two
// load buttons, the cargo slots' bars, and the cars' bays (each car of each
// season with its cargo bed, and the empty bay of a car that is away).
#pragma once

#include "output.h"

namespace paint {

void PaintWarehouseScreenPictures(const Output& out);

}  // namespace paint
