// comics_fixture.h — what the comics tests share: comics documents made at
// test time (pages of frames with numbered captions) and a fake engine that
// takes the screen's log lines.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/comics/comics.h"
#include "shell/game_globals.h"
#include "shell_services/fake_engine.h"

namespace comics_test {

// One page: the number of captions of each of its frames.
using PageShape = std::vector<int>;

// Page p is "page<p>_tex"; its frame f is "frame<p>_<f>_tex" at (10 f, 20 f)
// and says "p.f.c" for its caption c.
inline std::string DocumentText(const std::vector<PageShape>& pages) {
    std::string text;
    for (size_t p = 0; p < pages.size(); ++p) {
        text += "<Comics texture=\"page" + std::to_string(p) + "_tex\">";
        for (size_t f = 0; f < pages[p].size(); ++f) {
            text += "<Frame texture=\"frame" + std::to_string(p) + "_" + std::to_string(f) + "_tex\" X=\"" +
                    std::to_string(10 * f) + "\" Y=\"" + std::to_string(20 * f) + "\">";
            for (int c = 0; c < pages[p][f]; ++c)
                text += "<Text>" + std::to_string(p) + "." + std::to_string(f) + "." + std::to_string(c) + "</Text>";
            text += "</Frame>";
        }
        text += "</Comics>";
    }
    return text;
}

// The seventeen pages of the game's sequences, each with one frame of one caption.
inline std::vector<PageShape> SeventeenPages() { return std::vector<PageShape>(17, PageShape{1}); }

class ComicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gResourceManager = nullptr;
        gTexts = nullptr;
        gEngine = &engine;
    }
    void TearDown() override {
        comics.reset();
        gEngine = nullptr;
    }

    CComics& Make(const std::vector<PageShape>& pages) { return MakeFromText(DocumentText(pages)); }
    CComics& MakeFromText(const std::string& text) {
        comics = std::make_unique<CComics>(text.c_str());
        return *comics;
    }

    // The caption on show ("" when none).
    std::wstring Shown() const { return comics->caption.text ? comics->caption.text : L""; }

    // Long enough for any fade to finish; the pointer away from Skip.
    void Settle() {
        for (int i = 0; i < 3; ++i) comics->Update(0.2f, 0.0f, 0.0f);
    }

    FakeEngine engine;
    std::unique_ptr<CComics> comics;
};

}  // namespace comics_test
