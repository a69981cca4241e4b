#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "tests/ui/support/ui_test.h"
#include "ui/anim/key_frames.h"
#include "ui/camera_gui.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace YarroSDK::UI {
namespace {

using Layout = UiTest;

TEST_F(Layout, PlacesAChildInWholePixels) {
    const Ref<Rect> parent = Add({"", "l:100px;t:100px;size:300px,200px;"});
    const std::pair<const char*, StyleRect> cases[] = {
        {"l:10px;t:20px;size:50px,40px", {110, 120, 160, 160}},
        {"r:0px;b:10px;size:100px", {300, 190, 400, 290}},
        {"c:0px;m:-10px;size:100px", {200, 140, 300, 240}},
        {"l:25%;t:50%;size:50%,25%", {175, 200, 325, 250}},
        {"l:0.1sh;t:0.1sw;size:0.05sh,0.05sw", {172, 228, 208, 292}},
        {"size:10.5px,11.5px;l:-0.5px;t:0.9px", {99, 100, 109, 112}},
        {"size:100%;pc:1,2,3,4", {104, 101, 398, 297}},
        {"size:100px;r:0px;b:0px;pc:1,2,3,4", {304, 201, 398, 297}},
        {"size:100px;c:0px;m:0px;pc:0,0,0,20", {210, 150, 290, 250}},
        {"size:100%;pc:0.05,0#sh", {100, 136, 400, 264}},
    };
    for (const auto& [style, rect] : cases) {
        const Ref<Rect> child = parent->Add<Rect>({"", style});
        Step();
        EXPECT_EQ(child->clientRect(), rect) << style;
    }
}

TEST_F(Layout, FollowsTheScreenAndKeepsProportionsOnANarrowOne) {
    const Ref<Rect> square = Add({"", "size:0.5sh;r:0px;"});
    EXPECT_EQ(gui().rootNode().clientRect(), StyleRect(-1, -1, 1281, 721));

    runtime().ResizeWindow(1024, 768);
    StepFrames(2);
    EXPECT_EQ(GUI::screenWidth(), 1024);
    EXPECT_FLOAT_EQ(GUI::screenHeight(), 576.00024f);
    EXPECT_EQ(square->clientRect(), StyleRect(736, 0, 1024, 288));

    // A size that differs by less than a rounding error is the same screen.
    CameraGUI::Update({1, 1});
    const int version = CameraGUI::version();
    CameraGUI::Update({1.000001f, 1});
    EXPECT_EQ(CameraGUI::version(), version);
    CameraGUI::Update({1024, 768});
    EXPECT_EQ(CameraGUI::version(), version + 1);
}

TEST_F(Layout, VisitsOnlyWhatChangedAndIsVisible) {
    std::string rebuilt;
    const auto add = [&](Element& parent, const char* name) {
        const Ref<Rect> rect = parent.Add<Rect>({name, "size:50%;"});
        rect->OnRebuild({owner, [&](Element& sender, Event&) { rebuilt += sender.name(); }});
        return rect;
    };
    const auto frame = [&] {
        Step();
        return std::exchange(rebuilt, "");
    };
    const Ref<Rect> a = add(screen(), "a");
    const Ref<Rect> b = add(*a, "b");
    const Ref<Rect> c = add(*b, "c");
    add(*a, "d");
    EXPECT_EQ(frame(), "cbda");
    EXPECT_EQ(frame(), "");

    b->Width(40);
    EXPECT_EQ(frame(), "cba");
    b->Hide().Width(80);
    EXPECT_EQ(frame(), "");
    b->Show();
    gui().ForcedRebuildElement(*b);
    EXPECT_EQ(c->v2Size().x, 40);
}

TEST_F(Layout, CatchesUpWithChangesMadeWhileItsGuiWasInactive) {
    const Ref<Rect> rect = Add({"", "size:10px;"});
    gui().Deactivation();
    rect->Width(30);
    Step();
    gui().Activation();
    Step();
    EXPECT_EQ(rect->v2Size().x, 30);
}

TEST_F(Layout, ClipsToTheParentUnlessTheChildIsOuter) {
    const Ref<Rect> frame = Add({"", "l:0px;t:0px;size:200px;"});
    const Ref<Rect> parent = frame->Add<Rect>({"", "size:100px;"});
    const auto child = [&] { return parent->Add<TexturedRect>({"", "l:50px;size:400px,10px;"}); };
    const Ref<Element> inner = child();
    const Ref<Element> outer = child()->SetOuter();
    const Ref<Element> free = child()->SetOuter(screen());
    const Ref<Element> beyond = child()->Left(150);
    const Ref<Element> unclipped = child()->Left(150).SetCropMode(Element::CropMode::none);
    Step();

    EXPECT_EQ(inner->cropRect().right, 100);
    EXPECT_EQ(outer->cropRect().right, 200);
    EXPECT_EQ(free->cropRect().right, 450);
    EXPECT_FALSE(beyond->gameObject().activeSelf());
    EXPECT_TRUE(unclipped->gameObject().activeSelf());

    parent->SetScrollX(99.5f);
    Step();
    EXPECT_EQ(beyond->v2Position().x, 50);
    EXPECT_TRUE(beyond->gameObject().activeSelf());
}

/// What the layout leaves on an element and its scene object.
struct Placed {
    StyleRect rect;
    StyleRect crop;
    Vector3 local;
    bool active;
    Vector4 materialCrop;

