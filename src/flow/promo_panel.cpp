/*
 * Opens web pages from the menus and asks the player for a rating. Each link goes through
 * `follow`, which logs the click before the page opens. The prompt is held back by the version it
 * was last answered for, which is kept in the statistics record, and each of its three buttons
 * ends in `rateNever`, which writes that version.
 */
#include "flow/promo_panel.h"

#include "platform/platform.h"
#include "shell/preloader.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "village/village.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* answeredVersionKey = "dontShowVersion";

void follow(const char* address, const std::string& note) {
    Preloader::milestoneCheck(0, note + " " + std::to_string(Preloader::seedVersion));
    platform().system.openLink(address);
}

constexpr const char* storePage() {
    // `isAmazon` counts only for type 2. Types other than 1 and 2 lead to the general store page.
    switch (Preloader::premiumType) {
    case 1:
        return PromoPanel::appStoreRateLink;
    case 2:
        return Preloader::isAmazon ? PromoPanel::amazonRateLink : PromoPanel::googleStoreRateLink;
    default:
        return PromoPanel::otherStoreRateLink;
    }
}

/// Empty if the prompt was never answered, or if the record holds anything but a text there.
std::string answeredVersion() {
    const nlohmann::json& stat = Preloader::statProfileObject->data();
    // `find` also answers `end()` if the record is not an object, so such a record counts as never
    // answered.
    const auto version = stat.find(answeredVersionKey);
    return version != stat.end() && version->is_string() ? version->get<std::string>() : "";
}

int firstTurnToAsk() { return Village::terrType == Region::africa ? 35 : 55; }

} // namespace

// Chosen anew before each use, so a change of language takes effect at the next click. Every
// language but Russian gets the English page.
void PromoPanel::getSupLink() { hlLink = Preloader::language == "ru" ? supportRusLink : supportEngLink; }

void PromoPanel::MMostrakaiLink() { follow(vdLink, "MainMenu: vd site click."); }
void PromoPanel::MMfacebookLink() { follow(fbLink, "MainMenu: fb click."); }
void PromoPanel::MMtwitterLink() { follow(twLink, "MainMenu: tw click."); }
void PromoPanel::MMvkontakteLink() { follow(vkLink, "MainMenu: vk click."); }
void PromoPanel::MMSLLink() { follow(vdLink, "MainMenu: sl click."); }
void PromoPanel::ostrakaiLinkSandBox() { follow(vdLink, "SandBox: vd site click."); }

void PromoPanel::MMhelpLink() {
    getSupLink();
    follow(hlLink, "MainMenu: support click.");
}

void PromoPanel::helpLinkRate() {
    getSupLink();
    follow(hlLink, "Rate: support click.");
}

bool PromoPanel::checkRateIt() {
    const std::string answered = answeredVersion();
    // The versions are compared for equality only: an answer given in "1.2" keeps the prompt away
    // in "1.2", and in "1.3" it comes back with the second wording.
    if (answered == Preloader::gameVer || !Preloader::isRateEnable || Village::turnNum < firstTurnToAsk())
        return false;
    const bool firstTime = answered.empty();
    DialogWindow::genere(firstTime ? Strings::rate1 : Strings::rate6, Colors::GREEN_COLOR_TITLE,
                         firstTime ? Strings::rate2 : Strings::rate7,
                         {{Strings::rate5, helpRate}, {Strings::rate3, cancelRate}, {Strings::rate4, goRateIt}});
    return true;
}

void PromoPanel::helpRate() {
    rateNever();
    helpLinkRate();
}

void PromoPanel::cancelRate() {
    Preloader::milestoneCheck(0, "Rate: cancel");
    rateNever();
}

void PromoPanel::goRateIt() {
    Preloader::milestoneCheck(0, "Rate: rate it");
    platform().system.openLink(storePage());
    rateNever();
}

// Despite the name, this lasts only until `gameVer` changes.
void PromoPanel::rateNever() { Preloader::statProfileObject->set(answeredVersionKey, Preloader::gameVer); }
