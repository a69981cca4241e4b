// The shipped texts, as the game loads them: every language has the keys of English with the same
// placeholders and markup, a counted word has a form for each count its language tells apart, no key is
// defined twice, and some font of the game draws every character.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/files.h"
#include "core/json.h"
#include "core/text.h"

namespace YarroSDK {
namespace {

namespace fs = std::filesystem;

/// A language's texts by key, with the file that defines each.
struct Language {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> files;
    /// "key in this file and again in that one".
    std::vector<std::string> writtenTwice;
};

constexpr std::string_view kReference = "en";

fs::path LocalFolder() {
    return fs::path(AssetsFolder()) / "local";
}

/// The keys of a file's top level as they stand in its text, so that one written twice shows; the parsed
/// table keeps only the last.
std::vector<std::string> WrittenKeys(std::string_view text) {
    std::vector<std::string> keys;
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{' || text[at] == '[') {
            ++depth;
        } else if (text[at] == '}' || text[at] == ']') {
            --depth;
        } else if (text[at] == '"') {
            const std::size_t start = at + 1;
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                at += text[at] == '\\' ? 1 : 0;
            }
            const std::size_t next = text.find_first_not_of(" \t\r\n", at + 1);
            if (depth == 1 && next != std::string_view::npos && text[next] == ':') {
                keys.push_back(Json::Parse(fmt::format("\"{}\"", text.substr(start, at - start))).AsString());
            }
        }
    }
    return keys;
}

Language Load(const std::string& code) {
    Language language;
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(LocalFolder() / code / "strings")) {
        paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        const std::string file = fmt::format("local/{}/strings/{}", code, path.filename().string());
        const std::string text = ReadFile(path).value_or("");
        std::string error;
        const Json table = Json::Parse(text, &error);
        if (!table.IsMap()) {
            ADD_FAILURE() << file << " is no JSON object: " << error;
            continue;
        }
        for (const std::string& key : WrittenKeys(text)) {
            if (const auto [at, added] = language.files.emplace(key, file); !added) {
                ADD_FAILURE() << code << ": \"" << key << "\" is defined in " << at->second
                              << " and again in " << file;
            }
        }
        for (const auto& [key, value] : table.members()) {
            language.texts[key] = value.AsString();
        }
    }
    return language;
}

/// "{0}", "{1:N0}" and markup such as "<* c:d81;>" and "</>", sorted: a translation may move them.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex pattern(R"(\{\d+(:[^}]*)?\}|<[^<>]*>)");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it) {
        // A word's forms by count, "{0:race|races}", are the language's own wording.
        if (it->str().find('|') == std::string::npos) {
            found.insert(it->str());
        }
    }
    return found;
}

/// A word's forms by count, "{0:race|races}": the argument that counts, and how many forms follow.
std::vector<std::pair<std::string, std::size_t>> WordForms(const std::string& text) {
    static const std::regex pattern(R"(\{(\d+):([^}]*\|[^}]*)\})");
    std::vector<std::pair<std::string, std::size_t>> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it) {
        const std::string forms = (*it)[2];
        found.emplace_back((*it)[1], std::ranges::count(forms, '|') + 1);
    }
    return found;
}

/// How many forms a counted word has: Russian tells 1, 2 to 4 and 5 apart; the other languages 1 and more.
std::size_t FormsOfALanguage(std::string_view code) {
    return code == "ru" ? 3 : 2;
}

std::string Listed(const std::multiset<std::string>& items) {
    return items.empty() ? "none" : fmt::format("{}", fmt::join(items, " "));
}

/// Every character that some baked font has a glyph for.
std::set<char32_t> Glyphs() {
    std::set<char32_t> glyphs;
    for (const fs::directory_entry& font : fs::directory_iterator(fs::path(AssetsFolder()) / "fonts")) {
        std::ifstream config(font.path() / "config.txt");
        std::string line;
        while (std::getline(config, line)) {
            if (line.starts_with("char id=")) {
                glyphs.insert(static_cast<char32_t>(std::stoul(line.substr(8))));
            }
        }
    }
    return glyphs;
}

std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    for (const fs::directory_entry& entry : fs::directory_iterator(LocalFolder())) {
        codes.push_back(entry.path().filename().string());
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

TEST(Languages, HoldTheKeysAndPlaceholdersOfEnglishOnce) {
    const Language reference = Load(std::string(kReference));
    ASSERT_FALSE(reference.texts.empty()) << "no English texts under " << LocalFolder();
    for (const std::string& code : LanguageCodes()) {
        const Language language = Load(code);
        for (const std::string& twice : language.writtenTwice) {
            ADD_FAILURE() << code << ": " << twice;
        }
        // A word's forms count by an argument that the text also writes, with a form for each count that
        // the language tells apart.
        for (const auto& [key, text] : language.texts) {
            const std::multiset<std::string> written = Placeholders(text);
            for (const auto& [index, forms] : WordForms(text)) {
                const auto writes = [&index = index](const std::string& placeholder) {
                    return placeholder.starts_with("{" + index + "}") ||
                           placeholder.starts_with("{" + index + ":");
                };
                if (std::ranges::none_of(written, writes)) {
                    ADD_FAILURE() << code << ": \"" << key << "\" counts by {" << index
                                  << "}, which it does not write";
                } else if (forms != FormsOfALanguage(code)) {
                    ADD_FAILURE() << code << ": \"" << key << "\" gives " << forms
                                  << " forms of a word where " << code << " tells " << FormsOfALanguage(code)
                                  << " apart";
                }
            }
        }
        if (code == kReference) {
            continue;
        }
        for (const auto& [key, english] : reference.texts) {
            const auto translated = language.texts.find(key);
            if (translated == language.texts.end()) {
                ADD_FAILURE() << code << ": \"" << key << "\" of " << reference.files.at(key)
                              << " is missing";
            } else if (Placeholders(translated->second) != Placeholders(english)) {
                ADD_FAILURE() << code << ": \"" << key << "\" has placeholders "
                              << Listed(Placeholders(translated->second)) << " where English has "
                              << Listed(Placeholders(english));
            }
        }
        for (const auto& [key, file] : language.files) {
            if (!reference.texts.contains(key)) {
                ADD_FAILURE() << code << ": \"" << key << "\" of " << file << " is not in English";
            }
        }
    }
}

TEST(Languages, HaveAGlyphForEveryCharacter) {
    const std::set<char32_t> glyphs = Glyphs();
    ASSERT_FALSE(glyphs.empty()) << "no baked fonts";
    for (const std::string& code : LanguageCodes()) {
        const Language language = Load(code);
        std::map<char32_t, std::string> missing;  // with the first key that needs it
        for (const auto& [key, text] : language.texts) {
            for (const char32_t character : DecodeUtf8(text)) {
                if (character >= U' ' && !glyphs.contains(character)) {
                    missing.emplace(character, key);
                }
            }
        }
        for (const auto& [character, key] : missing) {
            ADD_FAILURE() << code << ": no font has U+"
                          << fmt::format("{:04X}", static_cast<std::uint32_t>(character)) << " '"
                          << EncodeUtf8(std::u32string(1, character)) << "', which \"" << key << "\" uses";
        }
    }
}

}  // namespace
}  // namespace YarroSDK