    bool operator==(const Placed&) const = default;
};

Placed PlaceOf(Element& element) {
    return {element.clientRect(), element.cropRect(), element.gameObject().localPosition(),
            element.gameObject().activeSelf(),
            element.drawnMaterial() ? element.drawnValue(Engine::Property::kCrop) : Vector4()};
}

/// What a player can see of a list: where each row lies, and everything in and below the rows in its sight.
std::vector<Placed> PlacesInSight(Element& list) {
    std::vector<Placed> places;
    for (Element* row = list.firstChild(); row; row = row->nextElement()) {
        if (!row->clientRect().Meets(list.cropRect())) {
            places.push_back({row->clientRect(), {}, {}, false, {}});
            continue;
        }
        places.push_back(PlaceOf(*row));
        row->EachChildren([&](Element& element) { places.push_back(PlaceOf(element)); }, true);
    }
    return places;
}

// A scroll only moves what was laid out. Wherever it stops, that must be where laying it all out again puts
// every rectangle, clip and scene object in sight: rows in view, across an edge and out of sight, rows that
// flow, a strip that scrolls at the same time, outer and scaled children.
TEST_F(Layout, ScrolledContentLiesWhereAFullLayoutPutsIt) {
    const Atlas& atlas = Stage::Sprites();
    const Ref<ScrollingZoneVertical> list =
        Add<ScrollingZoneVertical>({"", "l:100px;t:51px;size:600px,403px;"});
    Ref<ScrollingZoneHorizontal> strip;
    int rowsRebuilt = 0;
    for (int index = 0; index < 24; ++index) {
        const Ref<Rect> row = list->Add<Rect>({"", "position:top;t:3px;w:100%;h:0.07sh;"});
        row->OnRebuild({owner, [&](Element&, Event&) { ++rowsRebuilt; }});
        row->Add<Panel>({"", "size:100%;pc:0.002#sh;"}, ScreenHeight(0.008f), atlas["plate"], 16);
        row->Add<Label>({"", "l:0.02sh;m:0sh;size:30%,60%;"}, ScreenHeight(0.03f))->SetText("Nightshift");
        const Ref<TexturedRect> icon = row->Add<TexturedRect>({"", "r:5%;b:-10%;"}, atlas["disc"]);
        icon->Add<TexturedRect>({"", "c:0px;m:0px;size:50%;"}, atlas["ring"]);
        if (index % 2 == 0) {
            row->Add<TexturedRect>({"", "l:45%;t:-20px;size:40px;"}, atlas["quarters"])->SetOuter();
        }
        row->Add<Rect>({"", "l:60%;size:10%,100%;"})->SetScale({0.5f, 2});
        if (index == 5) {
            strip = row->Add<ScrollingZoneHorizontal>({"", "l:50%;size:40%,100%;"});
            for (int tile = 0; tile < 6; ++tile) {
                strip->Add<TexturedRect>({"", "position:left;l:4px;size:0.06sh;"}, atlas["plate"]);
            }
        }
    }
    StepFrames(2);
    ASSERT_TRUE(strip);

    const float offsets[] = {17, 0.4f, 133.6f, 250, -31, 1200, 96};
    for (const float offset : offsets) {
        rowsRebuilt = 0;
        list->SetScrolling(offset);
        strip->SetScrolling(offset / 3);
        EXPECT_TRUE(list->bNeedRebuild());
        Step();
        EXPECT_FALSE(list->bNeedRebuild());
        // Every row hears of the layout, as it does of a whole one.
        EXPECT_EQ(rowsRebuilt, 24) << "at " << offset;
        const std::vector<Placed> scrolled = PlacesInSight(*list);

        rowsRebuilt = 0;
        list->MarkForRebuild();
        Step();
        EXPECT_EQ(rowsRebuilt, 24);
        EXPECT_TRUE(PlacesInSight(*list) == scrolled) << "at " << offset;
    }
}

// A place a hair short of a whole pixel rounds differently once a long scroll is taken from it.
TEST_F(Layout, AFarScrollRoundsAsAFullLayoutDoes) {
    const Ref<Rect> list = Add({"", "l:10px;t:10px;size:300px,200px;"});
    const Ref<Rect> row = list->Add<Rect>({"", "w:100%;h:20px;"});
    row->Top(0.99999f);
    const Ref<Rect> inner = row->Add<Rect>({"", "l:3px;t:0.99999px;size:10px;"});
    Step();
    for (const float offset : {100000.0f, 7.0f, 4000000.0f}) {
        list->SetScrollY(offset);
        Step();
        const std::vector<Placed> scrolled = PlacesInSight(*list);
        list->MarkForRebuild();
        Step();
        EXPECT_TRUE(PlacesInSight(*list) == scrolled) << "at " << offset;
    }
}

TEST_F(Layout, ALongListDrawsTheSameScrolledAsLaidOutAfresh) {
    const Atlas& atlas = Stage::Sprites();
    const Ref<ScrollingZoneVertical> list = Add<ScrollingZoneVertical>({"", "c:0sh;m:0sh;size:1.2sh,0.9sh;"});
    for (int index = 0; index < 300; ++index) {
        const Ref<Rect> row = list->Add<Rect>({"", "w:100%;h:0.1sh;"});
        row->Top(ScreenHeight(0.1f * static_cast<float>(index)));
        row->Add<Panel>({"", "size:100%;pc:0.004#sh;color:#3F6298;"}, ScreenHeight(0.008f), atlas["plate"],
                        16);
        row->Add<Label>({"", "l:0.03sh;m:0sh;size:40%,50%;"}, ScreenHeight(0.04f))
            ->SetText("Nightshift " + std::to_string(index));
        row->Add<TexturedRect>({"", "r:0.03sh;m:0sh;size:0.07sh;"}, atlas["disc"])
            ->Add<TexturedRect>({"", "size:100%;color:#9CE2FF;"}, atlas["ring"]);
    }
    StepFrames(2);
    for (const float offset : {1234.0f, 14321.0f}) {
        list->SetScrolling(offset);
        const Engine::Image scrolled = Picture();
        Engine::SavePicture(scrolled, "long-list-" + std::to_string(static_cast<int>(offset)));
        list->MarkForRebuild();
        EXPECT_TRUE(Picture().bytes == scrolled.bytes) << "at " << offset;
    }
}

// A row out of the list's sight is parked and skipped by a scroll, but one that listens hears of each.
TEST_F(Layout, AParkedRowThatListensHearsEveryScroll) {
    const Ref<ScrollingZoneVertical> list =
        Add<ScrollingZoneVertical>({"", "l:100px;t:100px;size:400px,300px;"});
    list->SetScrollingZoneSize(2000);
    int heard = 0;
    for (int index = 0; index < 40; ++index) {
        const Ref<Rect> row = list->Add<Rect>({"", "w:100%;h:50px;"});
        row->Top(50.0f * static_cast<float>(index));
        if (index == 30) {
            row->OnRebuild({owner, [&](Element&, Event&) { ++heard; }});
        }
    }
    StepFrames(2);
    for (const float offset : {100.0f, 200.0f, 300.0f}) {
        heard = 0;
        list->SetScrolling(offset);
        Step();
        EXPECT_EQ(heard, 1) << "at " << offset;
    }
}

// Here the list reaches below the frame that clips it, so rows out of its sight can still be touched, and
// each touch must find the row under the finger, however long ago the row left.
TEST_F(Layout, ATouchAfterAScrollReachesTheRowUnderTheFinger) {
    const Ref<Rect> frame = Add({"", "l:100px;t:100px;size:400px,200px;"});
    const Ref<ScrollingZoneVertical> list = frame->Add<ScrollingZoneVertical>({"", "size:100%,400px;"});
    list->SetOuter(*frame);
    int tapped = -1;
    for (int index = 0; index < 40; ++index) {
        const Ref<Rect> row = list->Add<Rect>({"", "w:100%;h:50px;"});
        row->Top(50.0f * static_cast<float>(index));
        row->Add<Rect>({"", "l:10px;m:0px;size:100px,40px;"})
            ->OnTap({owner, [&tapped, index](Element&, Event&) { tapped = index; }});
    }
    Step();
    for (const float offset : {300.0f, 600.0f, 900.0f, 450.0f, 1200.0f}) {
        list->SetScrolling(offset);
        Step();
        // Two rows in the frame's sight, two below it.
        for (const float y : {125.0f, 275.0f, 375.0f, 475.0f}) {
            tapped = -1;
            Tap({150, y});
            EXPECT_EQ(tapped, static_cast<int>((y - 100 + offset) / 50)) << "at " << offset << ", " << y;
        }
    }
}

/// A row that counts its updates.
class CountingRow : public Rect {
public:
    void Update() override {
        ++updates;
        Rect::Update();
    }

