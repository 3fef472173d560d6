/*
 * Checks which element receives each pointer event. Queued presses and SDL events are delivered in
 * order by the time frame() returns: a ray finds the topmost hit, and the nearest object from
 * there upwards that handles pointers gets the down, then the drags and the up. A click follows
 * only if the release is over that element too. Probes write what they receive to a shared
 * journal, which the tests clear between steps.
 */
#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace triada::testing {
namespace {

using Journal = std::vector<std::string>;

// Front is created later and covers Back completely, so a ray reaches Back only when Front is
// hidden or rejects it.
class RoutingTest : public UiFixture {
protected:
    // Two overlapping images on one canvas: Back (created first) and Front, both 200x200 at
    // the screen centre.
    void SetUp() override {
        GameObject& root = canvas("Canvas");
        back = &element("Back", root, {0, 0}, {200, 200});
        back->addComponent<Image>();
        probe(*back);
        front = &element("Front", root, {0, 0}, {200, 200});
        front->addComponent<Image>();
        probe(*front);
    }
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    const Vec2 centre{640, 360};
};

TEST_F(RoutingTest, DownGoesToTheTopmostTarget) {
    ui->queuePointerDown(-1, centre);
    frame();
    EXPECT_EQ(journal, (Journal{"Front:Down:-1"}));

    // Canvas order decides before creation: the overlay wins over the main canvas, the underlay loses.
    GameObject& over = canvas("Overlay", 5);
    probe(element("Cover", over, {0, 0}, {50, 50})).gameObject().addComponent<Image>();
    GameObject& under = canvas("Underlay", -5);
    probe(element("Floor", under, {0, 0}, {3000, 3000})).gameObject().addComponent<Image>();
    journal.clear();
    // Cover ends at x 665, so the press at 720 falls on Front, which reaches 740. Of these
    // elements only Floor is large enough for (5, 5).
    ui->queuePointerDown(-1, centre);
    ui->queuePointerUp(-1, centre);
    ui->queuePointerDown(-1, centre + Vec2(80, 0));
    ui->queuePointerDown(-1, {5, 5});
    frame();
    // Pointer -1 goes down again while still held on Front; the new down takes a new target and
    // sends Front no up.
    EXPECT_EQ(journal,
              (Journal{"Cover:Down:-1", "Cover:Up:-1", "Cover:Click:-1", "Front:Down:-1", "Floor:Down:-1"}));
}

TEST_F(RoutingTest, InactiveElementsAndDisabledOrNonTargetImagesAreSkipped) {
    // `hide` takes Front out of the ray's way and `show` undoes it, so each case starts with Front
    // on top again.
    struct Case {
        const char* what;
        std::function<void(GameObject&)> hide, show;
    };
    const Case cases[] = {
        {"inactive object", [](GameObject& g) { g.setActive(false); },
         [](GameObject& g) { g.setActive(true); }},
        {"disabled image", [](GameObject& g) { g.getComponent<Image>()->setEnabled(false); },
         [](GameObject& g) { g.getComponent<Image>()->setEnabled(true); }},
        {"not a raycast target", [](GameObject& g) { g.getComponent<Image>()->raycastTarget = false; },
         [](GameObject& g) { g.getComponent<Image>()->raycastTarget = true; }},
    };
    for (const auto& c : cases) {
        c.hide(*front);
        journal.clear();
        ui->queuePointerDown(-1, centre);
        ui->queuePointerUp(-1, centre);
        frame();
        EXPECT_EQ(journal, (Journal{"Back:Down:-1", "Back:Up:-1", "Back:Click:-1"})) << c.what;
        c.show(*front);
    }
    // A parent switched off hides its children too.
    GameObject& root = *engine.world().find("Canvas");
    GameObject& group = element("Group", root, {0, 0}, {10, 10});
    GameObject& inner = element("Inner", group, {0, 0}, {300, 300});
    // Inner is later in the hierarchy and larger than Front, so it would take the press if only
    // its own active flag counted.
    inner.addComponent<Image>();
    probe(inner);
    group.setActive(false);
    journal.clear();
    tap(centre);
    EXPECT_EQ(journal.front(), "Front:Down:-1");
}

TEST_F(RoutingTest, ARaycastFilterCanRejectTheHit) {
    auto& filter = front->addComponent<LeftOfFilter>();
    // Screen x 590 is below 640 and accepted; 690 is rejected, and the ray goes on to Back.
    filter.maxX = 640;
    ui->queuePointerDown(1, centre + Vec2(-50, 0));
    ui->queuePointerDown(2, centre + Vec2(50, 0));
    frame();
    EXPECT_EQ(journal, (Journal{"Front:Down:1", "Back:Down:2"}));
    filter.setEnabled(false); // a switched-off filter has no say
    journal.clear();
    ui->queuePointerDown(3, centre + Vec2(50, 0));
    frame();
    EXPECT_EQ(journal, (Journal{"Front:Down:3"}));
}

TEST_F(RoutingTest, AHitWithoutBehaviourReachesTheNearestAncestorThatHasOne) {
    // Icon lies in Label and Label in Front. Only Front has a probe, so it receives the press made
    // on Icon.
    GameObject& label = element("Label", *front, {0, 0}, {100, 40});
    label.addComponent<Text>().raycastTarget = true;
    GameObject& icon = element("Icon", label, {0, 0}, {20, 20});
    icon.addComponent<Image>();
    tap(centre);
    EXPECT_EQ(journal, (Journal{"Front:Down:-1", "Front:Up:-1", "Front:Click:-1"}));
    // raycast() returns the object hit, not the ancestor that handles the press.
    EXPECT_EQ(ui->raycast(centre), &icon);
    // A plain text label does not catch presses at all.
    label.getComponent<Text>()->raycastTarget = false;
    icon.setActive(false);
    EXPECT_EQ(ui->raycast(centre), front);
}

TEST_F(RoutingTest, ATargetWithNoHandlerAnywhereStillBlocksWhatIsBelow) {
    GameObject& root = *engine.world().find("Canvas");
    // Glass is topmost, and neither it nor the Canvas above it handles pointers. The press ends
    // there and is not offered to Front.
    element("Glass", root, {0, 0}, {400, 400}).addComponent<Image>();
    tap(centre);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutingTest, TwoFingersOnOneButtonSendTwoDownsAndTwoUps) {
    // Riser moves 6 up per down and 6 back per up, so a lost or doubled event would leave a wrong
    // offset.
    front->addComponent<Riser>();
    float y0 = front->transform().localPosition().y;
    finger(SDL_FINGERDOWN, 3, centre);
    finger(SDL_FINGERDOWN, 4, centre + Vec2(10, 10));
    frame();
    EXPECT_FLOAT_EQ(front->transform().localPosition().y, y0 + 12);
    finger(SDL_FINGERUP, 3, centre);
    frame();
    EXPECT_FLOAT_EQ(front->transform().localPosition().y, y0 + 6);
    finger(SDL_FINGERUP, 4, centre);
    frame();
    EXPECT_FLOAT_EQ(front->transform().localPosition().y, y0);
    // Each finger clicks under its own id, the first one while the other is still down.
    EXPECT_EQ(journal, (Journal{"Front:Down:3", "Front:Down:4", "Front:Up:3", "Front:Click:3", "Front:Up:4",
                                "Front:Click:4"}));
}

TEST_F(RoutingTest, DragAndUpGoToTheElementThatGotTheDown) {
    GameObject& root = *engine.world().find("Canvas");
    GameObject& side = element("Side", root, {400, 0}, {200, 200});
    side.addComponent<Image>();
    probe(side);
    auto& frontProbe = *front->getComponent<PointerProbe>();
    finger(SDL_FINGERDOWN, 7, centre);
    finger(SDL_FINGERMOTION, 7, centre + Vec2(400, 0)); // now over Side
    finger(SDL_FINGERUP, 7, centre + Vec2(400, 0));
    frame();
    EXPECT_EQ(journal, (Journal{"Front:Down:7", "Front:Drag:7", "Front:Up:7"}))
        << "no click: released elsewhere";
    // 1040 - 640 = 400 screen pixels; the tolerance covers the trip through SDL's 0..1 finger
    // coordinates.
    EXPECT_NEAR(frontProbe.lastDelta.x, 400, 1e-3);
    // Motion of a pointer that is not down goes nowhere.
    journal.clear();
    finger(SDL_FINGERMOTION, 8, centre);
    frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutingTest, MouseEventsAreScaledToDrawablePixels) {
    ui->setPixelScale(2);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 320; // 640 drawable pixels: the centre
    down.button.y = 180;
    ui->handleEvent(down);
    SDL_Event copy = down; // SDL's mouse copy of a touch must not press again
    copy.button.which = SDL_TOUCH_MOUSEID;
    ui->handleEvent(copy);
    // The right button does not press either, so the journal holds the first down alone.
    SDL_Event right = down;
    right.button.button = SDL_BUTTON_RIGHT;
    ui->handleEvent(right);
    frame();
    EXPECT_EQ(journal, (Journal{"Front:Down:-1"}));
    journal.clear();
    ui->handleEvent(down); // window coordinates 320,180 without the scale would miss
    // The position became (640, 360) when the event came in, so changing the scale before the
    // frame has no effect on it.
    ui->setPixelScale(1);
    frame();
    EXPECT_EQ(journal, (Journal{"Front:Down:-1"})) << "scale applies when the event is handled";
}

TEST_F(RoutingTest, InjectedPressesActLikeAFingerOnTheCentre) {
    // Front is on top, but an injected press names its target: no ray is cast.
    ui->pointerDown(*back, 11);
    ui->pointerUp(*back, 11);
    ui->click(*front);
    // These calls deliver at once, without a frame(): a down, an up and a click for each object.
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3),
              (Journal{"Back:Down:11", "Back:Up:11", "Back:Click:11"}));
    // The pointer id that click() uses is left open; rfind from position 0 tests only how the
    // entry starts.
    EXPECT_EQ(journal[3].rfind("Front:Down:", 0), 0u);
    EXPECT_EQ(journal[5].rfind("Front:Click:", 0), 0u);
    // An up on another object than the down's is an up without a click.
    journal.clear();
    ui->pointerDown(*back, 12);
    // The up is matched by its pointer id, so it goes to Back, which got the down, and Front gets
    // nothing.
    ui->pointerUp(*front, 12);
    EXPECT_EQ(journal, (Journal{"Back:Down:12", "Back:Up:12"}));
}

} // namespace
} // namespace triada::testing
