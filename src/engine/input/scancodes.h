/*
 * Ties the engine's keys to SDL scancodes in one table that can be searched from either side.
 */
#pragma once

#include <SDL_scancode.h>

#include "engine/input/key.h"

namespace YarroSDK::Engine {

struct KeyPlace {
    Key key;
    SDL_Scancode scancode;
};

// A key may stand in several rows, and a search by key stops at the first: escape gives
// SDL_SCANCODE_ESCAPE, not the back key. Each Key needs at least one row.
inline constexpr KeyPlace kKeyPlaces[] = {
    {Key::escape, SDL_SCANCODE_ESCAPE},
    {Key::escape, SDL_SCANCODE_AC_BACK},
    {Key::enter, SDL_SCANCODE_RETURN},
    {Key::enter, SDL_SCANCODE_KP_ENTER},
    {Key::tab, SDL_SCANCODE_TAB},
    {Key::space, SDL_SCANCODE_SPACE},
    {Key::backspace, SDL_SCANCODE_BACKSPACE},
    {Key::delete_, SDL_SCANCODE_DELETE},
    {Key::home, SDL_SCANCODE_HOME},
    {Key::end, SDL_SCANCODE_END},
    {Key::leftArrow, SDL_SCANCODE_LEFT},
    {Key::rightArrow, SDL_SCANCODE_RIGHT},
    {Key::upArrow, SDL_SCANCODE_UP},
    {Key::downArrow, SDL_SCANCODE_DOWN},
    {Key::backQuote, SDL_SCANCODE_GRAVE},
    {Key::f1, SDL_SCANCODE_F1},
    {Key::n, SDL_SCANCODE_N},
    {Key::w, SDL_SCANCODE_W},
};

}  // namespace YarroSDK::Engine