    int updates = 0;
};

// Every row in sight is updated once in every frame, also in the frame that brings it back, whether the list
// was scrolled before the frame or glides within it. What changed while it was away shows as a fresh layout
// draws it: a text that was set, an animation that ran on.
TEST_F(Layout, ARowBackInSightIsUpdatedAndShowsWhatChangedMeanwhile) {
    const Atlas& atlas = Stage::Sprites();
    const Ref<ScrollingZoneVertical> list =
        Add<ScrollingZoneVertical>({"", "l:100px;t:100px;size:400px,300px;"});
    list->SetScrollingZoneSize(2000);
    std::vector<Ref<CountingRow>> rows;
    std::vector<Ref<Label>> labels;
    std::vector<Ref<TexturedRect>> icons;
    for (int index = 0; index < 40; ++index) {
        const Ref<CountingRow> row = list->Add<CountingRow>({"", "w:100%;h:50px;"});
        row->Top(50.0f * static_cast<float>(index));
        row->Add<Panel>({"", "size:100%;pc:2,2,2,2;color:#3F6298;"}, Unit(8), atlas["plate"], 16);
        labels.push_back(row->Add<Label>({"", "l:10px;m:0px;size:60%,60%;"}, Unit(24)));
        labels.back()->SetText("Row " + std::to_string(index));
        icons.push_back(row->Add<TexturedRect>({"", "r:10px;m:0px;size:40px;"}, atlas["disc"]));
        rows.push_back(row);
    }
    StepFrames(2);
    const auto stepExpectingUpdates = [&](const char* when) {
        std::vector<int> before;
        before.reserve(rows.size());
        for (const Ref<CountingRow>& row : rows) {
            before.push_back(row->updates);
        }
        Step();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (rows[index]->clientRect().Meets(list->cropRect())) {
                EXPECT_EQ(rows[index]->updates - before[index], 1) << when << ", row " << index;
            }
        }
    };

