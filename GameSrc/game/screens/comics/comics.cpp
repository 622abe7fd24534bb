// comics.cpp — reading the comics document, running a sequence and drawing it.
#include "screens/comics/comics.h"

#include <algorithm>

#include <tinyxml2.h>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "platform/text.h"
#include "shell/game_globals.h"
#include "shell/profile_document.h"
#include "shell/texts.h"
#include "engine/xml_text.h"
#include "shell/colour.h"

namespace {

// The sequences whose length is not one page: {kind, pages}.
constexpr int SEQUENCES[][2] = {{0, 4}, {4, 2}, {6, 3}, {9, 3}, {12, 3}};
// The first level of each season and the sequence shown before it: {level, kind}.
constexpr int SEASON_STARTS[][2] = {{0, 4}, {8, 6}, {19, 9}, {30, 12}, {39, 15}};

// Null without a resource manager; Read() then leaves the list of pages empty.
const char* ComicsDocument() {
    return gResourceManager ? static_cast<const char*>(gResourceManager->GetFileData(L"comics_xml")) : nullptr;
}

// Null becomes an empty text. The limit counts wide characters after conversion, not UTF-8 bytes.
std::wstring WideCut(const char* utf8, size_t maxChars) {
    std::wstring text = platform::Utf8ToWide(utf8 ? utf8 : "");
    if (text.size() > maxChars) text.resize(maxChars);
    return text;
}

template <typename... Args>
void Log(const wchar_t* format, Args... args) {
    if (gEngine) gEngine->System_Log(format, args...);
}

}  // namespace

CComics::CComics() : CComics(ComicsDocument()) {}

CComics::CComics(const char* documentText)
    : backdrop(L"comics_bg_mid_tex", L"comics_bg_left_tex", L"comics_bg_right_tex"),
      skipHighlight(GameTexture(L"comics_button_tex"), 0.0f, 0.0f, SKIP_WIDTH, SKIP_HEIGHT) {
    if (gResourceManager) font = gResourceManager->GetFont(L"text");
    Read(documentText);
}

// The document is kept only while it is read; the pages keep their texts.
void CComics::Read(const char* documentText) {
    // With no pages read, every later Start() finishes at once.
    if (!documentText) return;
    tinyxml2::XMLDocument document;
    ParseXmlText(document, documentText);
    // Pages are sibling top-level elements, and their order matters: a sequence's kind is the
    // index of its first page, so inserting a page shifts all kinds after it.
    for (const tinyxml2::XMLElement* p = document.FirstChildElement("Comics"); p; p = p->NextSiblingElement("Comics")) {
        // The test comes before the page is added, so exactly MAX_PAGES pages are accepted.
        if (static_cast<int>(pages.size()) == MAX_PAGES) {
            Log(L"Comics: more than %d pages, the rest are left out.", MAX_PAGES);
            break;
        }
        ComicsPage& page = pages.emplace_back();
        page.texture = WideCut(p->Attribute("texture"), MAX_TEXTURE_CHARS);
        for (const tinyxml2::XMLElement* f = p->FirstChildElement("Frame"); f; f = f->NextSiblingElement("Frame")) {
            if (static_cast<int>(page.frames.size()) == MAX_FRAMES) {
                Log(L"Comics: page %d has more than %d frames, the rest are left out.",
                    static_cast<int>(pages.size()) - 1, MAX_FRAMES);
                break;
            }
            ComicsFrame& frame = page.frames.emplace_back();
            frame.texture = WideCut(f->Attribute("texture"), MAX_TEXTURE_CHARS);
            frame.x = static_cast<float>(ReadIntAttribute(f, "X"));
            frame.y = static_cast<float>(ReadIntAttribute(f, "Y"));
            for (const tinyxml2::XMLElement* t = f->FirstChildElement("Text"); t; t = t->NextSiblingElement("Text")) {
                if (static_cast<int>(frame.captions.size()) == MAX_CAPTIONS) {
                    Log(L"Comics: a frame of page %d has more than %d texts, the rest are left out.",
                        static_cast<int>(pages.size()) - 1, MAX_CAPTIONS);
                    break;
                }
                // An empty Text element still adds an empty caption, which counts as a step for
                // Click().
                frame.captions.push_back(WideCut(t->GetText(), MAX_CAPTION_CHARS));
            }
        }
    }
}

// Kind 0 covers pages 0 to 3 and kind 4 covers pages 4 and 5; a kind missing from the table, such
// as 15, is a single page.
int CComics::SequenceLength(int kind) {
    for (const auto& s : SEQUENCES)
        if (s[0] == kind) return s[1];
    return 1;
}

// Only the exact first level of a season matches: level 8 gives kind 6, level 9 gives NONE.
int CComics::SeasonKindBefore(int level) {
    for (const auto& s : SEASON_STARTS)
        if (s[0] == level) return s[1];
    return NONE;
}

// Sprites of the previous sequence are released first, so only the pages of the sequence being
// started hold any.
void CComics::Start(int kind) {
    FreeSprites();
    firstPage = page = kind;
    skipHovered = false;
    frame = captionIndex = 0;
    done = false;
    caption.Clear();
    // A document shorter than the table shows the pages it has.
    const int available = kind >= 0 ? static_cast<int>(pages.size()) - kind : 0;
    // With 14 pages, kind 12 has 2 available, so its table length of 3 is cut to 2. A negative
    // kind or one past the end gives 0.
    pageCount = std::clamp(SequenceLength(kind), 0, std::max(available, 0));
    // An absent sequence counts as already finished, so whoever waits for done is not held up.
    if (pageCount == 0) {
        Log(L"Comics: the document has no page %d.", kind);
        done = true;
        return;
    }
    for (int i = 0; i < pageCount; ++i) PreparePage(pages[firstPage + i]);
}

