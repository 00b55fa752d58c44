#pragma once

#include "link_addresses.h"

/// The links that open in the browser, and the prompt that asks once a version for a rating.
/// The addresses are settings of the build: see cmake/links.cmake.
class PromoPanel : public LinkAddresses {
public:
    /// The support page that `getSupLink` chose last.
    static inline const char* hlLink = supportEngLink;

    /// Chooses the support page for the language.
    static void getSupLink();

    static void MMostrakaiLink();
    static void MMhelpLink();
    static void MMfacebookLink();
    static void MMtwitterLink();
    static void MMvkontakteLink();
    static void MMSLLink();
    static void ostrakaiLinkSandBox();
    static void helpLinkRate();

    /// Raises the rate prompt if it is due, and answers whether it did.
    static bool checkRateIt();
    static void helpRate();
    static void cancelRate();
    static void goRateIt();
    static void rateNever();
};
