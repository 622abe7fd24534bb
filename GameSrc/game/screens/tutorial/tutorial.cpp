// tutorial.cpp — lessons, steps and the events that move them on.
#include "screens/tutorial/tutorial.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/data_documents.h"
#include "shell/game_globals.h"
#include "shell/profiles.h"
#include "shell/texts.h"
#include "shell/upgrades.h"
#include "engine/xml_text.h"

namespace {

// Runs a lesson as a chain of steps driven by numbered events. Start reads a lesson's items and
// prepares the first step; Report shows a step on its start action and fades it out on its
// complete action. Update notices the end of a fade, prepares the next step and may show it at
// once. stepShown covers the whole time on screen, fades included, while a step's own shown flag
// ends as soon as its fade-out begins.
const std::wstring NO_TEXT;

// A missing attribute and text that is no number both read as 0.
int IntAttribute(const tinyxml2::XMLElement* e, const char* name) {
    const char* text = e->Attribute(name);
    return text ? std::atoi(text) : 0;
}

float RealAttribute(const tinyxml2::XMLElement* e, const char* name) {
    const char* text = e->Attribute(name);
    return text ? static_cast<float>(std::atof(text)) : 0.0f;
}

// The first-season car panels bought beyond the first move the warehouse
// screen's OK button down.
float WarehouseOkShift() {
    if (!gUpgrades) return 0.0f;
    switch (gUpgrades->carCount[0].level) {
        case 1: return CTutorial::ONE_CAR_SHIFT;
        case 2: return CTutorial::TWO_CARS_SHIFT;
        default: return 0.0f;
    }
}

void Log(const wchar_t* text) {
    if (gEngine) gEngine->System_Log(L"%s", text);
}

}  // namespace

CTutorial::CTutorial() {
    ReadTexts(gEngine ? std::wstring(gEngine->Resource_MakePath(TEXTS_FILE)) : TEXTS_FILE);
    std::unique_ptr<tinyxml2::XMLDocument> loaded(LoadDataDocument(L"tutorial_xml"));
    // An XMLDocument cannot be assigned, so the loaded one is deep-copied into the member, and the
    // unique_ptr then frees the original.
    loaded->DeepCopy(&document);
}

CTutorial::CTutorial(const char* documentText, const std::wstring& textsPath) {
    ReadTexts(textsPath);
    // With null text the document stays empty, so Start finds no lesson and leaves the tutorial
    // inactive.
    if (documentText) ParseXmlText(document, documentText);
}

void CTutorial::ReadTexts(const std::wstring& enginePath) {
    FILE* file = platform::OpenFile(platform::NativePath(enginePath), "rb");
    if (!file) {
        if (gEngine) gEngine->System_Log(L"Font '%s' not found.", enginePath.c_str());
        return;
    }
    char buffer[LINE_READ_BYTES];
    std::vector<std::wstring> group;
    while (std::fgets(buffer, sizeof buffer, file)) {
        // Only a line break in the first byte makes a line blank; a line holding just a space is
        // text.
        if (buffer[0] == '\n' || buffer[0] == '\r') {
            // The first blank line closes a group; a group without one is not kept.
            if (!group.empty()) texts.push_back(std::move(group));
            // A moved-from vector has no promised content, so it is cleared before the next group.
            group.clear();
            continue;
        }
        std::wstring line = platform::Utf8ToWide(buffer);
        // The line feed stays; a carriage return would be drawn as a glyph.
        std::erase(line, L'\r');
        group.push_back(std::move(line));
    }
    std::fclose(file);
}

const std::wstring& CTutorial::StepText(int textId, int line) const {
    // NO_TEXT itself is returned by reference, because ReadSteps compares addresses to tell a
    // missing line from one that exists.
    if (textId < 0 || textId >= TextGroupCount()) return NO_TEXT;
    const std::vector<std::wstring>& group = texts[textId];
    if (line < 0 || line >= static_cast<int>(group.size())) return NO_TEXT;
    return group[line];
}

