/*
 * Builds parameter nodes that hold children and turns floating-point values into text.
 */
#include "framework/services/metrics_event.h"

#include "core/numbers.h"

namespace YarroSDK::Statistic {

// The empty list is given explicitly, since a default variant would hold a string and make this a
// text leaf.
CustomEventParam::CustomEventParam(std::string_view name) : name(name), value(Children()) {}

CustomEventParam::CustomEventParam(std::string_view name, std::initializer_list<CustomEventParam> childrens)
    : name(name), value(Children(childrens)) {}

std::string CustomEventParam::TextOf(float number) {
    return NumberText(number);
}

std::string CustomEventParam::TextOf(double number) {
    return NumberText(number);
}

}  // namespace YarroSDK::Statistic
