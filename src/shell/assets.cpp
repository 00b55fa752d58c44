/*
 * Keeps one AssetManager for each of three modules and finds pictures in them by atlas name.
 * initAssets builds the managers with a scale taken from Main::isHD, initModule then loads one of
 * them from its folder, and the progress calls of that load lead on to the next step of the start.
 * Lookups read the managers without checking that initAssets has run, so it has to come first.
 */
#include "shell/assets.h"

#include "flow/profiles_menu.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "shell/progress_bar_window.h"

#include <optional>
#include <string_view>

namespace {

constexpr double highResolutionScale = 2.55;
constexpr bool assetsDebug = true;

std::optional<AssetManager> preloaderAssets;
std::optional<AssetManager> mainMenuAssets;
std::optional<AssetManager> villageAssets;

// The map holds the addresses of the optionals, not of the managers inside them, so it can be
// built while they are still empty and stays valid when initAssets fills them.
const std::map<std::string_view, const std::optional<AssetManager>*> managersByAtlas = {
    {"Preloader", &preloaderAssets},       {"MainMenu", &mainMenuAssets},         {"CommonAtlas", &mainMenuAssets},
    {"CredsAndProfiles", &mainMenuAssets}, {"CreateGameAtlas", &mainMenuAssets},  {"Common", &mainMenuAssets},
    {"IconsAtlas", &mainMenuAssets},       {"CityGraphic1Atlas", &villageAssets}, {"CityGraphic2Atlas", &villageAssets},
    {"BuildMenuAtlas", &villageAssets},    {"OtherMenu1Atlas", &villageAssets},   {"OtherMenu2Atlas", &villageAssets},
    {"BuildingAtlas", &villageAssets},     {"Animation1Atlas", &villageAssets},   {"Animation2Atlas", &villageAssets},
    {"Animation3Atlas", &villageAssets},
};

void queueAssetsManager(AssetManager& manager, const std::string& folder, void (*showProgress)(double),
                        void (*completion)()) {
    manager.setVerbose(assetsDebug);
    manager.load(folder, [showProgress, completion](double ratio) {
        if (showProgress != nullptr)
            showProgress(ratio);
        // Only a ratio of exactly 1 finishes the module; 0.99 just moves the bar. The progress
        // display gets that last 1 before the completion runs.
        if (ratio == 1)
            completion();
    });
}

// The flag is set first, so that checkStartGame already finds the village's pictures marked as
// loaded.
void resumeGameStart() {
    MainMenu::villageDrawed = true;
    ProgressBarWindow::hide();
    MainMenu::profilesMenu->checkStartGame();
}

} // namespace

void Assets::initAssets() {
    const double scale = Main::isHD ? highResolutionScale : 1;
    // emplace destroys a manager left by an earlier call, so after a second initAssets the modules
    // have to be loaded again.
    for (auto* manager : {&preloaderAssets, &mainMenuAssets, &villageAssets})
        manager->emplace(scale);
}

void Assets::initModule(Module module) {
    switch (module) {
    case Module::preloader:
        return queueAssetsManager(*preloaderAssets, Main::preloaderFolder, nullptr, Preloader::drawPreloader);
    case Module::mainMenu:
        return queueAssetsManager(*mainMenuAssets, Main::assetsMainFolder, Preloader::showProgress,
                                  Preloader::drawFlags);
    case Module::village:
        return queueAssetsManager(*villageAssets, Main::assetsVillageFolder, ProgressBarWindow::showProgress,
                                  resumeGameStart);
    }
}

// The name "house" is looked up as "house0000", so callers leave the suffix out here, while
// getTexture expects the full name.
Texture Assets::getImage(const std::string& name, const std::string& atlas) { return getTexture(name + "0000", atlas); }

Texture Assets::getTexture(const std::string& name, const std::string& atlas) {
    const auto manager = managersByAtlas.find(atlas);
    if (manager != managersByAtlas.end())
        if (const Texture* const texture = (*manager->second)->texture(name))
            return *texture;
    platform().system.warn("missing picture " + name + " of " + atlas);
    return {};
}

std::vector<Texture> Assets::getTextures(const std::string& prefix) {
    std::vector<Texture> frames = villageAssets->textures(prefix);
    if (frames.empty())
        platform().system.warn("missing picture sequence " + prefix);
    return frames;
}

// The cast cuts the fraction off instead of rounding: 0.996 becomes 99.6 and then "99%".
std::string percentText(double ratio) { return std::to_string(static_cast<int>(ratio * 100)) + "%"; }
