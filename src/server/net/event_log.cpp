#include "server/net/event_log.h"

#include <algorithm>

#include "rules/protocol/events.h"

namespace Tavro::Server {
namespace {

constexpr std::size_t kMaxKept = 256;

/// These say how something now stands. The others add to it, or concern a race that is over by then.
constexpr std::string_view kRepeatable[] = {
    Protocol::Events::PlayerFlagChanged,
    Protocol::Events::PlayerChestPlace,
    Protocol::Events::PlayerStaticticChanged,
    Protocol::Events::QuestProgressChanged,
    Protocol::Events::CareerPathcScr,
    Protocol::Events::CareerSeriesPgr,
    Protocol::Events::ShopSpecialBindingCnaged,
    Protocol::Events::PromoNy22Cnt,
    Protocol::Events::PromoFeb22Cnt,
};

}  // namespace

Json EventLog::Add(const PushedEvent& event) {
    Json numbered = Json::Map{{"id", ++lastID_}, {"name", event.name}, {"params", event.params}};
    if (std::ranges::count(kRepeatable, event.name) > 0) {
        kept_.push_back(numbered);
    }
    if (kept_.size() > kMaxKept) {
        kept_.pop_front();
    }
    return numbered;
}

void EventLog::Acknowledge(int id) {
    std::erase_if(kept_, [id](const Json& event) { return event.GetInt("id") <= id; });
}

Json EventLog::Unacknowledged() const {
    return Json::ListOf(kept_);
}

}  // namespace Tavro::Server
