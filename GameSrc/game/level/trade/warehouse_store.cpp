// warehouse_store.cpp — the warehouse's stock and its strip at the right edge.
#include "level/trade/warehouse_store.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/resource_manager.h"
#include "shell/backdrop.h"
#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "level/font_style.h"
#include "platform/text.h"

namespace {

constexpr float ICON_FPS = 1.0f;  // the frames are product types, never played

// Sums and counts are worked out in 64 bits and brought back through here, so a value past either
// end of int stops at that end instead of wrapping round.
int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

CWarehouseStore::CWarehouseStore()
    : stripTop(GameTexture(L"SkladInfo_bg_tex"), 0.0f, 0.0f, STRIP_WIDTH, EDGE_HEIGHT),
      stripMiddle(GameTexture(L"SkladInfo_bg_tex"), 0.0f, MIDDLE_SOURCE_Y, STRIP_WIDTH, ROW_HEIGHT),
      stripBottom(GameTexture(L"SkladInfo_bg_tex"), 0.0f, BOTTOM_SOURCE_Y, STRIP_WIDTH, EDGE_HEIGHT),
      typeIcons(GameTexture(L"SkladInfo_types_tex"), ICON_FRAMES, ICON_FPS, 0.0f, 0.0f, ICON_SIZE, ICON_SIZE) {
    // The top slice is anchored at its lower edge, the middle one at its centre and the bottom one
    // at its upper edge. The offsets in drawStrip count on this; with other hot spots the slices
    // would overlap or leave gaps.
    stripTop.SetHotSpot(STRIP_HOT_X, EDGE_HEIGHT);
    stripMiddle.SetHotSpot(STRIP_HOT_X, ROW_HEIGHT / 2.0f);
    stripBottom.SetHotSpot(STRIP_HOT_X, 0.0f);
    typeIcons.SetHotSpot(ICON_HOT, ICON_HOT);
    if (gResourceManager) font = gResourceManager->GetFont(L"number_money_white");
}

void CWarehouseStore::clear() { entries.clear(); }

int CWarehouseStore::total() const {
    // In 64 bits: outside data may hold counts whose sum passes an int.
    long long sum = 0;
    // A negative count is read as 0, so it can't cancel out units of another type: counts 5, -3
    // and 7 give 12.
    for (const StockEntry& entry : entries) sum += std::max(entry.count, 0);
    return ClampToInt(sum);
}

int CWarehouseStore::fitting(int wanted) const {
    // Room goes negative when more is held than the capacity, and the max below turns that into 0.
    // With capacity 50 and 47 held, a wish for 5 gets 3; with 60 held it gets 0.
    const long long room = static_cast<long long>(capacity) - total();
    return ClampToInt(std::max(0LL, std::min<long long>(wanted, room)));
}

void CWarehouseStore::add(int type, int n) {
    if (!IsStorable(type) || n < 1) return;
    // A type already held grows in place; only a new one is appended. This keeps one entry per
    // type, which Find relies on because it stops at the first match.
    if (StockEntry* entry = Find(type))
        entry->count = ClampToInt(static_cast<long long>(entry->count) + n);
    else
        entries.push_back({n, type});
    PlayGameEffect("CatchProduct");
}

int CWarehouseStore::available(int type, int wanted) const {
    const StockEntry* entry = Find(type);
    if (!entry) return 0;
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    return std::clamp(wanted, 0, std::max(entry->count, 0));
}

bool CWarehouseStore::take(int type, int n) {
    StockEntry* entry = Find(type);
    // A negative n has to be refused, because subtracting it would add stock.
    if (!entry || n < 0 || entry->count < n) return false;
    entry->count -= n;
    // The pointer's distance from the start of the vector is the entry's index. Erasing shifts the
    // later entries up in order and leaves the pointer unusable.
    if (entry->count == 0) entries.erase(entries.begin() + (entry - entries.data()));
    return true;
}

void CWarehouseStore::compact() {
    std::erase_if(entries, [](const StockEntry& entry) { return entry.count == 0; });
}

int CWarehouseStore::countOf(int type) const {
    const StockEntry* entry = Find(type);
    return entry ? entry->count : 0;
}

StockEntry* CWarehouseStore::Find(int type) {
    auto it = std::find_if(entries.begin(), entries.end(), [type](const StockEntry& e) { return e.type == type; });
    return it == entries.end() ? nullptr : &*it;
}

const StockEntry* CWarehouseStore::Find(int type) const {
    // The cast only shares the search: the other overload changes nothing, and the result leaves
    // here as const again.
    return const_cast<CWarehouseStore*>(this)->Find(type);
}

void CWarehouseStore::drawStrip() {
    if (entries.empty()) return;
    // Three entries give a half of 22.5, so the rows are centred at 361.5, 376.5 and 391.5. The
    // top slice then ends at 354 and the bottom one begins at 399, exactly where the outer rows
    // stop.
    const float half = static_cast<float>(entries.size()) * ROW_HEIGHT / 2.0f;
    stripTop.Render(STRIP_X, STRIP_CENTRE_Y - half - ROW_HEIGHT / 2.0f);
    FontStyle style(font, COUNT_COLOUR, COUNT_SCALE);
    for (size_t i = 0; i < entries.size(); ++i) {
        const float y = STRIP_CENTRE_Y - half + ROW_HEIGHT * static_cast<float>(i);
        stripMiddle.Render(STRIP_X, y);
        // The product type is itself the frame number, so the picture's frames must stay in type
        // order.
        typeIcons.SetFrame(entries[i].type);
        typeIcons.Render(STRIP_X + ICON_SHIFT_X, y);
        if (!font) continue;
        // A long count would run off the screen's edge: it moves left over the icon instead.
        const std::wstring figure = platform::FormatWide(L"%d", entries[i].count);
        const float x = std::min(STRIP_X, SCREEN_RIGHT - font->TextWidth(figure.c_str()));
        font->RenderText(x, y + COUNT_SHIFT_Y, TEXT_LEFT, figure.c_str());
    }
    stripBottom.Render(STRIP_X, STRIP_CENTRE_Y + half - ROW_HEIGHT / 2.0f);
}
