#pragma once

#include "flow/save_slot.h"
#include "ui/super_sprite.h"

#include <array>

class SuperText;

/// One row of the profiles screen: CREATE for an empty slot; a summary, START and DELETE for a used one.
class ProfilePanel : public SuperSprite {
public:
    /// Row 0 stands for the record "Profile1".
    ProfilePanel(double x, double y, std::size_t row);

    /// Reads the slot anew and shows what it holds.
    void update();
    void createProfile();
    void startProfile();
    void deleteProfile();

    SaveSlot profileData;

private:
    void makeUsedGroup();

    std::size_t row_;
    Node* emptyGroup_ = nullptr;
    Node* usedGroup_ = nullptr;
    Node* unreadableGroup_ = nullptr;
    SuperText* turnText_ = nullptr;
    /// People, food, production, culture and strength.
    std::array<SuperText*, 5> readouts_{};
    SuperText* nameText_ = nullptr;
};
