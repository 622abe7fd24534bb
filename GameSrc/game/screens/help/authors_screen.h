// authors_screen.h — CAuthorsScreen: the authors' page of the options
// screen. Five little planes, one per author, float gently in place with
// their name plates. It is made with the options screen and lives as long;
// the options screen draws it while its Authors page is open and closes the
// page on any click (the screen itself never ends).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/frame_animation.h"
#include "screens/help/author_figure.h"

class CAuthorsScreen {
public:
    static constexpr int FIGURES = 5;
    static constexpr int MAX_FRAMES = 1000;  // a frames document asking for more is damaged
    static const std::array<CAuthorFigure::Placement, FIGURES> PLACEMENTS;

    // The figures on "authors_tex" cut by "authors_anim_xml", the plates on "authors_names_tex".
    CAuthorsScreen();
    // The same with the frames document's text given (null: no frames).
    explicit CAuthorsScreen(const char* framesDocument);

    // Always false: nothing on the page reacts to the pointer.
    bool Update(float dt);
    void Draw();

    // Each frame one pixel inside its cell, so no neighbour's edge shows.
    std::vector<FrameRecord> frames;
    std::vector<std::unique_ptr<CAuthorFigure>> figures;
};
