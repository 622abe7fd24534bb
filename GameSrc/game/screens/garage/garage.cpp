// garage.cpp — the garage's pages, its bar and the blur under the pages.
#include "screens/garage/garage.h"

#include "shell/game_globals.h"
#include "shell/sound_board.h"
#include "shell/widget_hit.h"

// Switches the garage between its bare view and two pages, shop and help, with page deciding who
// gets updates and clicks. Opening a page slides the bar out; closing one resets the bar and
// leaves the page's last alpha to be cleared by the next Update. Clicks carry no position: they
// act on the hover state left by the preceding Update, so Update has to run first.
CGarage::CGarage()
    : help(gBuildingCatalog),
      backdrop(L"garage_bg_main_tex", L"bg_left_tex", L"bg_right_tex"),
      blur(GameTexture(L"garage_bg_blur_tex"), 0.0f, 0.0f, BLUR_W, BLUR_H) {
    blur.SetColor(static_cast<uint32_t>(blurAlpha) << 24 | 0xFFFFFFu);
}

// The cache holds the number of unlocked cars, not the season: season 2 stores 3 and unlocks
// panels 0, 1 and 2. Repeated calls with the same season return early and spare the shop a refresh
// of all its buttons.
void CGarage::SetSeason(int season) {
    if (season + 1 == seasonCache) return;
    seasonCache = season + 1;
    shop.SetVisibleCars(season + 1);
}

void CGarage::Enter() { bar.Reset(); }

void CGarage::OpenShop() {
    page = SHOP_PAGE;
    shop.Open();
    bar.SlideOut();
}

// The blur jumps straight between 0 and 255. The exact float comparison is sound because blurAlpha
// only ever takes these two values.
void CGarage::StepBlur() {
    const float wanted = page != NO_PAGE ? OPAQUE : 0.0f;
    if (blurAlpha == wanted) return;
    blurAlpha = wanted;
    blur.SetColor(static_cast<uint32_t>(blurAlpha) << 24 | 0xFFFFFFu);
}

bool CGarage::Update(float dt, float x, float y) {
    StepBlur();
    switch (page) {
        case SHOP_PAGE:
            bar.Update(dt, x, y);
            return shop.Update(dt, x, y);
        case HELP_PAGE:
            bar.Update(dt, x, y);
            return help.Update(dt, x, y);
        default:
            // A page just closed still takes its update, which hides it.
            if (help.alpha > 0.0f) help.Update(dt, x, y);
            // Close leaves shop.alpha at 255, and this update brings it to 0. Without it the
            // closed shop would go on being drawn over the garage.
            if (shop.alpha > 0.0f) shop.Update(dt, x, y);
            return bar.Update(dt, x, y);
    }
}

int CGarage::Click() {
    switch (page) {
        case SHOP_PAGE:
            // The close click is used up here and still answers NO_ANSWER; leaving for the map is
            // possible only from the bar, with no page open.
            if (shop.Click() == CShopPage::CLOSE_ANSWER) {
                page = NO_PAGE;
                bar.Reset();
                shop.Close();
            }
            return NO_ANSWER;
        case HELP_PAGE:
            if (help.Click() == CBuildingHelp::CLOSE_ANSWER) {
                page = NO_PAGE;
                bar.Reset();
                help.Close();
            }
            return NO_ANSWER;
        default:
            switch (bar.Click()) {
                case CGarageButtonBar::MAP:
                    return ANSWER_LEAVE;
                case CGarageButtonBar::SHOP:
                    OpenShop();
                    break;
                case CGarageButtonBar::HELP:
                    page = HELP_PAGE;
                    help.Open();
                    bar.SlideOut();
                    break;
                default:
                    break;
            }
            return NO_ANSWER;
    }
}

void CGarage::Draw() {
    if (page == NO_PAGE) {
        backdrop.DrawMain();
        if (blurAlpha > 0.0f) blur.Render(0.0f, 0.0f);
        if (help.alpha > 0.0f) help.Draw();
        if (shop.alpha > 0.0f) shop.Draw();
    } else {
        // Once the blur is opaque it hides the main picture, so that is skipped. It is still
        // needed when a page has opened but StepBlur has not run yet.
        if (blurAlpha < OPAQUE) backdrop.DrawMain();
        blur.Render(0.0f, 0.0f);
        if (page == SHOP_PAGE) shop.Draw();
        else help.Draw();
    }
    bar.Draw();
    backdrop.DrawPanels();
}

bool CGarage::HoverShopButtonOnly(float dt, float x, float y) {
    bool hovered = false;
    for (int i = 0; i < bar.Count(); ++i) {
        BarButton& b = bar.buttons[static_cast<size_t>(i)];
        // Only Shop can become hovered; the other buttons have their flag cleared, while their
        // icons still advance. Sound and animation start only on the step when the pointer
        // arrives, not while it rests there.
        const bool now = i == CGarageButtonBar::SHOP && bar.Hits(i, x, y);
        if (now && !b.hovered) {
            PlayGameEffect("ButtonSelect");
            b.icon->SetFrame(b.icon->firstFrame);
            b.icon->Play();
        }
        b.hovered = now;
        hovered = hovered || now;
        b.icon->Update(dt);
    }
    return hovered;
}

int CGarage::OpenShopFromBar() {
    const int hovered = bar.HoveredButton();
    if (hovered == CGarageButtonBar::SHOP) OpenShop();
    return hovered;
}

bool CGarage::HoverWarehouseOnly(float dt, float x, float y) { return shop.HoverWarehouseOnly(dt, x, y); }

int CGarage::BuyWarehouseOnly() { return shop.BuyWarehouseOnly() ? 1 : NO_ANSWER; }

// Stands in for Update when hover must stay frozen: after OpenShop the shop's alpha is 0, and this
// raises it to 255 without touching the bar or any button.
void CGarage::TickPage(float dt) {
    StepBlur();
    shop.StepAlpha();
}