// Zeroing alpha makes the frames fade in afresh when the same sequence is started again. A frame
// without a texture gets a sprite of zero size, so it still takes its turn in the click order.
void CComics::PreparePage(ComicsPage& p) {
    const TexHandle texture = gResourceManager ? gResourceManager->GetTexture(p.texture.c_str()) : nullptr;
    p.sprite = std::make_unique<Sprite>(texture, 0.0f, 0.0f, PAGE_WIDTH, PAGE_HEIGHT);
    for (ComicsFrame& f : p.frames) {
        const TexHandle t = gResourceManager ? gResourceManager->GetTexture(f.texture.c_str()) : nullptr;
        f.width = t && gEngine ? static_cast<float>(gEngine->Texture_GetWidth(t, true)) : 0.0f;
        f.height = t && gEngine ? static_cast<float>(gEngine->Texture_GetHeight(t, true)) : 0.0f;
        f.sprite = std::make_unique<Sprite>(t, 0.0f, 0.0f, f.width, f.height);
        f.alpha = 0.0f;
    }
}

// The pages, positions and texts stay, so Start() can build the sprites again without reading the
// document.
void CComics::FreeSprites() {
    for (ComicsPage& p : pages) {
        p.sprite.reset();
        for (ComicsFrame& f : p.frames) f.sprite.reset();
    }
}

// Null when the index lies outside the pages that were read, so callers test the result.
ComicsPage* CComics::CurrentPage() {
    return page >= 0 && page < static_cast<int>(pages.size()) ? &pages[page] : nullptr;
}

ComicsFrame* CComics::CurrentFrame() {
    ComicsPage* p = CurrentPage();
    return p && frame >= 0 && frame < static_cast<int>(p->frames.size()) ? &p->frames[frame] : nullptr;
}

bool CComics::Update(float dt, float x, float y) {
    ComicsFrame* f = CurrentFrame();
    if (f) {
        f->alpha = std::min(f->alpha + FRAME_FADE_SPEED * dt, OPAQUE);
        // A caption waits until its frame is fully opaque and the previous caption has faded out
        // completely. Click() only moves captionIndex and starts the fade; the next text is
        // brought up here.
        if (f->alpha >= OPAQUE && caption.alpha <= 0.0f && captionIndex < static_cast<int>(f->captions.size()))
            caption.Show(f->captions[captionIndex].c_str());
    }
    caption.Update(dt);
    skipHovered = x >= SKIP_X && x < SKIP_X + SKIP_WIDTH && y >= SKIP_Y && y < SKIP_Y + SKIP_HEIGHT;
    return skipHovered;
}

// A page without frames and a frame without captions are passed by one click.
void CComics::Click() {
    // Skipping is tested first, so it works even while a frame is still fading in.
    if (skipHovered) {
        done = true;
        return;
    }
    if (firstPage == NONE || done) return;
    const ComicsFrame* f = CurrentFrame();
    // Clicks are ignored until the frame is opaque, so no picture can be passed before it has been
    // seen in full.
    if (f && f->alpha < OPAQUE) return;
    const int captions = f ? static_cast<int>(f->captions.size()) : 0;
    const ComicsPage* p = CurrentPage();
    const int frames = p ? static_cast<int>(p->frames.size()) : 0;
    // With two captions, the first click moves the index from 0 to 1 and the second goes on to the
    // next frame. With none, 0 < -1 fails and one click passes the frame.
    if (captionIndex < captions - 1) {
        ++captionIndex;
    } else {
        captionIndex = 0;
        if (frame < frames - 1) {
            ++frame;
        } else if (page + 1 < firstPage + pageCount) {
            ++page;
            frame = 0;
        } else {
            // Returning before FadeOut() leaves the last picture and caption standing when the
            // sequence ends.
            done = true;
            return;
        }
    }
    caption.FadeOut();
}

void CComics::Draw() {
    if (ComicsPage* p = CurrentPage(); p && p->sprite) {
        p->sprite->Render(PAGE_X, PAGE_Y);
        // Frames after the current one are still at 0; earlier ones stay at 255.
        for (ComicsFrame& f : p->frames) {
            if (!f.sprite || f.alpha <= 0.0f) continue;
            f.sprite->SetColor(WhiteWithAlpha(f.alpha));
            f.sprite->Render(PAGE_X + f.x, PAGE_Y + f.y);
        }
    }
    // The backdrop is drawn after the page and its frames, so its pieces lie over whatever reaches
    // beneath them; the Skip button and the caption come on top.
    backdrop.Draw();
    if (skipHovered) skipHighlight.Render(SKIP_X, SKIP_Y);
    caption.Draw();
    if (font) {
        font->SetColor(SKIP_COLOUR);
        font->scale = SKIP_SCALE;
        font->PrintBox(SKIP_X, SKIP_Y, SKIP_WIDTH, SKIP_HEIGHT, SKIP_ALIGN, L"%s",
                       gTexts ? gTexts->GetText(L"Skip") : L"");
    }
}

// The sprites go before the purge, so none is left referring to a texture the purge releases. With
// firstPage at NONE, Click() no longer advances anything until the next Start().
void CComics::Close() {
    FreeSprites();
    if (gResourceManager) gResourceManager->PurgeGroup(RESOURCE_GROUP);
    firstPage = page = NONE;
}
