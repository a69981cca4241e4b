/*
 * Owns the one scene: a hidden root node, its lighting and the countdowns of nodes due for
 * removal. The state is created by the first call that needs it and dropped by `Shutdown`, after
 * which the next such call starts afresh. Loading swaps the lighting and clears the top level but
 * for the kept nodes, and leaves a flag that `TakeReplaced` reads and resets.
 */
#include "engine/scene/scene.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/formats/descriptions.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"

namespace YarroSDK::Engine {
namespace {

struct SceneState {
    struct Doomed {
        Weak<Node> node;
        float timeLeft;
    };

    Ref<Node> root = Make<Node>("Scene", Node::Detached{});
    Lighting lighting;
    std::vector<Doomed> doomed;
    bool replaced = false;
};

std::unique_ptr<SceneState> state;

SceneState& State() {
    if (!state) {
        state = std::make_unique<SceneState>();
    }
    return *state;
}

Lighting LoadLighting(std::string_view path) {
    try {
        const Ref<TextAsset> file = Resources::Load<TextAsset>(path);
        if (!file) {
            throw std::runtime_error("there is no such file");
        }
        return ReadLighting(ParseDescription(file->text()));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The lighting '{}' cannot be loaded: {}", path, error.what()));
    }
}

}  // namespace

void Scene::Shutdown() {
    if (state) {
        // The tree goes while the state still stands, so code that runs during the removal and
        // asks for the scene finds this one.
        state->root->Remove();
        state.reset();
    }
}

void Scene::Update(float deltaTime) {
    // Drops the countdowns of nodes that have left play, including those that the loop below
    // removed in the previous call.
    std::erase_if(State().doomed, [](const SceneState::Doomed& doomed) { return !doomed.node.inPlay(); });
    for (SceneState::Doomed& doomed : State().doomed) {
        doomed.timeLeft -= deltaTime;
        // With 1 second left and steps of 0.5, the node goes in the second call, when exactly 0
        // remains.
        if (doomed.timeLeft <= 0) {
            doomed.node->Remove();
        }
    }
    ParticleSystem::UpdateAll(deltaTime);
}

void Scene::Load(std::string_view lightingPath) {
    // Comes first because it may throw: a bad file then leaves both the nodes and the old lighting
    // as they were.
    State().lighting = LoadLighting(lightingPath);
    for (Node* next = root().firstChild(); next;) {
        // The next sibling is fetched before the removal, which takes the node out of the list.
        // Kept nodes are spared only at this level; below a removed node the mark does not help.
        Node* node = std::exchange(next, next->nextSibling());
        if (!node->keptAcrossScenes()) {
            node->Remove();
            State().replaced = true;
        }
    }
}

bool Scene::TakeReplaced() {
    // Reads `state` directly, so that asking does not create a scene.
    return state && std::exchange(state->replaced, false);
}

Lighting& Scene::lighting() {
    return State().lighting;
}

Node& Scene::root() {
    return *State().root;
}

bool Scene::IsRoot(const Node* node) {
    return state && state->root == node;
}

void Scene::RemoveAfter(Node& node, float seconds) {
    State().doomed.push_back({node, seconds});
}

}  // namespace YarroSDK::Engine
