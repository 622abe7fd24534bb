// comics.h — CComics: the story told in comics. A page is a full picture on
// which its panels (frames) fade in one after another; under the page the
// caption line tells each frame's lines one at a time, a click moving on to
// the next line, frame and page. Skip ends the sequence at once. A sequence
// is chosen by its kind, the index of its first page: the opening (0), one
// per season (4, 6, 9, 12, 15) and the closing (16). The pages come from the
// comics document "comics_xml", read once when the screen is made; their
// pictures are fetched when a sequence starts and purged when it closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "screens/comics/comics_caption.h"
#include "shell/backdrop.h"

class BitmapFont;

struct ComicsFrame {
    std::unique_ptr<Sprite> sprite;  // made when a sequence starts
    std::wstring texture;
    float alpha = 0.0f;  // 0..255
    float x = 0.0f, y = 0.0f;  // relative to the page's top-left corner
    float width = 0.0f, height = 0.0f;  // the picture's image size
    std::vector<std::wstring> captions;
};

struct ComicsPage {
    std::unique_ptr<Sprite> sprite;  // made when a sequence starts
    std::wstring texture;
    std::vector<ComicsFrame> frames;
};

class CComics {
public:
    static constexpr int OPENING = 0;
    static constexpr int CLOSING = 16;
    static constexpr int NONE = -1;
    static constexpr int RESOURCE_GROUP = 21;  // the pages' and frames' pictures only

    static constexpr float PAGE_X = 94.0f, PAGE_Y = 38.0f;
    static constexpr float PAGE_WIDTH = 836.0f, PAGE_HEIGHT = 627.0f;
    static constexpr float FRAME_FADE_SPEED = 1500.0f;  // alpha per second
    static constexpr float OPAQUE = 255.0f;

    static constexpr float SKIP_X = 821.0f, SKIP_Y = 710.0f, SKIP_WIDTH = 153.0f, SKIP_HEIGHT = 46.0f;
    static constexpr float SKIP_SCALE = 0.6f;
    static constexpr uint32_t SKIP_COLOUR = 0xFF000000;
    static constexpr int SKIP_ALIGN = 10;  // centred both ways

    // What the document may hold. The texts are cut to their length; a page,
    // frame or caption past its count is left out with a line in the log.
    static constexpr size_t MAX_TEXTURE_CHARS = 63;
    static constexpr size_t MAX_CAPTION_CHARS = 511;
    static constexpr int MAX_PAGES = 64;
    static constexpr int MAX_FRAMES = 16;    // per page
    static constexpr int MAX_CAPTIONS = 16;  // per frame

    // Reads "comics_xml" from the resource manager.
    CComics();
    // Reads the comics document's UTF-8 text (null: no pages).
    explicit CComics(const char* documentText);

    // Starts the sequence whose first page is `kind`. A kind without pages in
    // the document is over at once.
    void Start(int kind);
    // The frame and caption fades and the hover over Skip; true while the pointer is on Skip.
    bool Update(float dt, float x, float y);
    // A left click: Skip, or on to the next caption, frame or page.
    void Click();
    void Draw();
    // Purges the sequence's pictures and returns to no sequence.
    void Close();
    bool IsDone() const { return done; }
    int Kind() const { return firstPage; }

    // The number of pages the sequence of `kind` shows by the table of kinds.
    static int SequenceLength(int kind);
    // The season's sequence shown before a level that opens a season (0, 8, 19, 30, 39), else NONE.
    static int SeasonKindBefore(int level);

    CComicsCaption caption;
    BitmapFont* font = nullptr;
    CBackdrop backdrop;
    Sprite skipHighlight;
    bool skipHovered = false;
    bool done = false;
    int pageCount = 0;
    int firstPage = NONE;
    int page = NONE;
    int frame = 0;
    int captionIndex = 0;
    std::vector<ComicsPage> pages;

private:
    void Read(const char* documentText);
    void PreparePage(ComicsPage& p);
    void FreeSprites();
    ComicsPage* CurrentPage();
    ComicsFrame* CurrentFrame();
};
