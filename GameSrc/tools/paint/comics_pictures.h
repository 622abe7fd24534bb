// comics_pictures.h — the story comics: the backdrop framing the page (a wooden
// board with a window for the page, the caption strip and the Skip plate),
// the Skip highlight, the three page layouts (paper with empty panels) and
// the panel pictures of every page, named as content/resource/comics.res and
// the comics document name them.
//
// comics_bg_mid/left/right: 1024 x 768 and two 173 x 768 panels; the window
// for the page is transparent. comics_button: 153 x 46, drawn at (821, 710).
// comics_page_two / _wide_top / _wide_bottom: 836 x 627 pages with two wide
// panels, a wide panel over two small ones, two small ones over a wide one.
// comics_<page>_<frame>: wide panels 788 x 272, small ones 386 x 272.
#pragma once

#include <string>

#include "output.h"

namespace paint {

void PaintComicsPictures(const Output& out, const std::string& contentFolder);

}  // namespace paint
