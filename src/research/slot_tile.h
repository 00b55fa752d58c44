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
    int slotId() const { return _slotId; }

    /// 0 until it is bought. Changing it runs no effect and redraws nothing.
    int level() const { return _level; }
    void setLevel(int level) { _level = level; }
    void levelUp();
    void reset() { _level = 0; }

    SavedSlot savedData() const { return {_slotId, _level}; }

    /// Whether the next level can be bought now.
    virtual bool isAvail() const = 0;
    /// The texts of the next level.
    const Tooltip& tooltip() const { return tooltip_; }

    /// Blinking.
    bool splash() const { return _splash; }
    void setSplash(bool splash);
    /// The selected tile keeps still.
    bool splashHold = false;

    SuperImage* _normalBack = nullptr;
    SuperImage* _grayBack = nullptr;
    SuperText* levelText = nullptr;
    /// The yellow frame and the red one.
    SuperImage* _ramkaLernt = nullptr;
    SuperImage* _ramkaAvail = nullptr;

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

    int _slotId;
    int _level = 0;
    bool _splash = false;
    int selectionCounter_ = 0;
    Callback splashing_ = [this] { blink(); };
};

/// The three digits in a tile's picture name: Africa counts from 001, the East from 101.
std::string pictureNumber(int slotId, bool east);
