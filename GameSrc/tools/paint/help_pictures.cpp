#include "help_pictures.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "building_pictures.h"
#include "canvas.h"
#include "style.h"
#include "tool_error.h"
#include "ui_kit.h"

using namespace tools;

namespace paint {

namespace {

// ---- the page ------------------------------------------------------------------
// The page is painted once over the whole screen and cut into the pieces the
// game draws at their places, so frame, masks and scroll groove always join.

constexpr double kHX = 50, kHY = 8;                  // the page's origin on the screen
constexpr double kFrameLeft = 54, kFrameRight = 942;  // the paper frame's outer edges
constexpr double kFrameTop = 40, kFrameBottom = 752;
constexpr double kPaperLeft = 72, kPaperRight = 920;
constexpr double kTopBand = 62;      // the upper mask covers y 0..62
constexpr double kBottomBand = 744;  // the lower mask covers y 744..768
constexpr double kGrooveX = 936, kGrooveTop = 78, kGrooveBottom = 720, kGrooveWidth = 12;
constexpr double kTitleX = kHX + 363, kTitleY = kHY + 5, kTitleW = 202, kTitleH = 40;
constexpr double kCloseX = kHX + 867, kCloseY = kHY + 19, kCloseSize = 46;  // inside the close box

struct Piece {
    const char* name;
    int x, y, w, h;  // screen rectangle copied into the picture (the picture's own size)
};
// The bottom piece and the lower mask are read from their second row.
constexpr Piece kPieces[] = {{"help_bg_top", 50, 8, 914, 255},
                             {"help_bg_mid", 54, 263, 888, 432},
                             {"help_bg_bottom", 41, 694, 917, 75},
                             {"help_up_mask", 0, 0, 1024, 62},
                             {"help_down_mask", 0, 743, 1024, 25}};

void Band(cairo_t* cr, double y, double h) {
    WoodPlanks(cr, 0, y, kScreenW, h, 21);
    for (double line : {y + 1.5, y + h - 1.5}) {
        cairo_move_to(cr, 0, line);
        cairo_line_to(cr, kScreenW, line);
    }
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void PaintPage(const Output& out) {
    Canvas page(kScreenW, kScreenH);
    cairo_t* cr = page.cr();
    // Feet under the frame's lower corners (the bottom piece is wider).
    for (double x : {41.0, 938.0}) {
        RoundedRect(cr, x, 700, 20, 50, 5);
        FillShaded(cr, Hex(palette::kWood), Hex(palette::kWoodDark), 700, 750, Outline(), 2.5);
    }
    // The wooden frame and its paper.
    Panel(cr, kFrameLeft, kFrameTop, kFrameRight - kFrameLeft, kFrameBottom - kFrameTop, 16, Hex(palette::kWoodLight),
          Hex(palette::kWood));
    cairo_rectangle(cr, kPaperLeft, kTopBand - 10, kPaperRight - kPaperLeft, kBottomBand - kTopBand + 20);
    FillShaded(cr, Hex(palette::kPaper), Hex(palette::kPaperShade), kTopBand, kBottomBand, Hex(palette::kWoodDark), 2);
    // Faint ruled lines on the paper.
    for (double y = kTopBand + 30; y < kBottomBand; y += 30) {
        cairo_move_to(cr, kPaperLeft + 6, y);
        cairo_line_to(cr, kPaperRight - 6, y);
    }
    SetColour(cr, Hex(palette::kPaperShade, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The scroll bar's groove in the right edge of the frame.
    RoundedRect(cr, kGrooveX - kGrooveWidth / 2, kGrooveTop, kGrooveWidth, kGrooveBottom - kGrooveTop, kGrooveWidth / 2);
    FillShaded(cr, Hex(palette::kWoodDark), Darker(Hex(palette::kWoodDark), 0.3), kGrooveTop, kGrooveBottom, Outline(),
               2);
    // The bands that hide rows scrolled out of the frame.
    Band(cr, 0, kTopBand);
    Band(cr, kBottomBand - 1, kScreenH - kBottomBand + 1);
    // The title's plate (the game writes "Help" on it) and the close box.
    RoundedRect(cr, kTitleX, kTitleY, kTitleW, kTitleH, 14);
    FillShaded(cr, Hex(palette::kLeaf), Hex(palette::kLeafDark), kTitleY, kTitleY + kTitleH, Outline(), 3);
    RoundButton(cr, kCloseX + kCloseSize / 2, kCloseY + kCloseSize / 2, kCloseSize / 2 - 2, Hex(palette::kRed), false,
                [](cairo_t* c) { CrossIcon(c, 1.1); });
    for (const Piece& p : kPieces) {
        Canvas piece(p.w, p.h);
        page.CopyTo(piece, p.x, p.y, p.w, p.h, 0, 0);
        piece.SavePng(out.Texture(p.name));
    }
}

// ---- small pieces ------------------------------------------------------------------

void PaintScrollKnob(const Output& out) {
    // Normal and held side by side, 24 x 60 each; the game holds the knob at (12, 24).
    Canvas knob(48, 60);
    cairo_t* cr = knob.cr();
    for (int held = 0; held < 2; ++held) {
        const double x = held * 24 + 2;
        const Colour face = held ? Hex(palette::kYellow) : Hex(palette::kWoodLight);
        RoundedRect(cr, x, 2, 20, 44, 8);
        FillShaded(cr, Lighter(face, 0.2), Darker(face, 0.15), 2, 46, Outline(), 2.5);
        for (double y : {18.0, 24.0, 30.0}) {
            cairo_move_to(cr, x + 5, y);
            cairo_line_to(cr, x + 15, y);
        }
        SetColour(cr, Hex(palette::kWoodDark, 0.8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    knob.SavePng(out.Texture("help_scroll"));
}

void PaintLock(const Output& out) {
    Canvas lock(72, 89);
    cairo_t* cr = lock.cr();
    cairo_arc(cr, 36, 34, 20, M_PI, 2 * M_PI);
    cairo_line_to(cr, 56, 44);
    cairo_move_to(cr, 16, 44);
    cairo_line_to(cr, 16, 34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Outline());
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xC8CCD2));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    RoundedRect(cr, 6, 40, 60, 44, 9);
    FillShaded(cr, Hex(palette::kYellow), Hex(palette::kOrange), 40, 84, Outline(), 3);
    Ellipse(cr, 36, 56, 6, 6);
    cairo_move_to(cr, 33, 58);
    cairo_line_to(cr, 31, 72);
    cairo_line_to(cr, 41, 72);
    cairo_line_to(cr, 39, 58);
    cairo_close_path(cr);
    SetColour(cr, Outline());
    cairo_fill(cr);
    lock.SavePng(out.Texture("help_lock"));
}

void PaintArrowAndDivider(const Output& out) {
    Canvas arrow(28, 24);
    cairo_t* cr = arrow.cr();
    cairo_move_to(cr, 2, 8);
    cairo_line_to(cr, 14, 8);
    cairo_line_to(cr, 14, 2);
    cairo_line_to(cr, 26, 12);
    cairo_line_to(cr, 14, 22);
    cairo_line_to(cr, 14, 16);
    cairo_line_to(cr, 2, 16);
    cairo_close_path(cr);
    FillShaded(cr, Hex(palette::kLeafLight), Hex(palette::kLeafDark), 2, 22, Outline(), 2);
    arrow.SavePng(out.Texture("help_arrow"));

    Canvas divider(809, 1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 809, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.56, 0.33, 0.16, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.15, 0.56, 0.33, 0.16, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0.85, 0.56, 0.33, 0.16, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.56, 0.33, 0.16, 0);
    cairo_set_source(divider.cr(), g);
    cairo_paint(divider.cr());
    cairo_pattern_destroy(g);
    divider.SavePng(out.Texture("help_div"));
}

// ---- the buildings at their three levels ------------------------------------------------
// Each building's idle frame, made smaller, stands on the bottom of its cell
// with its left edge on the cell's: the frames document's "Width" is then the
// picture's own width, which the help lays out by.

constexpr int kLevels = 3;
constexpr int kFirstSheetEntries = 25;
constexpr int kBuildingFrame = 160;  // the buildings' full frames
constexpr double kHelpScale = 0.8;
constexpr int kCellW = 128, kCellH = 136, kCellColumns = 8;
constexpr int kBaseline = kCellH - 4;

// The help's rows in display order: building kinds by type number.
constexpr int kHelpTypes[] = {32, 1, 2, 13, 3, 5, 7, 6, 10, 9, 11, 12, 4, 8, 16, 21, 19,
                              17, 29, 18, 20, 15, 22, 23, 24, 33, 26, 25, 27, 30, 14, 28, 31};

// The visible box of a picture (alpha above zero).
struct Box {
    int left, top, right, bottom;  // right and bottom exclusive
};

Box VisibleBox(const Canvas& canvas) {
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    const uint8_t* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    Box box{canvas.width(), canvas.height(), 0, 0};
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (data[y * stride + x * 4 + 3]) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    if (box.right == 0) Fail("a building picture is empty");
    return box;
}

// Type number of every building named in the buildings document.
std::map<std::string, int> TypeNumbers(const std::string& contentFolder) {
    const std::string path = contentFolder + "/resource/Data/XML/Buildings.xml";
    tinyxml2::XMLDocument document;
    document.Parse(ReadWholeFile(path).c_str());
    if (document.Error()) Fail("%s: %s", path.c_str(), document.ErrorStr());
    std::map<std::string, int> numbers;
    for (const tinyxml2::XMLElement* e = document.FirstChildElement(); e; e = e->NextSiblingElement()) {
        int type = 0;
        if (e->QueryIntAttribute("Type", &type) != tinyxml2::XML_SUCCESS) Fail("%s: %s has no Type", path.c_str(), e->Value());
        numbers[e->Value()] = type;
    }
    return numbers;
}

void PaintHelpSheet(const Output& out, const std::string& name, const std::vector<const BuildingType*>& kinds) {
    const int frames = static_cast<int>(kinds.size()) * kLevels;
    const int rows = (frames + kCellColumns - 1) / kCellColumns;
    Canvas sheet(kCellColumns * kCellW, rows * kCellH);
    for (int f = 0; f < frames; ++f) {
        Canvas building(kBuildingFrame, kBuildingFrame);
        DrawBuildingFrame(building.cr(), *kinds[f / kLevels], f % kLevels + 1, 0, 0, 0);
        const Box box = VisibleBox(building);
        cairo_t* cr = sheet.cr();
        cairo_save(cr);
        const int cellX = (f % kCellColumns) * kCellW, cellY = (f / kCellColumns) * kCellH;
        cairo_rectangle(cr, cellX, cellY, kCellW, kCellH);
        cairo_clip(cr);
        cairo_translate(cr, cellX, cellY + kBaseline);
        cairo_scale(cr, kHelpScale, kHelpScale);
        cairo_translate(cr, -box.left, -box.bottom);
        cairo_set_source_surface(cr, building.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    sheet.SavePng(out.Sheet(name, kCellW, kCellH, frames));
}

void PaintHelpBuildings(const Output& out, const std::string& contentFolder) {
    const std::vector<BuildingType> types = ReadBuildingTypes(contentFolder);
    const std::map<std::string, int> numbers = TypeNumbers(contentFolder);
    std::vector<const BuildingType*> first, second;
    for (size_t entry = 0; entry < std::size(kHelpTypes); ++entry) {
        const BuildingType* kind = nullptr;
        for (const BuildingType& t : types)
            if (numbers.at(t.name) == kHelpTypes[entry]) kind = &t;
        if (!kind) Fail("the buildings document has no type %d for the help", kHelpTypes[entry]);
        (entry < kFirstSheetEntries ? first : second).push_back(kind);
    }
    PaintHelpSheet(out, "help_builds1", first);
    PaintHelpSheet(out, "help_builds2", second);
}

}  // namespace

void PaintHelpPictures(const Output& out, const std::string& contentFolder) {
    PaintPage(out);
    PaintScrollKnob(out);
    PaintLock(out);
    PaintArrowAndDivider(out);
    PaintHelpBuildings(out, contentFolder);
}

}  // namespace paint
