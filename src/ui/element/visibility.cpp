/*
 * Shows, hides and fades elements by means of two flags. bVisible_ is what was asked of the
 * element itself, and realVisible_ is whether it is in fact shown, which also depends on its
 * parents. Show and Hide change the first, then carry the second down the tree through ShowAction
 * and HideAction.
 */
#include "engine/scene/node.h"
#include "ui/element.h"

namespace YarroSDK::UI {

Element& Element::Show() {
    const bool wasHidden = !std::exchange(bVisible_, true);
    // Under a hidden parent only the wish is noted; ShowChildren acts on it once that parent is
    // shown.
    if (wasHidden && (!parent_ || parent_->realVisible_)) {
        ShowAction();
        ShowChildren();
    }
    return Marked();
}

Element& Element::Hide() {
    if (std::exchange(bVisible_, false)) {
        HideAction();
        HideChildren();
    }
    return Marked();
}

void Element::ShowChildren() {
    for (Element* child = firstChild_; child; child = child->next_) {
        // A child hidden by its own Hide() stays hidden, with everything below it.
        if (child->bVisible_) {
            child->ShowAction();
            child->ShowChildren();
        }
    }
}

void Element::HideChildren() {
    for (Element* child = firstChild_; child; child = child->next_) {
        if (child->bVisible_) {
            child->HideAction();
            child->HideChildren();
        }
    }
}

void Element::ShowAction() {
    realVisible_ = true;
    // An element may have no object yet, and then only the flag changes.
    if (cashedObject_) {
        gameObject().SetActive(true);
    }
}

void Element::HideAction() {
    realVisible_ = false;
    if (cashedObject_) {
        gameObject().SetActive(false);
    }
}

Element& Element::FadeIn(float duration, Action callback) {
    return Show().Animate(duration, std::move(callback),
                          Anim::Color(WithAlpha(color_, 0), WithAlpha(color_, 1)));
}

Element& Element::FadeOut(float duration, Action callback) {
    if (!realVisible_) {
        return *this;
    }
    // Hides before the callback, which therefore finds the element already hidden.
    const auto hide = [this, callback = std::move(callback)] {
        Hide();
        callback();
    };
    return Animate(duration, {this, hide}, Anim::Color(color_, WithAlpha(color_, 0)));
}

Element& Element::FadeRemove(float duration) {
    if (!realVisible_) {
        return *this;
    }
    return Animate(duration, {this, &Element::Remove},
                   Anim::Color(WithAlpha(color_, 1), WithAlpha(color_, 0)));
}

Element& Element::FadeInRecursively(float duration) {
    return FadeIn(duration).FadeInChildrenRecursively(duration);
}

Element& Element::FadeInChildrenRecursively(float duration) {
    for (Element* child = firstChild_; child; child = child->next_) {
        if (child->bVisible_) {
            child->FadeInRecursively(duration);
        }
    }
    return *this;
}

Element& Element::FadeOutRecursively(float duration) {
    return FadeOut(duration).FadeOutChildrenRecursively(duration);
}

Element& Element::FadeOutChildrenRecursively(float duration) {
    for (Element* child = firstChild_; child; child = child->next_) {
        if (child->bVisible_) {
            // Only the colour fades. The child's bVisible_ stays true, so showing the parent again
            // shows it too.
            child->Animate(duration, Anim::Color(child->color_, WithAlpha(child->color_, 0)));
            child->FadeOutChildrenRecursively(duration);
        }
    }
    return *this;
}

}  // namespace YarroSDK::UI
