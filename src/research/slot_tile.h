#pragma once

#include "flow/saved_arrays.h"
#include "ui/super_sprite.h"

#include <string>

class SuperImage;
class SuperText;

/// What a technology and a building have in common: a slot that serves both regions and keeps nothing but its level,
/// shown as a tile with a yellow frame once it is owned and a blinking red one while it can be bought.
class SlotTile : public SuperSprite {
public:
    int slotId() const { return slotId_; }

    /// 0 until it is bought. Changing it runs no effect and redraws nothing.
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }
    void levelUp();
    void reset() { level_ = 0; }

    SavedSlot savedData() const { return {slotId_, level_}; }

    /// Whether the next level can be bought now.
    virtual bool isAvail() const = 0;
    /// The texts of the next level.
    const Tooltip& tooltip() const { return tooltip_; }

    /// Blinking.
    bool splash() const { return splash_; }
    void setSplash(bool splash);
    /// The selected tile keeps still.
    bool splashHold = false;

    SuperImage* normalBack = nullptr;
    SuperImage* grayBack = nullptr;
    SuperText* levelText = nullptr;
    /// The yellow frame and the red one.
    SuperImage* ramkaLernt = nullptr;
    SuperImage* ramkaAvail = nullptr;

protected:
    explicit SlotTile(int slotId);

    /// Replaces all that the tile shows. The new parts are hidden until `showLook`.
    void makeParts(const std::string& picture, const std::string& frameKind, const std::string& atlas,
                   const Box& levelBox);
    void showLook(bool withLevel);
    /// Shows a green selection frame where the yellow one lies.
    void markWith(SuperImage& selectionFrame) const;
    /// Counts a frame of the blinking; true when the frames are due to change.
    bool blinkIsDue();
    /// Also releases the hold.
    void stopBlinking();

    Tooltip tooltip_;

private:
    /// One frame of the blinking, which ends itself once the tile is off screen.
    virtual void blink() = 0;

    int slotId_;
    int level_ = 0;
    bool splash_ = false;
    int selectionCounter_ = 0;
    Callback splashing_ = [this] { blink(); };
};

/// The three digits in a tile's picture name: Africa counts from 001, the East from 101.
std::string pictureNumber(int slotId, bool east);
