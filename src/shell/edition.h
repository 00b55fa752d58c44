#pragma once

#include <string_view>

/// What tells this edition of the game from others. Read as members of Preloader.
struct Edition {
    static constexpr bool trackingMode = true;
    /// With `isAmazon`, which store's review page the rate prompt opens.
    static constexpr int premiumType = 2;
    static constexpr bool isAmazon = true;
    static constexpr bool isRateEnable = true;
    static constexpr int seedVersion = 1;

    // These only describe the edition. The screens exist in this one form, so changing them changes nothing.
    static constexpr bool isMobile = true;
    /// "c": both regions.
    static constexpr std::string_view gamePackMode = "c";
    static constexpr bool isNotofication = true;
    // The editions for web portals, which drop links and side bars.
    static constexpr bool isVector = false;
    static constexpr bool isZentarro = false;
    static constexpr bool isQuillet = false;
};
