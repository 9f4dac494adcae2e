/*
 * Drives a scene tree with a simulated pointer and checks bounds, arrival events, hit tests,
 * swipes, listener order, dragging and the widgets that take input. Where events matter, record
 * appends a line to heard for each one, the test acts through pointer or tap, and heard is then
 * compared as one ordered list. Nodes are told apart by name alone, in heard as in targetAt, so
 * names within a test have to differ.
 */
#include "platform/scene/Shape.h"
#include "platform/widgets/SimpleButton.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Viewport.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public RuntimeTest {
protected:
    /// A named container holding one picture.
    static std::shared_ptr<Container> addBox(Container& parent, const std::string& name, const Rect& area) {
        auto box = parent.add<Container>();
        box->name = name;
        box->setPosition(area.topLeft());
        box->add<Picture>(solid(area.width, area.height));
        return box;
    }

    /// Notes "<what> <target's name>" for each such event that reaches the node.
    void record(Node& node, EventType type, const std::string& what) {
        // The name is that of the event's target, not of the node listened on, so a recorder on
        // the stage tells which box was pressed.
        node.on(type, owner, [this, what](Event& event) { heard.push_back(what + " " + event.target->name); });
    }

    std::string targetAt(Point position) { return pointer.targetAt(position).name; }

    void SetUp() override { stage.name = "stage"; }

    std::vector<std::string> heard;
};

TEST_F(SceneTest, BoundsIncludeHiddenChildrenAndWritingThemSetsTheScale) {
    const auto group = stage.add<Container>();
    // The boxes span x from 0.3 to 10.3 and from 90.3 to 100.3, so the width is 100 only if the
    // hidden one counts; without it, 10.
    addBox(*group, "shown", {0.3, 0, 10, 10});
    addBox(*group, "hidden", {90.3, 40, 10, 10})->isVisible = false;
    EXPECT_EQ(group->width(), 100);

    group->setWidth(200);
    EXPECT_DOUBLE_EQ(group->scaleX, 2);
    group->rotation = 90;
    // A quarter turn swaps the sides: the unscaled height of 50 becomes the width, and the scaled
    // 200 the height. Later, the cosine of 60 degrees halves 200 to 100.
    EXPECT_EQ(group->width(), 50);
    EXPECT_EQ(group->height(), 200);

    group->rotation = 0;
    group->rotationY = 60;
    EXPECT_EQ(group->width(), 100);
}

TEST_F(SceneTest, AddingMovesOrRaisesANodeAndAnnouncesEachArrivalOnce) {
    const auto parent = std::make_shared<Container>();
    parent->name = "parent";
    const auto first = addBox(*parent, "first", {0, 0, 1, 1});
    record(*parent, EventType::AddedToStage, "added");
    record(*first, EventType::AddedToStage, "added");
    record(*first, EventType::RemovedFromStage, "removed");
    // Adds a child while the parent's own arrival is still being announced; late has to be heard
    // once, and before first, which was there already.
    parent->on(EventType::AddedToStage, owner, [&] {
        const auto late = std::make_shared<Container>();
        late->name = "late";
        record(*late, EventType::AddedToStage, "added");
        parent->addChild(late);
    });

    stage.addChild(parent);
    // As first is a child already, this only raises it: the order goes from first, late to late,
    // first, and no event is heard.
    parent->addChild(first);
    EXPECT_EQ(parent->indexOf(*first), 1);
    // Both parents are on the stage, so first never leaves it: no removal or arrival is expected
    // until removeFromParent.
    stage.addChild(first);
    EXPECT_EQ(parent->nbChildren(), 1);
    first->removeFromParent();

    EXPECT_THAT(heard, ElementsAre("added parent", "added late", "added first", "removed first"));
    EXPECT_THROW(parent->childAt(0)->asContainer()->addChild(parent), std::invalid_argument);
}

