/*
 * Turns the kind named in a place's JSON into the colours, picture names, light, sky and fog of
 * its strip. The day port's values are laid down first and a scene's case then overwrites them, so
 * what a case leaves out is the port's: the yard gets its quay shoulder that way. What the port
 * does not set either, such as lit, wet, sun and skyCurve, keeps the default of Look. BuildArena
 * calls this before anything else and picks lamps, baked light and scenery by the result.
 */
#include "bake/places/arena_scenery.h"

namespace Tavro::Bake::Strips {

Look LookOf(const Json& source) {
    const std::string kind = source.GetString("kind");
    Look look;
    // Any kind but these four gives the port, without an error.
    look.scene = kind == "city"       ? Scene::city
                 : kind == "yard"     ? Scene::yard
                 : kind == "airfield" ? Scene::airfield
                 : kind == "depot"    ? Scene::depot
                                      : Scene::port;
    // The day's port first; the others change what differs.
    look.asphalt = Color("#5a5d62");
    look.line = Color("#f4f4f0");
    look.rubber = Color("#26272a");
    look.barrier = Color("#c9c8c2");
    look.barrierStripe = Color("#2b64c6");
    look.board = Color("#0f3d73");
    look.ground = Color("#8d8778");
    look.concrete = Color("#a9aaa6");
    look.shoulder = "quay";
    look.band = "sky_day";
    look.horizon = Color("#d7e6ef");
    look.zenith = Color("#3f7fc6");
    // Baked into the surfaces by BuildArena. In a scene that is not lit, what faces up takes all
    // of it and a wall three quarters, here 0.465 of red; in a lit one a wall takes 0.6.
    look.ambient = {0.62f, 0.66f, 0.74f};
    look.sunColor = {1.0f, 0.93f, 0.82f};
    // Points to the sun and must have unit length, as its dot product with a normal is used as the
    // share of sunlight.
    look.sunTowards = normalize(Vector3(0.55f, 0.62f, -0.55f));
    // Goes to the place's setting as its light probe and not into the baked light, so a change to
    // ambient does not carry over to it.
    look.probe = {0.62f, 0.66f, 0.72f};
    look.fog = {0.74f, 0.83f, 0.91f, 1};
    look.fogStart = 70;
    look.fogEnd = 760;
    // Without a default, compilers that check enum switches can point here when a scene is added.
    switch (look.scene) {
        case Scene::port: break;
        case Scene::city:
            // Lets the lamps into the baked light. BuildArena places lamps for the city, the yard
            // and the depot, the same three that set this; the two have to agree, or the lamps
            // shed no light on the surfaces.
            look.lit = true;
            look.wet = true;
            look.asphalt = Color("#24272f");
            look.line = Color("#d8dade");
            look.rubber = Color("#101114");
            look.barrier = Color("#8a8f99");
            look.barrierStripe = Color("#c23b3b");
            look.board = Color("#1a2a44");
            look.ground = Color("#24262c");
            look.concrete = Color("#383b44");
            look.shoulder = "pavement";
            look.band = "sky_night";
            look.horizon = Color("#3a2a48");
            look.zenith = Color("#070a16");
            look.skyCurve = 0.45f;
            look.ambient = {0.2f, 0.22f, 0.32f};
            // Still needed with sun at zero, as the colour and direction also go to the scene's
            // sun node.
            look.sunColor = {0.55f, 0.6f, 0.9f};
            look.sunTowards = normalize(Vector3(-0.4f, 0.7f, 0.5f));
            look.sun = 0;  // The moon lights the cars alone; the street is lit by its lamps.
            look.probe = {0.3f, 0.28f, 0.36f};
            look.fog = {0.1f, 0.09f, 0.16f, 1};
            look.fogStart = 40;
            look.fogEnd = 520;
            break;
        case Scene::yard:
            // The sun is down behind the camera; what faces the strip takes the last orange of it, and the
            // floodlights are on.
            look.lit = true;
            look.asphalt = Color("#4a4850");
            look.line = Color("#efe6dc");
            look.rubber = Color("#1e1c20");
            look.barrier = Color("#b3aaa4");
            look.barrierStripe = Color("#e0761c");
            look.board = Color("#3a2440");
            look.ground = Color("#7a6c66");
            look.concrete = Color("#8e8682");
            look.horizon = Color("#f7a35c");
            look.zenith = Color("#2f3f86");
            look.skyCurve = 0.5f;
            look.band = "sky_dusk";
            look.ambient = {0.42f, 0.36f, 0.46f};
            look.sunColor = {1.0f, 0.58f, 0.3f};
            // So low a sun hardly touches the ground: with sun at 0.75, what faces up takes about
            // 0.13 of its colour, and a wall facing +x about 0.56.
            look.sunTowards = normalize(Vector3(0.7f, 0.16f, -0.6f));
            look.sun = 0.75f;
            look.probe = {0.5f, 0.4f, 0.44f};
            look.fog = {0.72f, 0.5f, 0.46f, 1};
            look.fogStart = 60;
            look.fogEnd = 640;
            break;
        case Scene::airfield:
            look.asphalt = Color("#4e4c4a");
            look.line = Color("#f6f3ea");
            look.rubber = Color("#22211f");
            look.barrier = Color("#d8d0c0");
            look.barrierStripe = Color("#d2462a");
            look.board = Color("#6a3a1c");
            look.ground = Color("#d0b48a");
            look.concrete = Color("#c2bcb0");
            look.shoulder = "sand";
            look.band = "sky_desert";
            look.horizon = Color("#f1e2c8");
            look.zenith = Color("#3b86cf");
            look.skyCurve = 0.55f;
            look.ambient = {0.7f, 0.64f, 0.58f};
            look.sunColor = {1.0f, 0.9f, 0.74f};
            look.sunTowards = normalize(Vector3(0.5f, 0.8f, -0.3f));
            // Halved because the ambient is already high: the ground gets 0.70 + 0.40, about 1.1
            // of red.
            look.sun = 0.5f;
            look.probe = {0.72f, 0.66f, 0.58f};
            look.fog = {0.9f, 0.84f, 0.74f, 1};
            look.fogStart = 80;
            look.fogEnd = 820;
            break;
        case Scene::depot:
            look.lit = true;
            look.wet = true;
            look.asphalt = Color("#2e3136");
            look.line = Color("#d6dadc");
            look.rubber = Color("#15171a");
            look.barrier = Color("#8f9599");
            look.barrierStripe = Color("#e8c21c");
            look.board = Color("#203a38");
            look.ground = Color("#3c4044");
            look.concrete = Color("#4a4d52");
            look.shoulder = "gravel";
            look.band = "sky_rain";
            look.horizon = Color("#6f7888");
            look.zenith = Color("#262c3a");
            look.skyCurve = 0.5f;
            look.ambient = {0.34f, 0.38f, 0.48f};
            look.sunColor = {0.5f, 0.56f, 0.66f};
            look.sunTowards = normalize(Vector3(0.2f, 0.9f, 0.3f));
            look.sun = 0.3f;
            look.probe = {0.36f, 0.38f, 0.44f};
            look.fog = {0.36f, 0.39f, 0.45f, 1};
            // The nearest fog of the five scenes, at both its start and its end.
            look.fogStart = 30;
            look.fogEnd = 460;
            break;
    }
    return look;
}

}  // namespace Tavro::Bake::Strips
