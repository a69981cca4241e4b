/*
 * Carries a drag from its start to its drop or cancellation, with one `Drag` object for each call
 * of `StartDrag`. The new `Drag` polls the zones at once, before the element itself is told, and
 * is then hooked to the finger's update and end events, which drive it from there. Zones are held
 * weakly and checked again with `IsRegistered` before use, since a handler may remove one.
 */
#include "ui/input/drag_drop.h"

#include <algorithm>

#include "ui/input/finger_touch_state.h"

namespace YarroSDK::UI {

/// One element on its way. Its finger holds it.
class DragDropManager::Drag final : public Object {
public:
    Drag(DragDropManager& manager, IDragableElement& element) : manager_(manager), element_(element) {
        ForEachZone([this](IDropZone& zone) {
            if (zone.DragStarted(*element_)) {
                accepters_.push_back({zone});
            }
        });
    }

    void Move(FingerTouchState& finger) {
        element_->Update(finger);
        for (DropZoneHandler& accepter : accepters_) {
            if (!manager_->IsRegistered(accepter.zone)) {
                continue;
            }
            const bool inside = accepter.zone->GetPosition().Contains(finger.position);
            // The exchange stores the new answer and returns the old one, so a zone hears `Over`
            // or `Out` only when the finger crosses its edge, not each frame.
            if (std::exchange(accepter.hovered, inside) != inside) {
                inside ? accepter.zone->Over(*element_) : accepter.zone->Out(*element_);
            }
        }
    }

    void End(FingerTouchState& finger) {
        // A lost finger offers its load to nobody and cancels. Otherwise the first willing zone
        // under the finger that accepts wins, and later ones are not asked.
        if (IDropZone* taker = finger.lost ? nullptr : OfferAt(finger.position)) {
            element_->DropTo(*taker);
        } else {
            element_->Cansel();
        }
        if (!accepters_.empty()) {
            // Goes to the zones registered now, including unwilling ones and ones added during the
            // drag.
            ForEachZone([this](IDropZone& zone) { zone.DragEnded(*element_); });
        }
    }

private:
    struct DropZoneHandler {
        Weak<IDropZone> zone;
        bool hovered = false;
    };

    IDropZone* OfferAt(Vector2 point) {
        for (const DropZoneHandler& accepter : accepters_) {
            const Weak<IDropZone>& zone = accepter.zone;
            if (manager_->IsRegistered(zone) && zone->GetPosition().Contains(point) &&
                zone->AcceptDrop(*element_)) {
                return zone.get();
            }
        }
        return nullptr;
    }

    /// Over a copy, because a zone may add or remove others.
    template <class Tell>
    void ForEachZone(Tell tell) {
        for (const Weak<IDropZone>& zone : std::vector(manager_->zones_)) {
            if (manager_->IsRegistered(zone)) {
                tell(*zone);
            }
        }
    }

    Ref<DragDropManager> manager_;
    Ref<IDragableElement> element_;
    std::vector<DropZoneHandler> accepters_;
};

void DragDropManager::AddDropZone(IDropZone& zone) {
    // Zones that left play without being removed are dropped here, so the list does not fill up
    // with them.
    std::erase_if(zones_, [](const Weak<IDropZone>& each) { return !each.inPlay(); });
    zones_.emplace_back(zone);
}

void DragDropManager::RemoveDropZone(const IDropZone& zone) {
    if (const auto found = std::find(zones_.begin(), zones_.end(), &zone); found != zones_.end()) {
        zones_.erase(found);
    }
}

bool DragDropManager::IsRegistered(const Weak<IDropZone>& zone) const {
    return zone.inPlay() && std::find(zones_.begin(), zones_.end(), zone.get()) != zones_.end();
}

void DragDropManager::StartDrag(IDragableElement& element, FingerTouchState& fingerState) {
    const Ref<Drag> drag = Make<Drag>(*this, element);
    element.StartDrag(fingerState);
    fingerState.onUpdate.Subscribe(drag, &Drag::Move);
    fingerState.onEnded.Subscribe(drag, &Drag::End);
}

}  // namespace YarroSDK::UI
