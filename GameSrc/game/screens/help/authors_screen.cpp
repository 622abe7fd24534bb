// authors_screen.cpp — the authors' figures and their name plates.
#include "screens/help/authors_screen.h"

#include <algorithm>

#include <tinyxml2.h>

#include "engine/engine.h"
#include "engine/xml_text.h"
#include "engine/resource_manager.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/profile_document.h"

namespace {

// Reads a table of sprite cells from XML and builds the figures that share it; Update and Draw
// then pass through them in order. The table has to be filled before the figures are made, because
// each receives a raw pointer into it, and a later reallocation of frames would invalidate that
// pointer.
const char* FramesDocument() {
    return gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(L"authors_anim_xml")) : nullptr;
}

}  // namespace

// The order is also the drawing order, so the figure at (512, 384) comes last and lies over any it
// overlaps.
const std::array<CAuthorFigure::Placement, CAuthorsScreen::FIGURES> CAuthorsScreen::PLACEMENTS = {{
    {200.0f, 140.0f, false, 0.0f, 1.0f, 1.0f, 1.0f, 161.0f, 75.0f, 5.0f, 0.0f},
    {724.0f, 170.0f, true, -0.12f, 0.9f, 164.0f, 1.0f, 144.0f, 54.0f, -2.0f, 2.0f},
    {180.0f, 595.0f, true, 0.0f, 0.93f, 310.0f, 1.0f, 144.0f, 48.0f, 9.0f, 9.0f},
    {804.0f, 508.0f, false, 0.12f, 1.05f, 1.0f, 77.0f, 142.0f, 84.0f, 3.0f, 5.0f},
    {512.0f, 384.0f, false, 0.08f, 0.95f, 1.0f, 162.0f, 151.0f, 72.0f, 6.0f, 6.0f},
}};

CAuthorsScreen::CAuthorsScreen() : CAuthorsScreen(FramesDocument()) {}

CAuthorsScreen::CAuthorsScreen(const char* framesDocument) {
    tinyxml2::XMLDocument document;
    // With a null text the document stays empty, root is null and the loop below reads no frames.
    if (framesDocument) ParseXmlText(document, framesDocument);
    const tinyxml2::XMLElement* root = document.FirstChildElement("Frames");
    // NumFrames is an upper limit, not a promise: with 55 declared, 60 elements give 55 frames and
    // 40 give 40.
    const int declared = std::clamp(ReadIntAttribute(root, "NumFrames"), 0, MAX_FRAMES);
    for (const tinyxml2::XMLElement* e = root ? root->FirstChildElement("frame") : nullptr;
         e && static_cast<int>(frames.size()) < declared; e = e->NextSiblingElement("frame")) {
        // A cell with TX 10 and Width 50 becomes 11 and 48, losing one pixel on either side.
        frames.push_back({ReadIntAttribute(e, "X") + 1, ReadIntAttribute(e, "Y") + 1, ReadIntAttribute(e, "TX") + 1,
                          ReadIntAttribute(e, "TY") + 1, ReadIntAttribute(e, "Width") - 2,
                          ReadIntAttribute(e, "Height") - 2});
    }
    // The figures take their random values in their constructors, so seeding comes before the
    // loop.
    if (gEngine) gEngine->Random_Seed(0);
    const TexHandle texture = GameTexture(L"authors_tex"), names = GameTexture(L"authors_names_tex");
    for (const CAuthorFigure::Placement& p : PLACEMENTS)
        figures.push_back(std::make_unique<CAuthorFigure>(p, texture, frames.data(), static_cast<int>(frames.size()), names));
}

bool CAuthorsScreen::Update(float dt) {
    for (auto& figure : figures) figure->Update(dt);
    return false;
}

void CAuthorsScreen::Draw() {
    for (auto& figure : figures) figure->Draw();
}