int CTutorial::LessonMark() const {
    if (!gProfiles) return 0;
    const int mark = gProfiles->tutorialLevel;
    // A stored mark of 60 counts as 50; the profile itself is not corrected here.
    const int sound = std::clamp(mark, 0, LESSON_MARK_MAX);
    if (sound != mark && gEngine)
        gEngine->System_Log(L"Tutorial: the profile's lesson mark %d is out of range, taken as %d.", mark, sound);
    return sound;
}

void CTutorial::Start(int levelIndex) {
    // A step of an earlier lesson still on screen goes (a level can be entered
    // without leaving the screen it was on, as the autoplayer does).
    Hide();
    if (gProfiles && !gProfiles->hintChecked) {
        active = false;
        return;
    }
    steps.clear();
    // Level index 0 reads "Level_1"; MAP_LESSON, which is -1, reads "Level_0".
    const int n = levelIndex + 1;
    const std::string name = "Level_" + std::to_string(n);
    const tinyxml2::XMLElement* lesson = document.FirstChildElement(name.c_str());
    if (!lesson) {
        active = false;
        return;
    }
    if (levelIndex == ONCE_LESSON - 1 || n > FIRST_ONCE_LESSON_AFTER) {
        // With mark 3, level index 2 (n = 3) is skipped, while index 6 (n = 7) runs and raises the
        // mark to 7.
        if (LessonMark() >= n) {
            active = false;
            return;
        }
        // The mark is stored before the first step appears, so a lesson left halfway still counts
        // as seen.
        if (gProfiles) gProfiles->SetTutorial(n);
    }
    ReadSteps(lesson, n);
    lastAction = -1;
    stepIndex = -1;
    // Set before NextStep, which turns it off again for a lesson without items.
    active = true;
    message.panel.Clear();
    spotlight.Reset(0.0f);
    NextStep();
}

void CTutorial::ReadSteps(const tinyxml2::XMLElement* lesson, int lessonNumber) {
    // One text group serves the whole lesson; the item's position picks the line, so items and
    // lines must keep the same order.
    const int textId = IntAttribute(lesson, "Text_ID");
    const float okShift = WarehouseOkShift();
    for (const tinyxml2::XMLElement* item = lesson->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item")) {
        if (static_cast<int>(steps.size()) == MAX_STEPS) {
            if (gEngine) gEngine->System_Log(L"Tutorial: lesson %d has more than %d steps; the rest are left out.",
                                             lessonNumber, MAX_STEPS);
            break;
        }
        TutorialStep s;
        s.actToStart = IntAttribute(item, "ActToStart");
        s.actToComplete = IntAttribute(item, "ActToComplete");
        s.circleX = static_cast<float>(IntAttribute(item, "Circle_X"));
        s.circleY = static_cast<float>(IntAttribute(item, "Circle_Y"));
        s.scale = RealAttribute(item, "Scale");
        s.align = IntAttribute(item, "Align");
        s.arrowX = static_cast<float>(IntAttribute(item, "Arrow_X"));
        s.arrowY = static_cast<float>(IntAttribute(item, "Arrow_Y"));
        s.flip = IntAttribute(item, "Flip") == 1;
        s.textId = textId;
        if (s.actToComplete == WAREHOUSE_OK) {
            // Circle and arrow move together: with one extra car panel a step at y 300 goes to
            // 476.
            s.circleY += okShift;
            s.arrowY += okShift;
        }
        // A step without its line shows an empty bubble; say so once.
        if (&StepText(textId, static_cast<int>(steps.size())) == &NO_TEXT && gEngine)
            gEngine->System_Log(L"Tutorial: lesson %d has no text for step %d.", lessonNumber,
                                static_cast<int>(steps.size()));
        // Added last, because steps.size() served above as this step's own index.
        steps.push_back(s);
    }
}

