#pragma once

#include "research/slot_tile.h"

struct BuildingRule;

/// A building slot and its tile on the building screen.
class Build : public SlotTile {
public:
    /// What a game's first upgrade costs in Africa and in the East.
    static constexpr int buildStep1 = 10000;
    static constexpr int buildStep2 = 500000;

    explicit Build(int slotId);

    /// Rebuilds the tile and its definition for the current region. It is blank until `updateGraph`.
    void genereBuild();
    /// Takes the rule, the price and the texts for the current region and level.
    void setProps();
    void setSavedData(const SavedSlot& saved);

    bool isAvail() const override;
    /// The price of the next level.
    int reqProdPoints() const { return reqProdPoints_; }
    /// Changes the game state as the next level does.
    void effectFunc() const;
    void showOnMap() const;
    void cloudFunc() const;

    void updateGraph();
    void toolTipsUpdate() const;

private:
    std::string getTextureNames() const;
    void fixCoords();
    void buildClick();
    void blink() override;

    /// None where the region does not use the slot.
    const BuildingRule* rule_ = nullptr;
    int reqProdPoints_ = 0;
};
