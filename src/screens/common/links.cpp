/*
 * Finds the game's outside pages and opens them in the player's own program. Each page function
 * goes through ShippedPage, which returns the build's setting or, when that is empty, a file link
 * to a shipped HTML page. Open hands the link to the platform and, when no program takes it, shows
 * a message with the text from Whereabouts, which decodes a file link back into a path and wraps
 * it. FileLink and PathOf must stay inverse to each other for that text to be right.
 */
#include "screens/common/links.h"

#include <charconv>
#include <filesystem>
#include <string_view>

#include <fmt/core.h>

#include "core/files.h"
#include "engine/platform/platform.h"
#include "framework/localization.h"
#include "game_ui/windows/window.h"
#include "screens/common/dialogs.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Links {
namespace {

constexpr std::string_view kFallbackLanguage = "en";
constexpr std::string_view kFileScheme = "file://";
/// What fits a line of the message window's text.
constexpr std::size_t kMessageLineLength = 44;

/// A path as a file link: the characters that a link reads otherwise are escaped.
std::string FileLink(const std::filesystem::path& path) {
    std::string link = "file://";
    for (const char c : path.generic_string()) {
        // The percent sign is escaped too, or a folder named "a%20b" would come back from PathOf
        // as "a b".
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
    // The error_code overload reports a failed check as false instead of throwing, so a page that
    // cannot be examined also falls back to English.
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) {
        path = pages / kFallbackLanguage / fmt::format("{}.html", page);
    }
    return FileLink(path);
}

/// The path of a file link, its escapes undone.
std::string PathOf(std::string_view link) {
    std::string path;
    for (std::size_t i = 0; i < link.size(); ++i) {
        unsigned value = 0;
        // Both digits must be present and hexadecimal: "%20" becomes a space, while "%zz" or a
        // trailing "%2" is copied as it stands.
        if (link[i] == '%' && i + 2 < link.size() &&
            std::from_chars(link.data() + i + 1, link.data() + i + 3, value, 16).ptr == link.data() + i + 3) {
            path += static_cast<char>(value);
            i += 2;
        } else {
            path += link[i];
        }
    }
    return path;
}

}  // namespace

void Open(const std::string& url) {
    if (Engine::Platform::OpenUrl(url) == Engine::LinkOpening::noProgram) {
        OpenWindow<Home::MessageWindow>(
            Localization::GetString("links.noProgram.title"),
            Localization::GetFormatetString("links.noProgram",
                                            LiteralText(Whereabouts(url, kMessageLineLength))));
    }
}

std::string Whereabouts(const std::string& url, std::size_t lineLength) {
    if (!url.starts_with(kFileScheme)) {
        return url;
    }
    const std::string path = PathOf(std::string_view(url).substr(kFileScheme.size()));
    std::string text;
    std::size_t lineStart = 0;
    for (std::size_t start = 0; start < path.size();) {
        // A folder's name keeps its slash at the end of the line.
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash + 1;
        // With a limit of 10, "/home/user/x" first takes "/home/" (6); "user/" would make 11, so
        // it starts the next line. The first test keeps a long name from leaving an empty line
        // before it.
        if (text.size() > lineStart && text.size() - lineStart + (end - start) > lineLength) {
            text += '\n';
            lineStart = text.size();
        }
        text.append(path, start, end - start);
        start = end;
    }
    return text;
}

std::string storePage() {
    return ShippedPage(TAVRO_STORE_URL, "store");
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
