/*
 * Sends touches to a Stage of small squares and checks which callbacks ran, and in what order. A
 * callback made by note appends its letter to heard, which slide empties before a gesture and
 * returns after it. The last test draws instead, and counts the pixels handed to an offscreen
 * canvas.
 */
#include "engine/stage.h"

#include "engine/quad.h"
#include "support/memory_storage.h"
#include "support/windowless_platform.h"
#include "ui/tappable.h"

#include <gtest/gtest.h>

namespace {

class StageTest : public testing::Test {
protected:
    StageTest() { stage.setViewport({0, 0, 100, 100}); }

    Tappable<Quad>& addSquare(Node& parent, double x, char name) {
        auto& square = parent.add<Tappable<Quad>>(10, 10);
        square.setX(x);
        square.addEvent(note(name));
        return square;
    }
    Callback note(char name) {
        return [this, name] { heard += name; };
    }
    std::string slide(double from, double to) {
        heard.clear();
        stage.touch(TouchPhase::began, {from, 5});
        stage.touch(TouchPhase::moved, {to, 5});
        stage.touch(TouchPhase::ended, {to, 5});
        return heard;
    }
    std::string tap(double x) { return slide(x, x); }

    MemoryStorage storage;
    WindowlessPlatform device{storage, {.screen = {100, 100}}};
    Stage stage;
    std::string heard;
};

TEST_F(StageTest, ATapEndsOnTheWidgetItBeganOnStillUncovered) {
    addSquare(stage.root(), 0, 'a');
    addSquare(stage.root(), 20, 'b');
    EXPECT_EQ(slide(2, 8), "a");
    EXPECT_EQ(slide(5, 25), "");

    stage.touch(TouchPhase::began, {5, 5});
    // The new square covers the touched point before the finger lifts, so neither a nor c hears
    // the tap. heard is still empty from the slide above.
    addSquare(stage.root(), 0, 'c');
    stage.touch(TouchPhase::ended, {5, 5});
    EXPECT_EQ(heard, "");
}

TEST_F(StageTest, ATapBubblesOnAfterItsTargetIsGone) {
    auto& outer = addSquare(stage.root(), 0, 'o');
    auto& inner = addSquare(outer, 0, 'i');
    inner.addEvent([&outer] { outer.dispose(); });
    inner.addEvent(note('j'));
    EXPECT_EQ(tap(5), "ijo");
    EXPECT_EQ(tap(5), "");
}

TEST_F(StageTest, ATapRunsTheCallbacksAsTheyStoodAndRemovalTakesTheLastOccurrence) {
    auto& square = addSquare(stage.root(), 0, '>');
    const Callback a = note('a');
    // The list starts as > a rebind b a. The first tap still runs the last a, although rebind has
    // just removed it; the second hears the remaining a and removes it; the third finds none.
    const Callback rebind = [&] { square.removeEvent(a); };
    for (const Callback& callback : {a, rebind, note('b'), a})
        square.addEvent(callback);
    EXPECT_EQ(tap(5), ">aba");
    EXPECT_EQ(tap(5), ">ab");
    EXPECT_EQ(tap(5), ">b");
}

TEST_F(StageTest, RedrawsOnlyWhatChanged) {
    OffscreenCanvas& canvas = device.canvas();
    stage.setColor(0x0000FF);
    auto& square = addSquare(stage.root(), 0, 'a');
    stage.draw();

    canvas.pixelsPresented = 0;
    stage.draw();
    EXPECT_EQ(canvas.pixelsPresented, 0);

    // The 10 by 10 area left behind and the one moved into are both redrawn, which makes 200
    // pixels.
    square.setX(50);
    stage.draw();
    EXPECT_EQ(canvas.pixelsPresented, 200);
    EXPECT_EQ(canvas.pixel(5, 5), 0x0000FFU);
    EXPECT_EQ(canvas.pixel(55, 5), 0xFFFFFFU);
}

} // namespace
