#pragma once

#include "flow/saved_arrays.h"
#include "ui/super_sprite.h"

#include <string>

/// A stage of evolution and its card on the evolution screen.
class Human : public SuperSprite {
public:
    explicit Human(int slotId);

    int slotId;
    bool took = false;
    /// The cost in evolution points.
    int reqProdPoints = 0;
    /// What taking the stage adds to the culture multiplier.
    double cultBonusPointsLogic = 0;
    /// The bonus of all stages up to this one, in percent.
    int cultBonusPointsDesc = 0;
    /// The stage's number and species.
    std::string evolReq;
    /// The selected card keeps still.
    bool splashHold = false;

    /// Whether it is affordable and follows a taken stage, even if it is taken itself.
    bool isAvail() const;
    bool canBeTaken() const { return isAvail() && !took; }

    void updateGraph();
    void toolTipsUpdate() const;
    /// Blinking.
    bool splash() const { return splash_; }
    void setSplash(bool splash);

    SavedStage savedData() const { return {slotId, took}; }
    void setSavedData(const SavedStage& saved);
    void reset() { took = slotId == 1; }

private:
    void setProps();
    void humanClick();
    void splashing();

    Tooltip tooltip_;
    Node* normalPicture_;
    Node* greyPicture_;
    Node* takenFrame_;
    Node* availableFrame_;
    bool splash_ = false;
    int blinkCounter_ = 0;
    Callback splashing_ = [this] { splashing(); };
};
