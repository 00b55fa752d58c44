/*
 * Moves people between the centre and the lands, and takes the dead out of both. A tap moves a
 * count limited by the step, the people available and, when sending, the room; a count of zero or
 * less ends the move with no sound or refresh. The centre and the land change by the same amount,
 * so the total is kept until the refresh of the land and its resource.
 */
#include "village/workers.h"

#include "shell/sound_system.h"
#include "village/lands.h"

#include <algorithm>

namespace {

int stepOn(const Land& land) {
    // On the wood the tutorial moves one person per tap, whatever the size of the tribe.
    if (Village::tutorialMode && &land == &lands::wood)
        return 1;
    return workerStep(land.effectiveCapacity, Village::peopleNum);
}

void refreshAfterMove(const Land& land) {
    Village::landUpdate(land);
    switch (land.resource) {
    case Resource::food:
        Village::foodUpdate();
        Village::peopleUpdate();
        break;
    case Resource::production:
        Village::prodUpdate();
        break;
    case Resource::culture:
        Village::cultUpdate();
        break;
    }
}

void sendWorkers(const Land& land) {
    // Worked out as a real, so it cannot wrap. It is negative when the land holds more than its
    // room, and then nobody is sent.
    const int room = whole(static_cast<double>(land.effectiveCapacity) - land.workers);
    const int count = std::min({stepOn(land), whole(Village::workersAtCenterNum), room});
    if (count <= 0)
        return;
    Village::RemovePeopleFromCenterFunction(count, Village::withSound);
    land.workers += count;
    refreshAfterMove(land);
}

void recallWorkers(const Land& land) {
    const int count = std::min(stepOn(land), land.workers);
    if (count <= 0)
        return;
    land.workers -= count;
    Village::addPeopleAtCenterFunction(count, Village::withSound);
    refreshAfterMove(land);
}

void changeIdlePeople(double change, Village::SoundMode soundMode) {
    Village::workersAtCenterNum += change;
    Village::centerUpdate();
    if (soundMode == Village::withSound)
        SoundSystem::soundPlay(SoundSystem::soundClick2);
}

} // namespace

int workerStep(int effectiveCapacity, double people) {
    // With room for 400 and a tribe of 600 this is the lesser of 20 and 12, so 12. With room for
    // 10 the division gives 0, which is raised to 1.
    return std::max(1, std::min(effectiveCapacity / 20, whole(people / 50)));
}

void Village::killPeoples(int count, LossType type) {
    int missing = whole(std::fabs(count));
    if (type == lossByEvent)
        peopleNum -= missing;

    // Takes what one group can give and leaves the rest to the next. For 5 dead, with 3 idle and 4
    // on the first land, the centre loses 3, that land 2 and the later lands none.
    const auto takeFrom = [&missing](auto& people) {
        const int taken = std::min(missing, whole(people));
        people -= taken;
        missing -= taken;
    };
    takeFrom(workersAtCenterNum);
    for (const Land* land : lands::all)
        takeFrom(land->workers);

    updateAllMiniPanels();
    updateAllTopPanels();
}

void Village::addPeopleAtCenterFunction(int count, SoundMode soundMode) { changeIdlePeople(count, soundMode); }

void Village::RemovePeopleFromCenterFunction(int count, SoundMode soundMode) { changeIdlePeople(-count, soundMode); }

void Village::addAtWoodFunction() { sendWorkers(lands::wood); }
void Village::addAtSavannaFunction() { sendWorkers(lands::savanna); }
void Village::addAtRiverFunction() { sendWorkers(lands::river); }
void Village::addAtPlantFunction() { sendWorkers(lands::plant); }
void Village::addAtMountFunction() { sendWorkers(lands::mount); }
void Village::addAtDesertFunction() { sendWorkers(lands::desert); }

void Village::removeFromWoodFunction() { recallWorkers(lands::wood); }
void Village::removeFromSavannaFunction() { recallWorkers(lands::savanna); }
void Village::removeFromRiverFunction() { recallWorkers(lands::river); }
void Village::removeFromPlantFunction() { recallWorkers(lands::plant); }
void Village::removeFromMountFunction() { recallWorkers(lands::mount); }
void Village::removeFromDesertFunction() { recallWorkers(lands::desert); }
