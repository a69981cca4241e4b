#pragma once

#include <string>
#include <string_view>

#include "tests/journeys/support/journey.h"

namespace Tavro {

/// The clan screens, against the server's clans and their members.
/// Each area of it adds its cases in a file of its own; what several of them need lives here.
class ClanJourney : public Journey {
protected:
    /// From the hub's clans button to the screen of that name, faded in.
    void OpenClans(std::string_view screen);
    /// Opens the box's keyboard, types the text and confirms it.
    void TypeInto(std::string_view box, std::string_view text);
    /// The text of the label of that name on screen, or nothing.
    static std::string LabelText(std::string_view name);
    /// The element of that name on screen, which must be a `T`.
    template <class T>
    static T& Shown(std::string_view name) {
        return dynamic_cast<T&>(*Find(name));
    }
};

}  // namespace Tavro