    list->SetScrolling(400);
    stepExpectingUpdates("scrolled");
    list->SetScrolling(700);
    stepExpectingUpdates("scrolled");
    // Out of sight now: the first rows.
    labels[2]->SetText("Changed");
    icons[3]->Animate(0.2f, Anim::Opacity(0.25f));
    RunFor(0.5);

    Press({300, 380});
    MoveTo({300, 340});
    Lift({300, 300});
    for (int frame = 0; frame < 20; ++frame) {
        stepExpectingUpdates("gliding");
    }
    EXPECT_GT(list->scrollOffset(), 900);
    RunFor(3);

    list->SetScrolling(0);
    stepExpectingUpdates("back");
    EXPECT_FLOAT_EQ(icons[3]->color().a, 0.25f);
    const Engine::Image scrolled = Picture();
    list->MarkForRebuild();
    EXPECT_TRUE(Picture().bytes == scrolled.bytes);
}

/// Runs something in the frame's update, where it lies in the tree: after the list, if it comes after it.
class InUpdate : public Rect {
public:
    void Update() override {
        if (action) {
            std::exchange(action, {})();
        }
        Rect::Update();
    }

    std::function<void()> action;
};

/// A strip whose height follows a number in its update, and which moves what flows after it.
class Growing : public Rect {
public:
    explicit Growing(const float& height) : height_(height) {}

