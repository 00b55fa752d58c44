#pragma once

#include "engine/stage.h"
#include "platform/application.h"

#include <memory>
#include <string>

class UiHost;

/// One run of the game on the current platform: measures the screen, starts the preloader and passes the device's
/// notices on. Screens and the game state are static, so there is one Main at a time.
class Main : public Application {
public:
    static constexpr int designWidth = 800;
    static constexpr int designHeight = 600;
    /// Where the main menu's right-hand black bar ends. A wide screen shows the design up to there and nothing beyond,
    /// or a cloud that drifts in from the right would show past the bar.
    static constexpr int shownRight = 1000;

    /// Device pixels in a design point.
    static inline double gameScale = 1;
    static inline PixelRect viewPort;
    static inline bool isHD = false;
    static inline std::string gameVer;

    static inline const std::string rootAssets = "ast/";
    static inline std::string preloaderFolder;
    static inline std::string assetsMainFolder;
    static inline std::string assetsVillageFolder;

    Main();
    ~Main() override;

    void frame() override;
    void draw() override { stage_.draw(); }
    void canvasChanged() override;
    void fontsChanged() override;
    void touch(TouchPhase phase, double x, double y) override { stage_.touch(phase, {x, y}); }
    bool showsHandAt(double x, double y) override { return stage_.showsHandAt({x, y}); }
    void backKey() override;
    void textEdited(const std::string& text, const std::string& composing) override;
    void typingEnded() override { stage_.setFocus(nullptr); }
    void applicationActivate() override;
    void applicationDeactivate() override;

private:
    void layOut();

    PixelSize screenAtStart_;
    std::unique_ptr<UiHost> host_;
    Stage stage_;
};