// The pointer leads into steps, so it must not be kept across Start, which rebuilds the vector.
TutorialStep* CTutorial::CurrentStep() {
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return nullptr;
    return &steps[stepIndex];
}

// Only prepares the step; ShowStep puts it on screen once its start action has come.
void CTutorial::NextStep() {
    ++stepIndex;
    if (stepIndex >= static_cast<int>(steps.size())) {
        active = false;
        return;
    }
    const TutorialStep& s = steps[stepIndex];
    message.SetText(&StepText(s.textId, stepIndex), s.flip, s.actToComplete);
    spotlight.MoveTo(s.circleX, s.circleY, s.scale);
    arrow.Place(s.arrowX, s.arrowY, s.align);
}

void CTutorial::ShowStep(TutorialStep& s) {
    stepShown = true;
    fadingIn = true;
    s.shown = true;
    message.Show();
}

int CTutorial::ExpectedAction() const {
    if (!active || stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return -1;
    return steps[stepIndex].actToComplete;
}

void CTutorial::Report(int action) {
    // An event during a fade is dropped entirely and does not even replace lastAction.
    if (fadingIn || fadingOut) return;  // lost
    // Events that come while the pointer is on Skip or the question is open become -1, so using
    // the link does not complete the step.
    lastAction = skipDialog.IsOpen() || message.SkipHovered() ? -1 : action;
    TutorialStep* s = CurrentStep();
    if (!active || !s) return;
    if (s->shown && lastAction == s->actToComplete) {
        fadingOut = true;
        s->shown = false;
        message.Hide();
    } else if (!s->shown && lastAction == s->actToStart && !stepShown) {
        ShowStep(*s);
    }
}

bool CTutorial::Update(float dt, float x, float y) {
    if (!stepShown) return false;
    bool hover;
    // While the question is open the message is not updated.
    if (skipDialog.IsOpen()) {
        hover = skipDialog.Update(dt, x, y);
    } else {
        arrow.Update(dt);
        spotlight.Update(dt);
        hover = message.Update(dt, x, y);
    }
    if (fadingOut && message.Alpha() <= 0.0f) {
        fadingOut = false;
        stepShown = false;
        NextStep();
        TutorialStep* s = CurrentStep();
        // The action that ended one step can also start the next: if step 1 completes on 5 and
        // step 2 starts on 5, step 2 follows straight after the fade-out.
        if (active && s && lastAction == s->actToStart) ShowStep(*s);
    } else if (fadingIn && message.Alpha() >= CTutorialTextPanel::OPAQUE) {
        fadingIn = false;
    }
    return hover;
}

void CTutorial::Draw() {
    if (!stepShown) return;
    spotlight.Draw();
    // The arrow waits until the text has faded in and goes as soon as it begins to fade out.
    if (!fadingIn && !fadingOut) arrow.Draw();
    message.Draw();
    if (skipDialog.IsOpen()) skipDialog.Draw();
}

void CTutorial::Click() {
    if (skipDialog.IsOpen()) {
        // Any other answer, or none, leaves the lesson as it was.
        if (skipDialog.Click() != ANSWER_YES) return;
        // With active off, Update finishes the fade but does not show the step after it.
        active = false;
        fadingOut = true;
        if (TutorialStep* s = CurrentStep()) s->shown = false;
        message.Hide();
        return;
    }
    if (!message.SkipHovered()) return;
    // Zero time and a pointer outside the screen refresh the hover test without advancing
    // anything, so Skip does not stay hovered behind the question.
    message.Update(0.0f, -1.0f, -1.0f);
    skipDialog.Show(gTexts ? gTexts->GetText(L"Tutorial_skip") : L"Tutorial_skip");
}

void CTutorial::Hide() {
    stepShown = false;
    // Both flags must go too, as Report drops events while either is set.
    fadingIn = fadingOut = false;
    message.panel.Clear();
    skipDialog.Close();
}