    void Update() override {
        if (height().value != height_) {
            Height(Unit(height_));
        }
        Rect::Update();
    }

private:
    const float& height_;
};

// A row that comes back changes itself in the update that it missed. Whether the list was scrolled before
// the frame or in its update after the list's, the row and the list lie in that same frame as a fresh layout
// puts them, with rows placed or flowing.
TEST_F(Layout, ARowThatChangesAsItComesBackIsLaidOutInThatFrame) {
    for (const bool flowing : {false, true}) {
        const Ref<ScrollingZoneVertical> list =
            Add<ScrollingZoneVertical>({"", "l:100px;t:100px;size:400px,300px;"});
        const Ref<InUpdate> late = Add<InUpdate>({"", "size:1px;"});
        list->SetScrollingZoneSize(4000);
        float height = 10;
        for (int index = 0; index < 40; ++index) {
            const Ref<Rect> row =
                list->Add<Rect>({"", flowing ? "position:top;w:100%;h:50px;" : "w:100%;h:50px;"});
            if (!flowing) {
                row->Top(50.0f * static_cast<float>(index));
            }
            row->Add<Growing>({"", "position:top;w:50%;"}, height);
            row->Add<Rect>({"", "position:top;w:50%;h:8px;"});
        }
        StepFrames(2);
        for (const bool inUpdate : {false, true}) {
            list->SetScrolling(1200);
            StepFrames(2);
            height += 5;
            if (inUpdate) {
                late->action = [&] { list->SetScrolling(0); };
            } else {
                list->SetScrolling(0);
            }
            Step();
            const std::vector<Placed> scrolled = PlacesInSight(*list);
            list->MarkForRebuild();
            Step();
            EXPECT_TRUE(PlacesInSight(*list) == scrolled)
                << (flowing ? "flowing" : "placed") << ", scrolled "
                << (inUpdate ? "in the update" : "before the frame");
        }
        list->Remove();
        late->Remove();
        Step();
    }
}

/// Counts the time that its updates take in, as a countdown does.
class Stopwatch : public Rect {
public:
    void Update() override {
        elapsed += Engine::Time::deltaTime();
        Rect::Update();
    }

    double elapsed = 0;
};

// A row's own clock runs on while it is away: back in sight, it shows the time that a clock never scrolled
// away shows, wherever in the frame the list was scrolled.
TEST_F(Layout, ARowBackInSightShowsTheTimeAsIfItHadRunAllAlong) {
    const Ref<Stopwatch> beside = Add<Stopwatch>({"", "size:1px;"});
    const Ref<ScrollingZoneVertical> list =
        Add<ScrollingZoneVertical>({"", "l:100px;t:100px;size:400px,300px;"});
    const Ref<InUpdate> late = Add<InUpdate>({"", "size:1px;"});
    list->SetScrollingZoneSize(4000);
    std::vector<Ref<Stopwatch>> clocks;
    for (int index = 0; index < 40; ++index) {
        const Ref<Rect> row = list->Add<Rect>({"", "w:100%;h:50px;"});
        row->Top(50.0f * static_cast<float>(index));
        clocks.push_back(row->Add<Stopwatch>({"", "size:20px;"}));
    }
    StepFrames(2);
    const auto expectInStep = [&](const char* when) {
        for (std::size_t index = 0; index < 6; ++index) {
            EXPECT_NEAR(clocks[index]->elapsed - beside->elapsed, 0, 1e-4) << when << ", row " << index;
        }
    };
    for (const bool inUpdate : {false, true}) {
        const double start = beside->elapsed;
        list->SetScrolling(1200);
        RunFor(1.5);
        if (inUpdate) {
            late->action = [&] { list->SetScrolling(0); };
        } else {
            list->SetScrolling(0);
        }
        Step();
        EXPECT_GT(beside->elapsed - start, 1.4);
        expectInStep(inUpdate ? "scrolled in the update" : "scrolled before the frame");
    }
}

