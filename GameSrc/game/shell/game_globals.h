// game_globals.h — the game's single-instance objects and the state every
// screen shares: which screen is in force (GameState), which window is open
// inside a level (LevelSubState), the frame's time and pointer, and the
// level being played. Every object is created once by the start-up
// (InitGame or a startup stage) or by a level stage and reached through its
// global here; null means "not created (yet)".
#pragma once

class Engine;
class ResourceManager;
namespace tinyxml2 { class XMLDocument; }
class Sprite;
class Animation;
class CScreenFader;
class CDimmer;
class CBackdrop;
class CSplash;
class CLogoProgress;
class CLoadingScreen;
class CTexts;
class CLevelHint;
class CRiver;
class CSeasonDecoration;
class SoundBoard;
class MusicPlayer;
class CProfiles;
class CTooltipBox;
class CYesNoDialog;
class CImageButton;
class CProductCatalog;
class CProductHint;
class CFlyingIcons;
class CCursorMessage;
class CStatusPanel;
namespace tinyxml2 { class XMLElement; }
class CUpgrades;
class CWorkers;
class CHireWorkerButton;
class CBuildingCatalog;
class CBuildings;
class CWarehouseStore;
class CWarehouseBuilding;
class CGardens;
class CSeedShop;
class CMissionGoals;
class CMoneyCounter;
class CLevelClock;
class CGoldenTimePanel;
class CStartMissionDialog;
class CEndLevelScreen;
class CWarehouseScreen;
class CCarPark;

// The screen in force. The number 7 is never used.
enum class GameState : int {
    Splash = 0,
    StartupLoading = 1,
    MainMenu = 2,
    Map = 3,
    Garage = 4,
    GarageShop = 5,  // a request only: becomes Garage on its shop page
    AwardsRoom = 6,
    LevelLoading = 8,
    Level = 9,
    Comics = 10,
};

// The window open inside the Level state (the value of LevelSubState).
namespace SubState {
constexpr int Playing = 0;
constexpr int Warehouse = 1;
constexpr int Helicopter = 2;
constexpr int Hint = 3;
constexpr int GameMenu = 4;
}  // namespace SubState

// ---- the engine -------------------------------------------------------------
extern Engine* gEngine;

// ---- per-frame input (ReadFrameInput) ---------------------------------------
extern float frameDelta;
extern float mouseX, mouseY;  // virtual units
extern int hoverFlag;         // 1: the pointer is over something clickable

// ---- game state --------------------------------------------------------------
extern GameState currentState;
extern GameState pendingState;
extern GameState previousState;
extern int LevelSubState;
extern int CurrentLevel;   // 0..49, -1 before the first level is chosen
extern int CurrentSeason;  // 0..4
extern bool levelStarted;
extern bool levelFinished;
extern bool worldRunning;
extern bool quitRequested;
extern float musicTimer;  // seconds left in the level's music cycle
// The "Level" element of the level being played (selected at its start).
extern const tinyxml2::XMLElement* LevelElement;

// ---- single-instance objects ---------------------------------------------------
extern CScreenFader* gScreenFader;
extern CDimmer* gDimmer;
extern ResourceManager* gResourceManager;
extern CLogoProgress* gLogoProgress;
extern CSplash* gSplash;
extern CProfiles* gProfiles;

extern tinyxml2::XMLDocument* levelDocument;
extern tinyxml2::XMLDocument* costsDocument;
extern CTexts* gTexts;
extern CLevelHint* gLevelHint;
extern CLoadingScreen* gLoadingScreen;
extern SoundBoard* gSoundBoard;
extern MusicPlayer* gMusicPlayer;
extern CTooltipBox* gTooltipBox;
extern CYesNoDialog* gYesNoDialog;
extern CProductCatalog* gProductCatalog;
extern CProductHint* gProductHint;
extern CCursorMessage* gCursorMessage;

// The level's backdrop (main picture set per season) and its top bar.
extern CBackdrop* gLevelBackdrop;
extern Sprite* gTopBar;
extern CImageButton* gHintButton;
extern CImageButton* gOptionsButton;
extern CImageButton* gHintCloseButton;
extern Animation* gSeedCursor;
extern CFlyingIcons* gFlyingIcons;
extern CStatusPanel* gStatusPanel;

// Per-level season objects (null where the season has none).
extern CRiver* gRiver;
extern CSeasonDecoration* gSeasonDecoration;

// ---- the level's objects ------------------------------------------------------
// Made once at start-up and kept (reset between levels).
extern CUpgrades* gUpgrades;
extern CWorkers* gWorkers;
extern CHireWorkerButton* gHireWorkerButton;
extern CBuildingCatalog* gBuildingCatalog;
extern CBuildings* gBuildings;
extern CWarehouseStore* gWarehouseStore;
extern CMoneyCounter* gMoneyCounter;
extern CLevelClock* gLevelClock;
extern CGoldenTimePanel* gGoldenTimePanel;
extern CStartMissionDialog* gStartMissionDialog;
extern CEndLevelScreen* gEndLevelScreen;
extern CCarPark* gCarPark;
// Made by the level start and deleted when the level is left.
extern CWarehouseBuilding* gWarehouseBuilding;
extern CGardens* gGardens;
extern CSeedShop* gSeedShop;
extern CMissionGoals* gMissionGoals;

// The helicopter (null in levels without one), its order screen (made at
// start-up) and the season's weather (null in a season without weather).
class CHelicopter;
class CHelicopterScreen;
class CWeather;
extern CHelicopter* gHelicopter;
extern CHelicopterScreen* gHelicopterScreen;
extern CWeather* gWeather;
extern CWarehouseScreen* gWarehouseScreen;

// ---- the menus -----------------------------------------------------------------
class CMainMenu;
class CGameMenu;
class COptionsScreen;
extern CMainMenu* gMainMenu;
extern CGameMenu* gGameMenu;
extern COptionsScreen* gOptionsScreen;

// ---- the map -------------------------------------------------------------------
class CMap;
extern CMap* gMap;

// ---- the garage ----------------------------------------------------------------
class CGarage;
extern CGarage* gGarage;

// ---- the awards room ------------------------------------------------------------
class CAwardsRoom;
extern CAwardsRoom* gAwardsRoom;

// ---- the comics ----------------------------------------------------------------
class CComics;
extern CComics* gComics;

// ---- the tutorial ----------------------------------------------------------------
class CTutorial;
extern CTutorial* gTutorial;
