// tutorial.h — CTutorial: the lessons that teach the first levels and, once,
// the map and the garage. A lesson is a list of steps from the tutorial
// document. A step waits for a numbered game event (its start action), then
// the tutor speaks, the screen darkens around a spotlight and an arrow points
// at something; the step ends with another event (its complete action).
// While a step is on screen the game runs in tutorial mode and accepts only
// the action the step asks for; the Skip link drops the rest of the lesson
// after a yes/no question.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "screens/tutorial/tutorial_arrow.h"
#include "screens/tutorial/tutorial_message.h"
#include "screens/tutorial/tutorial_spotlight.h"
#include "shell/yes_no_dialog.h"

// One "Item" of a lesson.
struct TutorialStep {
    float scale = 0.0f;
    float circleX = 0.0f, circleY = 0.0f;
    float arrowX = 0.0f, arrowY = 0.0f;
    int align = 0;
    bool flip = false;
    int actToStart = 0, actToComplete = 0;
    int textId = 0;
    bool shown = false;
};

class CTutorial {
public:
    static constexpr const wchar_t* TEXTS_FILE = L"resource\\Data\\XML\\Tutorial_text.txt";
    static constexpr int LINE_READ_BYTES = 1024;  // at most 1023 bytes per read line
    static constexpr int MAP_LESSON = -1;         // Start's level index of the map lesson
    // Lessons 3 and 7 on are shown once per player; the others every time.
    static constexpr int ONCE_LESSON = 3, FIRST_ONCE_LESSON_AFTER = 6;
    static constexpr int MAX_STEPS = 64;      // a lesson's items beyond this are not read
    static constexpr int LESSON_MARK_MAX = 50;  // the profile's mark names a level, 1..50
    // Events that have a meaning outside the step handler.
    static constexpr int LEVEL_STARTED = 1;
    static constexpr int HINT_OPENED = 17;
    static constexpr int MAP_LESSON_START = 50;
    // A step completed by the warehouse screen's OK moves down with each
    // extra car panel of the first season.
    static constexpr int WAREHOUSE_OK = 10;
    static constexpr float ONE_CAR_SHIFT = 176.0f, TWO_CARS_SHIFT = 350.0f;
    static constexpr int ANSWER_YES = 1;

    // The document "tutorial_xml" and the texts file from the program folder.
    CTutorial();
    // The document's text and the texts file as an engine path (for tests).
    CTutorial(const char* documentText, const std::wstring& textsPath);
    CTutorial(const CTutorial&) = delete;
    CTutorial& operator=(const CTutorial&) = delete;

    // Prepares the lesson of a level (0-based) or the map lesson (MAP_LESSON).
    void Start(int levelIndex);
    // A game event.
    void Report(int action);
    // The current step's complete action while a lesson runs, else -1.
    int ExpectedAction() const;
    bool IsSettled() const { return !fadingIn && !fadingOut; }
    // True when the pointer is over something clickable.
    bool Update(float dt, float x, float y);
    void Draw();
    // The Skip link and its question; the end of every tutorial-mode click.
    void Click();
    // Off the screen at once (the level is left).
    void Hide();

    // The step being prepared or shown, null when none.
    TutorialStep* CurrentStep();
    const std::wstring& StepText(int textId, int line) const;
    int TextGroupCount() const { return static_cast<int>(texts.size()); }

    CTutorialSpotlight spotlight;
    CTutorialArrow arrow;
    CTutorialMessage message;
    std::vector<std::vector<std::wstring>> texts;  // groups of lines
    CYesNoDialog skipDialog;
    tinyxml2::XMLDocument document;
    int lastAction = -1;
    int stepIndex = -1;
    bool active = false;
    bool stepShown = false;
    bool fadingIn = false, fadingOut = false;
    std::vector<TutorialStep> steps;

private:
    void ReadTexts(const std::wstring& enginePath);
    void ReadSteps(const tinyxml2::XMLElement* lesson, int lessonNumber);
    void NextStep();
    void ShowStep(TutorialStep& step);
    // The profile's lesson mark, brought into 0..LESSON_MARK_MAX.
    int LessonMark() const;
};
