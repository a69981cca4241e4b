#include "screens/common/links.h"

#include <filesystem>
#include <string_view>

#include <fmt/core.h>

#include "core/files.h"
#include "framework/localization.h"

namespace Tavro::UI::Links {
namespace {

constexpr std::string_view kFallbackLanguage = "en";

/// A path as a file link: the characters that a link reads otherwise are escaped.
std::string FileLink(const std::filesystem::path& path) {
    std::string link = "file://";
    for (const char c : path.generic_string()) {
        if (c == '%' || c == ' ' || c == '#' || c == '?') {
            link += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            link += c;
        }
    }
    return link;
}

std::string ShippedPage(std::string_view setting, std::string_view page) {
    if (!setting.empty()) {
        return std::string(setting);
    }
    const std::filesystem::path pages = std::filesystem::path(AssetsFolder()) / "pages";
    std::filesystem::path path = pages / Localization::prefix() / fmt::format("{}.html", page);
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) {
        path = pages / kFallbackLanguage / fmt::format("{}.html", page);
    }
    return FileLink(path);
}

}  // namespace

std::string storePage() {
    return TAVRO_STORE_URL;
}

std::string privacyPolicy() {
    return ShippedPage(TAVRO_PRIVACY_URL, "privacy");
}

std::string termsOfUse() {
    return ShippedPage(TAVRO_TERMS_URL, "terms");
}

std::string faq() {
    return ShippedPage(TAVRO_FAQ_URL, "faq");
}

}  // namespace Tavro::UI::Links
