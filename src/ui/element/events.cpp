/*
 * Keeps the event listeners of an element and the order in which Tab moves focus among fields.
 * Handlers are subscribed by event type, and RouteEvent raises the signal of the type that
 * arrives. A Tab group is an element with two attributes, a mark that lookups walk up to and the
 * queue of its stops. MakeTabGroup has to come before children join, because JoinTabGroup does
 * nothing when it finds no group; FocusOnNextTabElement then steps through that queue.
 */
#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/log.h"
#include "ui/element.h"
#include "ui/element/extras.h"
#include "ui/gui.h"
#include "ui/input/focus_element.h"

namespace YarroSDK::UI {
namespace {

constexpr std::string_view kTabGroup = "_tabGroup";
constexpr std::string_view kTabRoot = "_tabRoot";
constexpr std::string_view kTabIndex = "_tabIndex";

/// The Tab order of one group.
struct TabQueue {
    struct Stop {
        int index;
        Weak<Element> elem;
    };

    /// By rising index.
    std::vector<Stop> stops;
    /// Only Tab moves it; a tap on a field does not.
    Weak<Element> current;
};

// The queue lives inside the group's attribute, so the reference lasts until that attribute is set
// again or cleared by removal. Stops whose element has left play are dropped here, on access, so
// that callers need not check for them.
TabQueue& TabQueueOf(Element& group) {
    if (!group.CheckAttribute(kTabRoot)) {
        throw std::logic_error("Element havent tab group");
    }
    auto& queue = group.GetAttribute<TabQueue>(kTabRoot);
    std::erase_if(queue.stops, [](const TabQueue::Stop& stop) { return !stop.elem.inPlay(); });
    return queue;
}

// The element passed in counts as well: joining starts from the new parent, which may be the group
// itself, while moving focus starts one level above the field.
Element* NearestTabGroup(Element* element) {
    while (element && !element->CheckAttribute(kTabGroup)) {
        element = element->parentNode();
    }
    return element;
}

// Zero stands for "no index yet", so an index set to 0 by hand is replaced when the child joins a
// group.
int TabIndexOf(Element& element) {
    return element.CheckAttribute(kTabIndex) ? element.GetAttribute<int>(kTabIndex) : 0;
}

}  // namespace

Element& Element::Listen(EventSignal& signal, EventHandler handler) {
    if (!removed()) {
        signal.Subscribe(std::move(handler));
    }
    return *this;
}

Element& Element::Listen(EventType type, EventHandler handler) {
    if (removed()) {
        return *this;
    }
    // The table is made with the first handler, so an element that nobody listens to carries none.
    if (!listeners_) {
        listeners_ = std::make_unique<Listeners>();
    }
    listeners_->signals[static_cast<std::size_t>(type)].Subscribe(std::move(handler));
    return *this;
}

EventSignal* Element::SignalOf(EventType type) const {
    const auto index = static_cast<std::size_t>(type);
    return listeners_ && index < Listeners::kTypes ? &listeners_->signals[index] : nullptr;
}

bool Element::Listens(EventType type) const {
    const EventSignal* signal = SignalOf(type);
    return signal && !signal->empty();
}

// The type is checked before the listeners are looked up, so an unsupported type throws even on an
// element without listeners. A supported type that nobody listens to passes silently.
void Element::RouteEvent(Event& event) {
    if (static_cast<std::size_t>(event.eventType()) >= Listeners::kTypes) {
        throw std::logic_error(
            fmt::format("Element {} not support event {}", name_, EnumName(event.eventType())));
    }
    if (const EventSignal* signal = SignalOf(event.eventType())) {
        signal->Raise(*this, event);
    }
}

Element* Element::eventReference() const {
    return extras_ ? extras_->eventReference.get() : nullptr;
}

Element& Element::SetEventReference(Element* reference) {
    // Clearing a reference that was never set must not create the extras.
    if (reference || extras_) {
        extras().eventReference = reference;
    }
    return *this;
}

Element& Element::Emulate(EventType type, FingerTouchState* finger) {
    Event event(type, finger);
    RouteEvent(event);
    return *this;
}

void Element::BlockPropagation(Element&, Event& event) {
    event.StopPropagation();
}

// Calling this again replaces the queue with an empty one, and the earlier stops are lost.
Element& Element::MakeTabGroup() {
    return SetAttribute(kTabGroup).SetAttribute(kTabRoot, TabQueue());
}

void Element::JoinTabGroup(Element& child) {
    Element* group = NearestTabGroup(this);
    if (!group || !child.As<IFocusElement>()) {
        return;
    }
    if (TabIndexOf(child) == 0) {
        // A child without an index goes last: with stops at 1, 2 and 5 it gets 6, and in an empty
        // group 1.
        child.SetAttribute(kTabIndex, group->GetMaxChildTabIndex() + 1);
    }
    group->IndertIntoTabGroup(child);
}

int Element::GetMaxChildTabIndex() {
    const TabQueue& queue = TabQueueOf(*this);
    Engine::Log::Debug("Пытаемся посчитать максимум");
    // The stops are kept sorted, so the last one holds the highest index.
    return queue.stops.empty() ? 0 : queue.stops.back().index;
}

void Element::IndertIntoTabGroup(Element& target) {
    if (!target.As<IFocusElement>()) {
        throw std::logic_error("Объект не реализует IFocusElement");
    }
    TabQueue& queue = TabQueueOf(*this);
    // Taking the target out first makes a second insertion a move to its present index, not a
    // duplicate stop.
    std::erase_if(queue.stops, [&](const TabQueue::Stop& stop) { return stop.elem == &target; });
    if (queue.stops.empty()) {
        queue.current = target;
    }
    const int index = TabIndexOf(target);
    // The upper bound puts equal indices in order of joining: a new 2 among 1, 2, 3 lands between
    // 2 and 3.
    queue.stops.insert(std::ranges::upper_bound(queue.stops, index, {}, &TabQueue::Stop::index),
                       {index, target});
}

void Element::FocusOnNextTabElement() {
    if (!As<IFocusElement>()) {
        throw std::logic_error("Текущий Объект не реализует IFocusElement");
    }
    Element* group = NearestTabGroup(parent_);
    if (!group) {
        throw std::logic_error("Элемент не имеет предка с _tabGroup");
    }
    TabQueue& queue = TabQueueOf(*group);
    if (queue.stops.empty()) {
        throw std::logic_error("Невозмрожно применить изменение фокуса так как нет корневого элемента");
    }
    // The step starts from the queue's current stop, not from this element. After the last stop,
    // or when the current one is no longer queued, it wraps to the first: with A, B, C and current
    // C, focus goes to A.
    auto stop =
        std::ranges::find_if(queue.stops, [&](const auto& each) { return each.elem == queue.current; });
    if (stop == queue.stops.end() || ++stop == queue.stops.end()) {
        stop = queue.stops.begin();
    }
    queue.current = stop->elem;
    owner().SetFocus(queue.current->As<IFocusElement>());
}

}  // namespace YarroSDK::UI
