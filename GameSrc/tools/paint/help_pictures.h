// help_pictures.h — the garage's buildings help: the page (frame, scroll
// groove, the bands that hide scrolled rows, title plate and close box), the
// scroll knob, lock, arrow and divider, and the two sheets of every building
// kind at its three levels in the help's row order.
#pragma once

#include <string>

#include "output.h"

namespace paint {

// contentFolder holds the buildings document the sheets follow.
void PaintHelpPictures(const Output& out, const std::string& contentFolder);

}  // namespace paint
