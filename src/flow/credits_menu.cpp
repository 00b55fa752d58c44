/*
 * Builds the credits screen from a table of four cards and leads back to the main menu. sections
 * supplies the texts and places, the constructor turns each card into a node with a title and its
 * entries, and the entries are placed relative to that node. Moving a card therefore takes its
 * contents along.
 */
#include "flow/credits_menu.h"

#include "flow/menu_parts.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "text/strings.h"
#include "ui/colors.h"
#include "ui/super_image.h"
#include "ui/super_text.h"

namespace {

struct Entry {
    std::string text;
    /// From the top of its card.
    double y;
    // Must hold every line of the text: the two joined developer texts get 66, the three joined
    // thanks 90.
    double height;
    TextStyle style = TextStyle::Big;
};

struct Section {
    Point card;
    std::string title;
    Color titleColor;
    std::vector<Entry> entries;
};

// Built on call and not as a static table, so the texts are copied as they stand when the menu is
// constructed.
std::vector<Section> sections() {
    const std::string developers = Strings::creditsDesc1String + "\n" + Strings::creditsDesc7String;
    const std::string thanks =
        Strings::creditsDesc8String + "\n" + Strings::creditsDesc9String + "\n" + Strings::creditsDesc10String;
    return {
        {{28, 84}, Strings::creditsTitle1String, 0xFFFF00, {{developers, 88, 66}}},
        {{28, 310},
         Strings::creditsTitle2String,
         0x00FFFF,
         {{Strings::creditsDesc2String, 62, 24},
          {Strings::creditsDesc3String, 86, 18, TextStyle::Main},
          {Strings::creditsDesc4String, 116, 24},
          {Strings::creditsDesc5String, 140, 18, TextStyle::Main}}},
        {{412, 84}, Strings::creditsTitle3String, 0xFF00FF, {{Strings::creditsDesc6String, 74, 90}}},
        {{412, 310}, Strings::creditsTitle4String, 0x66FF66, {{thanks, 74, 90}}},
    };
}

} // namespace

CreditsMenu::CreditsMenu() {
    add<SuperImage>("creditsWindow", "CredsAndProfiles", 0, 0, 801, 601);
    addMenuTitle(*this, Strings::creditsButtonString);
    // The returned vector lives until the loop ends, so the references into it are good
    // throughout.
    for (const Section& section : sections()) {
        // An entry at y 88 on a card at y 84 ends up at 172 on the menu.
        Node& card = add<SuperSprite>(section.card.x, section.card.y);
        card.add<SuperText>(section.title, section.titleColor, 10, 8, TextStyle::Color, 340, 30);
        for (const Entry& entry : section.entries)
            card.add<SuperText>(entry.text, Colors::BLACK_COLOR, 12, entry.y, entry.style, 336, entry.height,
                                TextOptions{.spacing = 4});
    }
    addBackButton(*this, [this] { hideCreditsWindow(); });
    hide();
}

// The milestone is reported at each showing, not just the first.
void CreditsMenu::show() {
    setVisible(true);
    Preloader::milestoneCheck(0, "Credits showed.");
}

void CreditsMenu::hide() { setVisible(false); }

void CreditsMenu::hideCreditsWindow() {
    hide();
    MainMenu::show();
}
