#include "shell/clouds.h"

#include "platform/platform.h"
#include "shell/main.h"
#include "ui/super_image.h"

namespace {

/// Both ends included.
struct Range {
    int lowest = 0;
    int highest = lowest;

    int draw() const { return lowest == highest ? lowest : randomBetween(lowest, highest); }
};

struct Course {
    Range startX = {};
    Range y;
    /// Drawn anew at each return.
    Range speed = {};
    /// The cloud whose speed it takes instead.
    int pacedBy = 0;
    /// It returns once it has passed this x.
    int end = 0;
};

constexpr int leader = 1;
/// The leader's shadow on the land: it starts and returns with the leader.
constexpr int follower = 3;

constexpr std::array<Course, 7> courses = {{
    {.startX = {1, 500}, .y = {1, 70}, .speed = {2, 4}, .end = -277},
    {.startX = {1, 500}, .y = {70, 209}, .speed = {1, 2}, .end = -277},
    {.y = {290}, .pacedBy = leader},
    {.startX = {1, 500}, .y = {510}, .speed = {1, 3}, .end = -570},
    {.startX = {1, 300}, .y = {70, 209}, .pacedBy = 2, .end = -270},
    {.startX = {300, 899}, .y = {100, 269}, .speed = {1}, .end = -270},
    {.startX = {600, 1499}, .y = {100, 269}, .speed = {1}, .end = -270},
}};

} // namespace

void Clouds::addTo(Node& container, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        const Course& course = courses.at(number - 1);
        const double x = number == follower ? cloud(leader).x() : course.startX.draw();
        clouds_.at(number - 1) =
            &container.add<SuperImage>("cloud" + std::to_string(number), "MainMenu", x, course.y.draw());
        speeds_.at(number - 1) = course.speed.draw();
        // A cloud that drifts over a link must not swallow its taps.
        clouds_.at(number - 1)->setTouchable(false);
    }
}

void Clouds::cloudMoving() {
    for (std::size_t index = 0; index < courses.size(); ++index) {
        const Course& course = courses[index];
        if (index != follower - 1 && clouds_[index]->x() < course.end) {
            clouds_[index]->moveTo(Main::designWidth, course.y.draw());
            speeds_[index] = course.speed.draw();
        }
    }
    clouds_[follower - 1]->setX(cloud(leader).x());
    for (std::size_t index = 0; index < courses.size(); ++index) {
        const int pacedBy = courses[index].pacedBy;
        clouds_[index]->setX(clouds_[index]->x() - speeds_[pacedBy != 0 ? pacedBy - 1 : index]);
    }
}