TEST_F(SceneTest, HitTestsFollowVisibilityAndThePointerSwitches) {
    addBox(stage, "below", {0, 0, 100, 100});
    const auto panel = addBox(stage, "panel", {0, 0, 100, 100});
    addBox(*panel, "button", {0, 0, 10, 10});

    // At (5, 5) the button covers the panel's picture; (50, 50) is off the button. A panel closed
    // to the pointer lets hits through to the box below but leaves its button open, while closed
    // children hand their hits to the panel.
    const struct {
        bool isVisible, takesPointer, childrenTakePointer;
        const char *onButton, *onPanel;
    } cases[] = {
        {true, true, true, "button", "panel"}, {true, false, true, "button", "below"},
        {true, true, false, "panel", "panel"}, {true, false, false, "below", "below"},
        {false, true, true, "below", "below"},
    };
    panel->alpha = 0;
    for (const auto& [isVisible, takesPointer, childrenTakePointer, onButton, onPanel] : cases) {
        panel->isVisible = isVisible;
        panel->isPointerEnabled = takesPointer;
        panel->arePointerChildrenEnabled = childrenTakePointer;
        EXPECT_EQ(targetAt({5, 5}), onButton);
        EXPECT_EQ(targetAt({50, 50}), onPanel);
    }
    EXPECT_EQ(targetAt({300, 300}), "stage");
}

TEST_F(SceneTest, AHitAreaOrAViewportNarrowsWhereANodeIsHit) {
    const auto tile = addBox(stage, "tile", {100, 100, 64, 64});
    const auto disc = std::make_shared<Shape>();
    disc->fillCircle({32, 32}, 32, 0);
    disc->isVisible = false;
    tile->hitArea = disc;
    // The area is in the tile's own coordinates: this point is (2, 32), 30 from the centre of a
    // disc of radius 32. The next is (2, 2), some 42 away, and misses though the picture covers
    // it.
    EXPECT_EQ(targetAt({102, 132}), "tile");
    EXPECT_EQ(targetAt({102, 102}), "stage");

    addBox(stage.add<Viewport>(50, 50)->content(), "content", {0, 0, 80, 80});
    EXPECT_EQ(targetAt({40, 40}), "content");
    EXPECT_EQ(targetAt({60, 40}), "stage");
}

TEST_F(SceneTest, AFastStrokeEntersEveryNodeOnItsWayAndHoveringSendsNothing) {
    for (const int i : {0, 1, 2})
        record(*addBox(stage, std::to_string(i), {70.0 * i, 0, 64, 64}), EventType::PointerOver, "over");
    record(stage, EventType::PointerDown, "down");
    record(stage, EventType::Click, "click");

    pointer.move({100, 30});
    EXPECT_THAT(heard, IsEmpty());
    pointer.press({30, 30});
    // Jumps over box 1, which spans x from 70 to 134 and must be entered all the same. The press
    // began on box 0, so letting go on box 2 is no click.
    pointer.move({170, 30});
    pointer.release();
    tap({170, 30});

    EXPECT_THAT(heard, ElementsAre("over 0", "down 0", "over 1", "over 2", "over 2", "down 2", "click 2"));
}

TEST_F(SceneTest, OnlyAQuickLongStraightStrokeIsASwipe) {
    // Every path starts at (240, 400). The third is too slow, the fourth only 20 long, the fifth
    // slanted, and the last ends where the third does, but by a detour of 200 upwards.
    const struct {
        std::vector<Point> path;
        double seconds;
        Point direction;
    } cases[] = {
        {{{100, 410}}, 0.1, {-1, 0}}, {{{250, 600}}, 0.1, {0, 1}}, {{{100, 400}}, 1, {}},
        {{{220, 400}}, 0.1, {}},      {{{340, 500}}, 0.1, {}},     {{{240, 200}, {100, 400}}, 0.1, {}},
    };
    Point direction;
    stage.on(EventType::Swipe, owner, [&](Event& event) { direction = event.direction; });
    for (const auto& stroke : cases) {
        direction = {};
        pointer.press({240, 400});
        for (const Point point : stroke.path)
            pointer.move(point);
        wait(stroke.seconds);
        pointer.release();
        EXPECT_EQ(direction, stroke.direction) << "to " << stroke.path.back().x << ", " << stroke.path.back().y;
    }
}

TEST_F(SceneTest, ListenersRunInOrderAndMayChangeTheListOrStopTheEvent) {
    const auto box = addBox(stage, "box", {0, 0, 10, 10});
    ListenerId removed{};
    // Changes the list in the middle of a dispatch: the listener removed here must not run any
    // more, while the two added wait for the next event.
    box->once(EventType::Click, owner, [&] {
        box->off(EventType::Click, removed);
        box->on(EventType::Click, owner, [](Event& event) { event.stop(); });
        record(*box, EventType::Click, "after the stop");
    });
    removed = box->on(EventType::Click, owner, [] { FAIL() << "was removed before its turn"; });
    record(*box, EventType::Click, "own");
    record(stage, EventType::Click, "bubbled");

    tap({5, 5});
    // Now own comes first, then the stop, which silences both the listener behind it and the
    // stage.
    box->dispatch(EventType::Click);

    EXPECT_THAT(heard, ElementsAre("own box", "bubbled box", "own box"));
}

