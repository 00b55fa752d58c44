#pragma once

#include "engine/asset_manager.h"

#include <string>

/// The three asset modules and the pictures in them.
class Assets {
public:
    enum class Module { preloader = 1, mainMenu = 2, village = 3 };

    static void initAssets();
    /// Loads a module, shows its progress and then takes the step that waits for it.
    static void initModule(Module module);

    /// The still picture of that name, from the module that the atlas name selects. A missing one is logged and empty.
    static Texture getImage(const std::string& name, const std::string& atlas);
    static Texture getTexture(const std::string& name, const std::string& atlas);
    /// The frames of a village animation.
    static std::vector<Texture> getTextures(const std::string& prefix);
};

/// "0%" to "100%", which only a ratio of exactly 1 reaches.
std::string percentText(double ratio);