// What begins in a row that is away starts from its beginning when the row comes back: the time that the row
// catches up is for what ran while it was away.
TEST_F(Layout, AnAnimationBegunInARowOutOfSightStartsFromItsBeginning) {
    const Ref<ScrollingZoneVertical> list =
        Add<ScrollingZoneVertical>({"", "l:100px;t:100px;size:400px,300px;"});
    const Ref<InUpdate> late = Add<InUpdate>({"", "size:1px;"});
    list->SetScrollingZoneSize(4000);
    std::vector<Ref<Rect>> rows;
    for (int index = 0; index < 40; ++index) {
        const Ref<Rect> row = list->Add<Rect>({"", "w:100%;h:50px;"});
        row->Top(50.0f * static_cast<float>(index));
        rows.push_back(row);
    }
    StepFrames(2);
    list->SetScrolling(1200);
    StepFrames(2);
    for (const bool inUpdate : {false, true}) {
        const Ref<Rect>& row = rows[inUpdate ? 1 : 0];
        RunFor(1.5);
        if (inUpdate) {
            late->action = [&] { row->Animate(1, Anim::Opacity(0)); };
        } else {
            row->Animate(1, Anim::Opacity(0));
        }
        Step();
        EXPECT_TRUE(row->animating()) << (inUpdate ? "begun in the update" : "begun before the frame");
        EXPECT_GT(row->color().a, 0.9f) << (inUpdate ? "begun in the update" : "begun before the frame");
    }
}

// What starts from an element's place between layouts, a coin flying from a reward, starts from where it
// lies, also in a row that the scroll left behind out of sight; and such a row's own place and rect are
// where it lies, to whatever reads them.
TEST_F(Layout, AnElementScrolledOutOfSightIsFoundWhereItLies) {
    const Ref<ScrollingZoneVertical> list =
        Add<ScrollingZoneVertical>({"", "l:100px;t:100px;size:400px,300px;"});
    list->SetScrollingZoneSize(4000);
    std::vector<Ref<Rect>> rows;
    std::vector<Ref<Rect>> rewards;
    for (int index = 0; index < 40; ++index) {
        const Ref<Rect> row = list->Add<Rect>({"", "w:100%;h:50px;"});
        row->Top(50.0f * static_cast<float>(index));
        rows.push_back(row);
        rewards.push_back(row->Add<Rect>({"", "r:10px;m:0px;size:30px;"}));
    }
    Step();
    for (const float offset : {1500.0f, 250.0f, 1800.0f}) {
        // Scrolled away once, and on again, which leaves the rows out of sight behind.
        list->SetScrolling(600);
        Step();
        list->SetScrolling(offset);
        Step();
        std::vector<StyleRect> rowRects;
        rowRects.reserve(rows.size());
        for (const Ref<Rect>& row : rows) {
            rowRects.push_back(row->clientRect());
        }
        std::vector<Vector2> places;
        places.reserve(rewards.size());
        for (const Ref<Rect>& reward : rewards) {
            places.push_back(reward->CurrentPlace());
        }
        list->MarkForRebuild();
        Step();
        for (std::size_t index = 0; index < rewards.size(); ++index) {
            EXPECT_EQ(places[index], rewards[index]->v2Position()) << "at " << offset << ", row " << index;
            EXPECT_TRUE(rowRects[index] == rows[index]->clientRect()) << "at " << offset << ", row " << index;
        }
    }
}

