// frame_animation.cpp — FrameAnimation: frames read from a frames document,
// each a trimmed piece drawn at its offset inside the full frame.
#include "frame_animation.h"

#include <algorithm>
#include <cstring>
#include <tinyxml2.h>

#include "xml_text.h"

namespace {

// Refuses absurd frame counts in a document instead of allocating gigabytes.
constexpr int kMaxFrameRecords = 100000;

// value starts at 0, which is the result when the query writes nothing to it, so a missing
// attribute reads as zero.
int IntAttribute(const tinyxml2::XMLElement* element, const char* name) {
    int value = 0;
    QueryIntAttribute(element, name, &value);
    return value;
}

}  // namespace

// The 64 by 64 rectangle only stands in until SetFrame(0) applies the first record. With a null
// document it stays, frameCount keeps its default of 1 and there is no table.
FrameAnimation::FrameAnimation(TexHandle texture, const char* framesDocument, float fps)
    : Sprite(texture, 0.0f, 0.0f, 64.0f, 64.0f) {
    secondsPerFrame = animation_playback::SecondsPerFrame(engine, fps);
    if (!framesDocument) return;

    tinyxml2::XMLDocument document;
    ParseXmlText(document, framesDocument);
    const tinyxml2::XMLElement* root = document.RootElement();
    int count = 0;
    // Any other root element leaves count at 0, so the loop below reads nothing even if that root
    // has frame children.
    if (root && std::strcmp(root->Value(), "Frames") == 0) count = IntAttribute(root, "NumFrames");
    count = std::clamp(count, 0, kMaxFrameRecords);

    frameCount = count;
    tableSize_ = count;
    // At least one record is allocated, so frames is non-null even for an empty document;
    // tableSize_ of 0 still makes GetFrameRecord return null.
    frames = new FrameRecord[count > 0 ? count : 1]();  // missing frames stay zero
    int filled = 0;
    // The declared count rules, not the number of elements: with NumFrames 3, five elements fill
    // three records, and two elements leave the third zeroed.
    for (const tinyxml2::XMLElement* e = root ? root->FirstChildElement("frame") : nullptr; e && filled < count;
         e = e->NextSiblingElement("frame")) {
        FrameRecord& r = frames[filled++];
        r.x = IntAttribute(e, "X");
        r.y = IntAttribute(e, "Y");
        r.tx = IntAttribute(e, "TX");
        r.ty = IntAttribute(e, "TY");
        r.width = IntAttribute(e, "Width");
        r.height = IntAttribute(e, "Height");
    }
    SetFrame(0);
}

FrameAnimation::~FrameAnimation() { FreeFrames(); }

void FrameAnimation::FreeFrames() {
    // A borrowed table belongs to another animation, and deleting it here would free it twice.
    if (!framesBorrowed) delete[] frames;
    frames = nullptr;
    tableSize_ = 0;
    framesBorrowed = false;
}

void FrameAnimation::ShareFrames(const FrameAnimation& owner) {
    // Passes tableSize_ and not frameCount, because callers may have lowered frameCount below the
    // real size of the table.
    ShareFrames(owner.frames, owner.tableSize_);
}

void FrameAnimation::ShareFrames(FrameRecord* table, int count) {
    // Without this check, sharing an animation's own table with itself would free the table and
    // then keep the dangling pointer.
    if (table == frames) return;
    FreeFrames();
    // The table is used in place, so its owner must outlive this animation or at least its use of
    // the table.
    frames = table;
    tableSize_ = table ? std::max(count, 0) : 0;
    frameCount = tableSize_;
    framesBorrowed = true;
}

const FrameRecord* FrameAnimation::GetFrameRecord(int n) const {
    return (frames && n >= 0 && n < tableSize_) ? &frames[n] : nullptr;
}

void FrameAnimation::Play() { animation_playback::Play(*this); }

void FrameAnimation::SetMode(int newMode) { animation_playback::SetMode(*this, newMode); }

void FrameAnimation::SetSpeed(float fps) { secondsPerFrame = animation_playback::SecondsPerFrame(engine, fps); }

void FrameAnimation::Update(float seconds) { animation_playback::Update(*this, seconds); }

void FrameAnimation::SetFrame(int n) {
    currentFrame = animation_playback::WrapFrame(n, firstFrame, frameCount);
    // Without a record for the frame, the sprite keeps its previous texture rectangle.
    if (const FrameRecord* r = GetFrameRecord(currentFrame)) {
        SetTextureRect(static_cast<float>(r->tx), static_cast<float>(r->ty), static_cast<float>(r->width),
                       static_cast<float>(r->height), true);
    }
}

// With hotX 32, a 64 wide full frame and a piece 20 wide at x 10, the result is 32 - 10 = 22.
// Flipped, the gap on the other side counts: 32 - (64 - 10 - 20) = -2. The flipped case needs
// fullFrameWidth, which the constructor does not read from the document.
float FrameAnimation::OffsetHotX() const {
    const FrameRecord* r = GetFrameRecord(currentFrame);
    if (!r) return hotX;
    return flipX ? hotX - (fullFrameWidth - static_cast<float>(r->x) - static_cast<float>(r->width))
                 : hotX - static_cast<float>(r->x);
}

float FrameAnimation::OffsetHotY() const {
    const FrameRecord* r = GetFrameRecord(currentFrame);
    if (!r) return hotY;
    return flipY ? hotY - (fullFrameHeight - static_cast<float>(r->y) - static_cast<float>(r->height))
                 : hotY - static_cast<float>(r->y);
}

void FrameAnimation::Render(float x, float y) {
    // The base class draws with the hot spot members, so they are changed for this one call.
    // Without the restore, the offset would add up from draw to draw.
    const float savedX = hotX, savedY = hotY;
    hotX = OffsetHotX();
    hotY = OffsetHotY();
    Sprite::Render(x, y);
    hotX = savedX, hotY = savedY;
}

void FrameAnimation::RenderEx(float x, float y, float rot, float hscale, float vscale) {
    const float savedX = hotX, savedY = hotY;
    hotX = OffsetHotX();
    hotY = OffsetHotY();
    Sprite::RenderEx(x, y, rot, hscale, vscale);
    hotX = savedX, hotY = savedY;
}

void FrameAnimation::RenderExSnapped(float x, float y, float rot, float hscale, float vscale) {
    const float savedX = hotX, savedY = hotY;
    hotX = OffsetHotX();
    hotY = OffsetHotY();
    Sprite::RenderExSnapped(x, y, rot, hscale, vscale);
    hotX = savedX, hotY = savedY;
}
