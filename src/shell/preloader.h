#pragma once

#include "engine/record.h"
#include "shell/edition.h"
#include "ui/super_sprite.h"

#include <optional>
#include <string>

class SuperQuad;
class SuperText;

/// The root of the display tree: shows the loading bar and the flags, then holds the main menu.
class Preloader : public SuperSprite, public Edition {
public:
    /// "eu" (which opens the Chinese texts), "es", "ru" or "tr".
    static inline std::string language = "eu";
    static inline std::string gameVer;
    static inline bool isHD = false;
    /// Holds everything that is laid out in design points.
    static inline SuperSprite* back = nullptr;
    /// The record "stat", shared by all games. Change it with `set`; Main sees to it that it is stored.
    static inline std::optional<Record> statProfileObject;

    Preloader();

    static void showProgress(double ratio);
    static void drawPreloader();
    static void drawFlags();

    /// The back key: asks before quitting during a game, and quits at once outside one.
    static void exitAndroidGameShow();
    static void exitAndroidExec();
    static void nothing() {}

    /// Remembers in the stat store that a milestone was reached. Id 0 is a free note.
    static void milestoneCheck(int id, const std::string& description = "");
    /// Where other editions send their statistics. Nothing leaves this one.
    static void trackMsg(const std::string& /*message*/) {}
    static void jsZentsend(const std::string& /*event*/) {}

private:
    static void startGame();

    static inline SuperSprite* pLBackgroundPic = nullptr;
    static inline SuperSprite* flags = nullptr;
    static inline SuperQuad* preLoadingBar = nullptr;
    static inline SuperText* loadingText = nullptr;
    static inline double t1 = 0;
};