// A row that the list learnt with a small scale, as one that pops in has at first, draws and is touched as
// far as its scale now takes it: parked before the sight, with the list left still or scrolled a little
// further; or grown in sight, scrolled away and then back until only its grown part is in sight.
TEST_F(Layout, ARowScaledAfterItsListLearntItsRowsShowsWhereItNowReaches) {
    const Atlas& atlas = Stage::Sprites();
    struct Case {
        const char* name;
        int row;
        float then;
        float back;
    };
    const Case cases[] = {
        {"parked, the list still", 23, 0, 0},
        {"parked, scrolled on", 23, 1185, 1185},
        {"in sight, scrolled away and back", 24, 1300, 1240},
    };
    for (const Case& scaled : cases) {
        const Ref<ScrollingZoneVertical> list =
            Add<ScrollingZoneVertical>({"", "l:100px;t:100px;size:400px,300px;"});
        list->SetScrollingZoneSize(4000);
        std::vector<Ref<TexturedRect>> rows;
        for (int index = 0; index < 40; ++index) {
            rows.push_back(list->Add<TexturedRect>({"", "w:100%;h:50px;color:#3F6298;"}, atlas["plate"]));
            rows.back()->Top(50.0f * static_cast<float>(index));
        }
        Element& row = *rows[scaled.row];
        row.SetScale({1, 0.2f});
        int tapped = 0;
        row.OnTap({owner, [&tapped](Element&, Event&) { ++tapped; }});
        StepFrames(2);
        list->SetScrolling(1100);
        Step();
        list->SetScrolling(1180);
        Step();

        // No offset: the list is left where it is.
        row.SetScale({1, 1});
        for (const float offset : {scaled.then, scaled.back}) {
            if (offset != 0) {
                list->SetScrolling(offset);
            }
            Step();
        }
        EXPECT_TRUE(row.gameObject().activeSelf()) << scaled.name;
        const Engine::Image shown = Picture();
        Tap({300, 100 + (row.clientRect().bottom - 100) / 2});
        EXPECT_EQ(tapped, 1) << scaled.name;
        list->MarkForRebuild();
        EXPECT_TRUE(Picture().bytes == shown.bytes) << scaled.name;
        list->Remove();
        Step();
    }
}

// What a row shows beyond itself once it is no longer clipped shows also when the row was parked out of
// sight: a badge that hangs below a row above the sight, into it; or the row itself, scrolled on since it
// was parked, which shows above the list where it lies now.
TEST_F(Layout, AnElementUnclippedInARowOutOfSightShowsAsAFreshLayoutShowsIt) {
    for (const bool itself : {false, true}) {
        const Ref<ScrollingZoneVertical> list =
            Add<ScrollingZoneVertical>({"", "l:100px;t:100px;size:400px,300px;"});
        list->SetScrollingZoneSize(4000);
        Ref<TexturedRect> unclipped;
        for (int index = 0; index < 40; ++index) {
            if (index == 22 && itself) {
                unclipped =
                    list->Add<TexturedRect>({"", "w:100%;h:50px;color:#3F6298;"}, Stage::Sprites()["plate"]);
                unclipped->Top(50.0f * static_cast<float>(index));
                continue;
            }
            const Ref<Rect> row = list->Add<Rect>({"", "w:100%;h:50px;"});
            row->Top(50.0f * static_cast<float>(index));
            if (index == 22) {
                unclipped = row->Add<TexturedRect>({"", "l:20px;t:80px;size:50px;color:#9CE2FF;"},
                                                   Stage::Sprites()["disc"]);
            }
        }
        StepFrames(2);
        for (const float offset : {1100.0f, 1180.0f, itself ? 1250.0f : 1180.0f}) {
            list->SetScrolling(offset);
            Step();
        }
        unclipped->SetCropMode(Element::CropMode::none);
        const Engine::Image shown = Picture();
        list->MarkForRebuild();
        EXPECT_TRUE(Picture().bytes == shown.bytes) << (itself ? "the row" : "a badge in it");
        list->Remove();
        Step();
    }
}

/// Scrolls a list away as a finger touches it: between the frame's first layout and its update.
class ScrollsAwayOnTouch : public Rect {
public:
    explicit ScrollsAwayOnTouch(ScrollingZoneVertical& list) : list_(list) {
        OnFingerDown({this, [this](Element&, Event&) { list_.SetScrolling(1200); }});
    }

private:
    ScrollingZoneVertical& list_;
};

