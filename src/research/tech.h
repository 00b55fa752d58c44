#pragma once

#include "research/slot_tile.h"

struct TechRule;

/// A technology slot and its tile on the research screen.
class Tech : public SlotTile {
public:
    explicit Tech(int slotId);

    /// Rebuilds the tile and its definition for the current region. It is blank until `updateGraph`.
    void genereTech();
    /// Takes the rule and the texts for the current region and level.
    void setProps();
    void setSavedData(const SavedSlot& saved);

    bool isAvail() const override;
    /// The time for upgrades has passed with the technology's era.
    bool isOverAged() const;
    bool upgrateble() const;
    /// Changes the game state as the next level does.
    void effectFunc() const;

    void updateGraph();
    void toolTipsUpdate() const;

private:
    std::string getTextureNames() const;
    void fixCoords();
    void techClick();
    void blink() override;
    bool isBig() const;

    /// None where the region does not use the slot.
    const TechRule* rule_ = nullptr;
};
