// game_globals.cpp — definitions of the shared game state and the globals of
// the single-instance objects (all null until created).
#include "game_globals.h"

// Gives the shared variables their single definition and their values before start-up. These are
// constants, set before any constructor of a global object runs, so such a constructor can already
// test them. Nothing here creates or deletes an object, so code that may run too early has to
// check for null.
Engine* gEngine = nullptr;

float frameDelta = 0.0f;
float mouseX = 0.0f, mouseY = 0.0f;
int hoverFlag = 0;

// All three start equal, so the pending screen does not differ from the current one until a change
// is requested.
GameState currentState = GameState::Splash;
GameState pendingState = GameState::Splash;
GameState previousState = GameState::Splash;
// A plain int, so the compiler accepts any number; use the SubState constants.
int LevelSubState = SubState::Playing;
// Not a usable index: code that looks up a level by this number must wait until one is chosen.
int CurrentLevel = -1;
int CurrentSeason = 0;
bool levelStarted = false;
bool levelFinished = false;
bool worldRunning = true;
bool quitRequested = false;
float musicTimer = 0.0f;
// A tinyxml2 element belongs to its document, so this pointer must not be deleted and is valid
// only while that document lives.
const tinyxml2::XMLElement* LevelElement = nullptr;

CScreenFader* gScreenFader = nullptr;
CDimmer* gDimmer = nullptr;
// GameTexture returns null without it, and sprites that look up their texture in a constructor
// stay untextured, so it has to be created before them.
ResourceManager* gResourceManager = nullptr;
CLogoProgress* gLogoProgress = nullptr;
CSplash* gSplash = nullptr;
CProfiles* gProfiles = nullptr;

tinyxml2::XMLDocument* levelDocument = nullptr;
tinyxml2::XMLDocument* costsDocument = nullptr;
CTexts* gTexts = nullptr;
CLevelHint* gLevelHint = nullptr;
CProductCatalog* gProductCatalog = nullptr;
CProductHint* gProductHint = nullptr;
CCursorMessage* gCursorMessage = nullptr;
CFlyingIcons* gFlyingIcons = nullptr;
CStatusPanel* gStatusPanel = nullptr;
CLoadingScreen* gLoadingScreen = nullptr;
SoundBoard* gSoundBoard = nullptr;
MusicPlayer* gMusicPlayer = nullptr;
CTooltipBox* gTooltipBox = nullptr;
CYesNoDialog* gYesNoDialog = nullptr;

CBackdrop* gLevelBackdrop = nullptr;
Sprite* gTopBar = nullptr;
CImageButton* gHintButton = nullptr;
CImageButton* gOptionsButton = nullptr;
CImageButton* gHintCloseButton = nullptr;
Animation* gSeedCursor = nullptr;

// For this and the next pointer null can also mean that the season has no such object, so it does
// not show that loading is still to come.
CRiver* gRiver = nullptr;
CSeasonDecoration* gSeasonDecoration = nullptr;

CUpgrades* gUpgrades = nullptr;
CWorkers* gWorkers = nullptr;
CHireWorkerButton* gHireWorkerButton = nullptr;
CBuildingCatalog* gBuildingCatalog = nullptr;
CBuildings* gBuildings = nullptr;
CWarehouseStore* gWarehouseStore = nullptr;
CMoneyCounter* gMoneyCounter = nullptr;
CLevelClock* gLevelClock = nullptr;
CGoldenTimePanel* gGoldenTimePanel = nullptr;
CStartMissionDialog* gStartMissionDialog = nullptr;
CEndLevelScreen* gEndLevelScreen = nullptr;
// This and the next three live only as long as a level, unlike the objects above, so a copy of the
// pointer kept between levels would dangle.
CWarehouseBuilding* gWarehouseBuilding = nullptr;
CGardens* gGardens = nullptr;
CSeedShop* gSeedShop = nullptr;
CMissionGoals* gMissionGoals = nullptr;
CHelicopter* gHelicopter = nullptr;
CHelicopterScreen* gHelicopterScreen = nullptr;
CWeather* gWeather = nullptr;
CCarPark* gCarPark = nullptr;
CWarehouseScreen* gWarehouseScreen = nullptr;

CMainMenu* gMainMenu = nullptr;
CGameMenu* gGameMenu = nullptr;
COptionsScreen* gOptionsScreen = nullptr;

CMap* gMap = nullptr;
CGarage* gGarage = nullptr;
CAwardsRoom* gAwardsRoom = nullptr;

CComics* gComics = nullptr;
CTutorial* gTutorial = nullptr;
