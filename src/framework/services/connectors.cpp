/*
 * Passes analytics events on to the engine's services and log. PrimaryMetrica renders an event's
 * parameter tree as JSON and sends it under the event's name, while SecondaryMetrica sends bare
 * names once its dependency check has succeeded. YarroAnalytics only writes debug lines.
 */
#include "framework/services/connectors.h"

#include "core/json_writer.h"
#include "engine/log.h"
#include "engine/services/analytics_service.h"
#include "engine/services/services.h"

namespace YarroSDK::Statistic::Connectors {
namespace {

using Engine::Services;

// Recurses through the tree. A text becomes a string member, a single child a nested object, and
// any other number of children an array of one-member objects, so siblings may share a name. For
// example, gui with the one child atlas = x gives {"gui":{"atlas":"x"}}, and a name without
// children gives an empty array.
void WriteParam(JSON_Writer& writer, const CustomEventParam& param) {
    const auto* children = std::get_if<CustomEventParam::Children>(&param.value);
    if (!children) {
        writer.WriteString(param.name, std::get<std::string>(param.value));
    } else if (children->size() == 1) {
        WriteParam(writer.BeginMap(param.name), children->front());
        writer.EndMap();
    } else {
        writer.BeginArray(param.name);
        for (const CustomEventParam& child : *children) {
            WriteParam(writer.BeginMap(), child);
            writer.EndMap();
        }
        writer.EndArray();
    }
}

}  // namespace

void PrimaryMetrica::Init() {
    Services::analytics().SetStatisticsSending(true);
}

void PrimaryMetrica::Flush() {
    Services::analytics().SendEventsBuffer();
}

void PrimaryMetrica::LogCustomEvent(const CustomEvent& event) {
    // The buffer is reused, so without this an event that has no data would be sent with the
    // previous event's JSON.
    paramsBuilder_.clear();
    if (event.data) {
        JSON_Writer writer(paramsBuilder_);
        WriteParam(writer.BeginDocument(), *event.data);
        writer.EndDocument();
    }
    Services::analytics().ReportEvent(event.name, paramsBuilder_);
}

void PrimaryMetrica::LogError(const ErrorEvent& event) {
    Services::analytics().ReportError(event.group, event.message, event.stackTrace);
}

void SecondaryMetrica::Init() {
    Services::eventCounts().CheckDependencies([inited = inited_](bool available) {
        if (available) {
            // Collection is enabled before the flag is set, so a thread that sees the flag never
            // logs too early.
            Services::eventCounts().EnableCollection();
            *inited = true;
        }
    });
}

void SecondaryMetrica::LogCustomEvent(const CustomEvent& event) {
    // Events that come before the check succeeds are dropped, not kept for later.
    if (*inited_) {
        Services::eventCounts().LogEvent(event.name);
    }
}

void YarroAnalytics::NewSession(const std::string& userId) {
    Engine::Log::Debug("New session!" + userId);
}

void YarroAnalytics::NewGame(const std::string& userId) {
    Engine::Log::Debug("New game !" + userId);
}

}  // namespace YarroSDK::Statistic::Connectors
