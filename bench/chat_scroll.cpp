#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "game/clans/chat_message.h"
#include "screens/clans/chat/chat_column.h"
#include "screens/clans/chat/clan_chat_view.h"
#include "tests/ui/support/stage.h"
#include "ui/gui.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

// One step of a finger scrolling a clan's chat of 5,000 messages: the walk over the whole history that finds
// the window, the bubbles that cross its edges, and the frame's update. A bubble here is what a text bubble
// costs the toolkit (a sliced panel and three labels); the real ones need the game's atlases and player.
namespace Tavro::UI::Clans {
namespace {

constexpr int kMessages = 5000;
/// How far a quick flick moves the chat in one frame, in screen heights.
constexpr float kStep = 0.03f;
constexpr float kViewHeight = 0.84f;

std::vector<Message> History() {
    const ShortPlayerDesc author{.uid = 7, .name = "Rita"};
    std::vector<Message> history;
    for (int id = 1; id <= kMessages; ++id) {
        if (id % 7 == 0) {
            history.push_back({id, 0, SystemJoin{author}});
        } else if (id % 11 == 0) {
            history.push_back({id, 0, CardRequestMesage{author, {}}});
        } else {
            history.push_back({id, 0, PlayerMessage{author, "See you at the quarter mile"}});
        }
    }
    return history;
}

Ref<Element> Bubble(Element& zone, float top) {
    const Ref<Panel> bubble = zone.Add<Panel>({"bubble", "l:0.01sh;size:0.72sh,0.14sh;"}, ScreenHeight(0.04f),
                                              Stage::Sprites()["plate"], 16);
    bubble->Top(ScreenHeight(top));
    bubble->Add<Label>({"name", "t:0.002sh;l:0.05sh;size:0.3sh,0.03sh;"}, ScreenHeight(0.027f))
        ->SetText("Rita");
    bubble
        ->Add<Label>({"time", "t:0.002sh;r:0.025sh;size:0.3sh,0.03sh;"}, ScreenHeight(0.027f),
                     TextAlign::right)
        ->SetText("5 min ago");
    bubble->Add<Label>({"text", "t:0.045sh;l:0.05sh;size:0.65sh,0.065sh;"}, ScreenHeight(0.027f))
        ->SetText("See you at the quarter mile");
    return bubble;
}

void ChatScroll(benchmark::State& state) {
    Engine::HeadlessEngine engine{1920, 1080};
    UI::Stage stage{engine};
    const std::vector<Message> history = History();
    const Ref<ScrollingZoneVertical> zone = stage.screen().Add<ScrollingZoneVertical>({"zone", "size:100%;"});
    float content = ClanChat::kContentMargin;
    for (const Message& message : history) {
        content += message.guiHaight();
    }
    zone->SetScrollingZoneSize(content * GUI::screenHeight());
    std::unordered_map<int, Ref<Element>> bubbles;
    const auto show = [&](const Message& message, float top) {
        if (!bubbles.contains(message.id)) {
            bubbles.emplace(message.id, Bubble(*zone, top));
        }
    };
    const auto hide = [&](const Message& message) {
        if (const auto found = bubbles.find(message.id); found != bubbles.end()) {
            found->second->Remove();
            bubbles.erase(found);
        }
    };
    // Back and forth over three screens in the middle of the history.
    const float middle = content / 2;
    float viewTop = middle;
    float step = kStep;
    const auto scroll = [&] {
        viewTop += step;
        if (viewTop > middle + 3 || viewTop < middle) {
            step = -step;
        }
        LayColumn(history, {ClanChat::kFirstTop, viewTop, kViewHeight}, show, hide);
        zone->SetScrolling(viewTop * GUI::screenHeight());
        stage.gui().Update();
        Object::EndFrame();
    };
    for (int warm = 0; warm < 300; ++warm) {
        scroll();
    }
    state.counters["bubbles"] = static_cast<double>(bubbles.size());
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        scroll();
    }
}

BENCHMARK(ChatScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tavro::UI::Clans