// A row that comes back into sight and leaves again before the frame's update reaches it is whole the next
// time it comes back: its clock has run all along, what its update changes is laid out, and it and what is
// in it lie where a fresh layout puts them. It comes back by a scroll, or by a touch that finds it.
TEST_F(Layout, ARowThatComesBackAndLeavesBeforeItsUpdateIsWholeWhenItReturns) {
    for (const bool byTouch : {false, true}) {
        const Ref<Stopwatch> beside = Add<Stopwatch>({"", "size:1px;"});
        const Ref<Rect> frame = Add({"", "l:100px;t:100px;size:400px,200px;"});
        const Ref<ScrollingZoneVertical> list = frame->Add<ScrollingZoneVertical>({"", "size:100%,300px;"});
        list->SetOuter(*frame);
        list->SetScrollingZoneSize(4000);
        // Over the list's lower part, out of the frame's sight, the touch finds row 5 as it passes by it,
        // once the scroll has brought back the first rows; beside the list, it finds none.
        const Ref<ScrollsAwayOnTouch> away = Add<ScrollsAwayOnTouch>(
            {"", byTouch ? "l:150px;t:340px;size:300px,50px;z-index:50;" : "l:600px;t:100px;size:50px;"},
            *list);
        float height = 10;
        std::vector<Ref<Stopwatch>> clocks;
        std::vector<Ref<Rect>> marks;
        for (int index = 0; index < 40; ++index) {
            const Ref<Rect> row = list->Add<Rect>({"", "w:100%;h:50px;"});
            row->Top(50.0f * static_cast<float>(index));
            row->Add<Growing>({"", "position:top;w:50%;"}, height);
            marks.push_back(row->Add<Rect>({"", "position:top;w:50%;h:8px;"}));
            clocks.push_back(row->Add<Stopwatch>({"", "r:0px;size:20px;"}));
        }
        StepFrames(2);
        list->SetScrolling(1200);
        Step();
        RunFor(1.5);
        // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): each row's Growing reads it, by reference.
        height += 5;

        list->SetScrolling(0);
        const double before = clocks[1]->elapsed;
        Press(MiddleOf(*away));
        ASSERT_EQ(list->scrollOffset(), 1200);
        ASSERT_EQ(clocks[1]->elapsed, before) << "row 1 was updated in the frame that it came back";
        Lift(MiddleOf(*away));
        RunFor(1.5);
        const char* how = byTouch ? "by a touch" : "by a scroll";
        for (const float offset : {0.0f, 150.0f}) {
            list->SetScrolling(offset);
            Step();
            for (std::size_t index = 0; index < clocks.size(); ++index) {
                if (clocks[index]->clientRect().Meets(list->cropRect())) {
                    EXPECT_NEAR(clocks[index]->elapsed - beside->elapsed, 0, 1e-4)
                        << how << ", at " << offset << ", row " << index;
                }
            }
        }
        std::vector<Vector2> places;
        places.reserve(marks.size());
        for (const Ref<Rect>& mark : marks) {
            places.push_back(mark->CurrentPlace());
        }
        const std::vector<Placed> shown = PlacesInSight(*list);
        list->MarkForRebuild();
        Step();
        EXPECT_TRUE(PlacesInSight(*list) == shown) << how;
        for (std::size_t index = 0; index < marks.size(); ++index) {
            EXPECT_EQ(places[index], marks[index]->v2Position()) << how << ", row " << index;
        }
        frame->Remove();
        away->Remove();
        beside->Remove();
        Step();
    }
}

TEST_F(Layout, StacksChildrenThatFlow) {
    const Ref<Rect> list = Add({"", "size:100px;"});
    const Ref<Rect> first = list->Add<Rect>({"", "position:top;size:10px,30px;"});
    const Ref<Rect> second = list->Add<Rect>({"", "position:top;t:5px;size:20px;"});
    Step();
    first->Height(40);
    Step();
    EXPECT_EQ(second->v2Position().y, 45);
    EXPECT_EQ(list->childBounds(), Vector2(20, 65));
}

TEST_F(Layout, MeasuresAnOffsetThatWasSetFromAnotherEdge) {
    const Ref<Rect> rect = Add({"", "r:0.1sh;b:20px;size:128px,100px;"});
    Step();
    EXPECT_EQ(rect->left(), ScreenHeight(1.5f));
    EXPECT_EQ(rect->top(), Unit(600));
    EXPECT_EQ(rect->middle().type, SUnit::invalid);
}

TEST_F(Layout, ReportsLengthsThatItCannotUse) {
    const Ref<Rect> rect = Add({"odd", "l:5px;size:10px;"});
    Step();
    rect->Style("w:auto;r:7");
    Step();
    EXPECT_EQ(rect->clientRect(), StyleRect(0, 0, 10, 10));
    ExpectReport("GUI-> Invalid width of element odd");
    ExpectReport("GUI-> Invalid unit type for right of element odd");

    rect->SetPixelSizeCorrect({1, 1, 1, 1, SUnit::percent});
    EXPECT_THROW(gui().ForcedRebuildElement(*rect), std::logic_error);
}

}  // namespace
}  // namespace YarroSDK::UI
