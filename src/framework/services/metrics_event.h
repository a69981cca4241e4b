/*
 * Holds the analytics events as plain data, with one variant that can carry any kind through the
 * queue. A CustomEventParam is a tree node with either a text or a list of children, and its
 * constructors pick the form from the argument. The events own their strings, because they outlive
 * the logging call that made them.
 */
#pragma once

#include <concepts>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace YarroSDK::Statistic {

/// The categories that many places report under.
namespace CustomEventsNames {
inline constexpr std::string_view bonus = "bonus";
inline constexpr std::string_view chests = "chests";
inline constexpr std::string_view connection = "connection";
inline constexpr std::string_view cards = "cards";
inline constexpr std::string_view issue = "issue";
inline constexpr std::string_view payments = "payments";
inline constexpr std::string_view transmission = "transmission";
inline constexpr std::string_view suggestive = "suggestive";
inline constexpr std::string_view season = "season";
inline constexpr std::string_view debug = "debug";
inline constexpr std::string_view APT = "APT";
}  // namespace CustomEventsNames

/// What happened, as a small tree:
///     {"local", key}        {"gui", {{"atlas", {{"not_contain", sprite}}}}}        {"newReviewToStore"}
/// Every leaf travels as text.
struct CustomEventParam {
    using Children = std::vector<CustomEventParam>;

    /// With an empty list of children.
    CustomEventParam(std::string_view name);
    CustomEventParam(std::string_view name, std::initializer_list<CustomEventParam> childrens);

    // Templates, so that a braced list is never taken for a text.
    template <std::convertible_to<std::string_view> Text>
    CustomEventParam(std::string_view name, const Text& text)
        : name(name), value(std::string(std::string_view(text))) {}

    // Numbers and flags become text at once: 5 is stored as "5" and true as "True".
    template <class Number>
    requires std::is_arithmetic_v<Number> CustomEventParam(std::string_view name, Number number)
        : name(name), value(TextOf(number)) {}

    std::string name;
    // Text makes a leaf and children make a branch. A vector may be declared on the still
    // incomplete struct, which lets nodes hold nodes by value.
    std::variant<std::string, Children> value;

private:
    // Being an exact match and no template, this wins over the integral overload for a bool, which
    // would write 1 or 0.
    static std::string TextOf(bool flag) { return flag ? "True" : "False"; }
    static std::string TextOf(float number);
    static std::string TextOf(double number);
    static std::string TextOf(std::integral auto number) { return std::to_string(number); }
};

enum class AdsType { none = 0, Native = 1, Banner = 2, Rewarded = 3, Interstitial = 4, Mrec = 5, Other = 6 };

struct AdsRevenueData {
    double Revenue = 0;
    std::string Currency;
    AdsType AdType = AdsType::none;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string AdUnitName;
    std::string AdPlacementId;
    std::string AdPlacementName;
    std::string Precision;
    std::map<std::string, std::string> Payload;
    std::string Country;
};

struct CustomEvent {
    /// The category.
    std::string name;
    // Empty when only the category is logged; PrimaryMetrica then sends an empty parameter text.
    std::optional<CustomEventParam> data;
};

struct ErrorEvent {
    std::string group;
    std::string message;
    std::string stackTrace;
};

// IsFirst decides whether session listeners get NewGame or NewSession.
struct SessionStarted {
    std::string UserID;
    bool IsFirst = false;
};

// Passes through the queue and the witness like the other kinds, but Dispatcher gives it to no
// connector.
struct AdsRevenueEvent {
    AdsRevenueData Data;
};

using MetricsEvent = std::variant<CustomEvent, ErrorEvent, SessionStarted, AdsRevenueEvent>;

}  // namespace YarroSDK::Statistic