TEST_F(SceneTest, AListenerMayDestroyItsOwnNodeAndParent) {
    const std::size_t nbNodesBefore = Node::nbAlive();
    const std::size_t nbListenersBefore = nbListeners();
    Container& popup = *stage.add<Container>();
    Container& button = *addBox(popup, "button", {0, 0, 10, 10});
    button.on(EventType::Click, popup, [&] {
        button.removeFromParent();
        popup.removeFromParent();
        // Reads button after both removals, so the dispatch has to keep the nodes alive until it
        // ends. The click still climbs to the detached popup.
        heard.push_back("closed by " + button.name);
    });
    record(popup, EventType::Click, "bubbled from");

    tap({5, 5});

    EXPECT_THAT(heard, ElementsAre("closed by button", "bubbled from button"));
    EXPECT_EQ(Node::nbAlive(), nbNodesBefore);
    EXPECT_EQ(nbListeners(), nbListenersBefore);
}

TEST_F(SceneTest, AListenerDiesWithItsOwner) {
    auto mortal = std::make_unique<Owner>();
    stage.on(EventType::Click, *mortal, [] { FAIL() << "outlived its owner"; });
    mortal.reset();
    tap({5, 5});
    EXPECT_FALSE(stage.hasListener(EventType::Click));
}

TEST_F(SceneTest, TheSystemLayerKeepsThePointerFromTheStage) {
    record(stage, EventType::PointerDown, "stage heard");
    record(*addBox(runtime.systemLayer(), "ad", {0, 0, 100, 100}), EventType::Click, "click");
    tap({50, 50});
    tap({200, 200});
    EXPECT_THAT(heard, ElementsAre("click ad", "stage heard stage"));
}

TEST_F(SceneTest, ADraggedNodeKeepsItsGripWithinItsLimits) {
    const auto box = addBox(stage, "box", {0, 0, 100, 100});
    pointer.press({50, 50});
    pointer.startDrag(*box, {-100, 0, 100, 0});
    // Held 50 from its corner, the box would go to (-30, 40), but the limits let x run from -100
    // to 0 and pin y at 0. The next move asks for x 350 and gets 0.
    pointer.move({20, 90});
    EXPECT_EQ(box->position(), (Point{-30, 0}));
    pointer.move({400, 90});
    pointer.release();
    EXPECT_EQ(box->position(), Point{});
}

TEST_F(SceneTest, AButtonLooksPressedOnlyUnderTheFingerAndIgnoresItWhenDisabled) {
    const auto button = stage.add<SimpleButton>();
    const auto up = std::make_shared<Picture>(solid(40, 40));
    const auto down = std::make_shared<Picture>(solid(40, 36));
    button->setStates(up, up, down);
    // Keeps the hit test on the taller picture while down is shown: down ends at y 36, so a finger
    // at 38 would otherwise fall off the button it has just pressed.
    button->hitArea = up;
    record(*button, EventType::Click, "click");

    pointer.press({20, 38});
    EXPECT_EQ(button->childAt(0), down);
    pointer.move({60, 38});
    EXPECT_EQ(button->childAt(0), up);
    pointer.move({20, 38});
    runtime.setActive(false);
    EXPECT_EQ(button->childAt(0), up);
    EXPECT_THAT(heard, IsEmpty());

    tap({20, 38});
    button->setEnabled(false);
    tap({20, 38});
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(SceneTest, ATextFieldTakesTypingOnlyWhileItHasTheFocus) {
    const auto field = stage.add<TextField>(Size{30, 40}, TextFormat{.font = {.name = FONT}});
    runtime.textTyped.emit("x");
    tap({10, 10});
    // Backspace has to take back the whole é, which is more than one byte in UTF-8. The line break
    // typed after the 2 is not kept.
    runtime.textTyped.emit("4é");
    runtime.pressKey(Key::Backspace);
    runtime.textTyped.emit("2\n");
    tap({200, 200});
    runtime.textTyped.emit("x");
    EXPECT_EQ(field->text(), "42");
}

} // namespace
} // namespace platform
