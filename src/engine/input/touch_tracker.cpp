/*
 * Collects what pointers do between frames and turns it into touches when NextFrame runs. Presses,
 * moves, releases and cancels change contacts_ alone; NextFrame rebuilds touches_ from it, so a
 * span from touches() is good until the next call. A contact gets its finger id on the frame that
 * reports it as began, and keeps it through the frame that reports its end.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace YarroSDK::Engine {

void TouchTracker::Press(Pointer pointer, Vector2 position) {
    // A contact that has an end no longer counts as held, so a press that follows a release within
    // one frame adds a second contact.
    if (!FindHeld(pointer)) {
        contacts_.push_back({pointer, position, position});
    }
}

void TouchTracker::Move(Pointer pointer, Vector2 position) {
    if (Contact* contact = FindHeld(pointer)) {
        contact->position = position;
    }
}

void TouchTracker::Release(Pointer pointer) {
    if (Contact* contact = FindHeld(pointer)) {
        contact->end = TouchPhase::ended;
    }
}

void TouchTracker::Cancel(Pointer pointer) {
    if (Contact* contact = FindHeld(pointer)) {
        contact->end = TouchPhase::canceled;
    }
}

void TouchTracker::CancelAll() {
    for (Contact& contact : contacts_) {
        contact.end = contact.end.value_or(TouchPhase::canceled);
    }
}

void TouchTracker::NextFrame() {
    // A contact canceled before it got an id was never reported, so it goes without a trace. One
    // released that early stays, to be reported as began and then as ended.
    std::erase_if(contacts_, [](const Contact& contact) {
        return contact.finished || (!contact.fingerId && contact.end == TouchPhase::canceled);
    });

    touches_.clear();
    for (Contact& contact : contacts_) {
        if (contact.fingerId) {
            Continue(contact);
        } else {
            Begin(contact);
        }
    }
    std::ranges::sort(touches_, {}, &Touch::fingerId);
}

TouchTracker::Contact* TouchTracker::FindHeld(Pointer pointer) {
    const auto found = std::ranges::find_if(
        contacts_, [&](const Contact& contact) { return contact.pointer == pointer && !contact.end; });
    return found == contacts_.end() ? nullptr : &*found;
}

std::optional<int> TouchTracker::FreeId(Pointer::Kind kind) const {
    const auto taken = [&](int id) {
        return std::ranges::any_of(contacts_, [&](const Contact& contact) { return contact.fingerId == id; });
    };
    if (kind == Pointer::Kind::mouse) {
        return taken(0) ? std::nullopt : std::optional(0);
    }
    // Keys leave 0 to the mouse.
    int id = kind == Pointer::Kind::key ? 1 : 0;
    // Takes the lowest free id: with 0 and 2 taken, the next finger gets 1.
    while (taken(id)) {
        ++id;
    }
    return id;
}

// A click that follows another within a frame finds its id taken, and waits here for its turn.
void TouchTracker::Begin(Contact& contact) {
    contact.fingerId = FreeId(contact.pointer.kind);
    if (contact.fingerId) {
        touches_.push_back({*contact.fingerId, contact.reportedPosition, TouchPhase::began});
    }
}

void TouchTracker::Continue(Contact& contact) {
    const TouchPhase held =
        contact.position == contact.reportedPosition ? TouchPhase::stationary : TouchPhase::moved;
    touches_.push_back({*contact.fingerId, contact.position, contact.end.value_or(held)});
    contact.reportedPosition = contact.position;
    // The contact keeps its id until the next NextFrame erases it. Two clicks within one frame are
    // thus reported over four: began, ended, began, ended.
    contact.finished = contact.end.has_value();
}

}  // namespace YarroSDK::Engine
