// paint — draws every picture of the game with cairo into the program folder.
// Usage: paint <program folder> <sheets folder> <content folder>
#include <cstdio>
#include <string>

#include "output.h"
#include "app_icon.h"
#include "building_pictures.h"
#include "car_pictures.h"
#include "comics_pictures.h"
#include "building_hud_pictures.h"
#include "button_bar_pictures.h"
#include "construction_pictures.h"
#include "crop_animations.h"
#include "garage_pictures.h"
#include "garden_pictures.h"
#include "gardener.h"
#include "help_pictures.h"
#include "authors_pictures.h"
#include "award_pictures.h"
#include "room_pictures.h"
#include "helicopter_pictures.h"
#include "hud_pictures.h"
#include "lot_pictures.h"
#include "map_pictures.h"
#include "menu_pictures.h"
#include "particle_pictures.h"
#include "product_icons.h"
#include "season_backgrounds.h"
#include "shell_pictures.h"
#include "tutorial_pictures.h"
#include "warehouse_pictures.h"
#include "warehouse_screen_pictures.h"
#include "worker_pictures.h"
#include "tool_error.h"

// Runs the painters one after another on a single Output built from the first two folders. No
// painter's result is checked here, so the closing 0 means that each call came back.
int main(int argc, char** argv) {
    tools::SetToolName("paint");
    // argc counts the program name as well, so three folders make 4. Any other count leaves with 2
    // before an Output exists, which tells a wrong call apart from the 0 of a finished run.
    if (argc != 4) {
        std::fprintf(stderr, "usage: paint <program folder> <sheets folder> <content folder>\n");
        return 2;
    }
    paint::Output out(argv[1], argv[2]);
    paint::PaintShellPictures(out);
    paint::PaintAppIcons(out);
    paint::PaintParticlePictures(out);
    paint::PaintMenuPictures(out);
    paint::PaintButtonBarPictures(out);
    paint::PaintHudPictures(out);
    paint::PaintGardenPictures(out);
    paint::PaintCropAnimations(out);
    paint::PaintGardener(out);
    paint::PaintProductPictures(out);
    paint::PaintTutorialPictures(out);
    // The map painter takes the layout file itself, while the help, season, building and comics
    // painters take the content folder. The std::string is needed because two C strings cannot be
    // joined with +.
    paint::PaintMapPictures(out, std::string(argv[3]) + "/layouts/map.txt");
    paint::PaintAwardPictures(out);
    paint::PaintRoomPictures(out);
    paint::PaintHelpPictures(out, argv[3]);
    paint::PaintAuthorsPictures(out);
    paint::PaintSeasonBackgrounds(out, argv[3]);
    paint::PaintWarehousePictures(out);
    paint::PaintWarehouseScreenPictures(out);
    paint::PaintCarPictures(out);
    paint::PaintBuildingPictures(out, argv[3]);
    paint::PaintWorkerPictures(out);
    paint::PaintHelicopterPictures(out);
    paint::PaintGaragePictures(out);
    paint::PaintLotPictures(out);
    paint::PaintConstructionPictures(out);
    paint::PaintBuildingHudPictures(out);
    paint::PaintComicsPictures(out, argv[3]);
    // Runs once, after the last painter has used out. A new painter belongs above this line.
    out.WriteJobs();
    return 0;
}
