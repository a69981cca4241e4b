#include "engine/render/shader_source.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "core/numbers.h"
#include "core/text.h"
#include "engine/resources/resources.h"

namespace YarroSDK::Engine {
namespace {

using Words = std::span<const std::string_view>;

// The words are views into the line, so they last only as long as the text. Quotes and brackets
// separate words too: "uniform vec4 a, b;" gives uniform, vec4, a and b.
std::vector<std::string_view> WordsOf(std::string_view line) {
    constexpr std::string_view kSeparators = " \t\r;,\"[]";
    line = line.substr(0, line.find("//"));
    std::vector<std::string_view> words;
    for (std::size_t at = line.find_first_not_of(kSeparators); at != line.npos;) {
        // For the last word `end` may be npos. The length is then cut to what is left, and the
        // next search from npos finds nothing, which ends the loop.
        const std::size_t end = line.find_first_of(kSeparators, at);
        words.push_back(line.substr(at, end - at));
        at = line.find_first_not_of(kSeparators, end);
    }
    return words;
}

// The exception carries only the word; `AddFile` catches it and adds the file and the line.
template <class T>
T Required(std::optional<T> value, std::string_view word) {
    if (!value) {
        throw std::runtime_error(fmt::format("'{}' makes no sense here", word));
    }
    return *value;
}

template <class Enum>
Enum EnumFromWord(std::string_view word) {
    return Required(EnumFromName<Enum>(word), word);
}

class Preprocessor {
public:
    explicit Preprocessor(ShaderTraits& traits) : traits_(traits) {}

    void AddFile(std::string_view file, std::string_view text) {
        // The compiler's messages begin with this number and the line.
        const std::size_t fileNumber = included_.size();
        // The main file is number 0, as nothing is included yet. `Include` adds its file to the
        // list before coming here, so the first include is number 1. The number is kept in a local
        // because nested includes lengthen the list.
        output_ += fmt::format("#line 1 {}\n", fileNumber);
        int lineNumber = 0;
        for (const std::string_view line : Split(text, '\n')) {
            ++lineNumber;
            try {
                if (!TakeDirective(WordsOf(line))) {
                    output_.append(line).push_back('\n');
                } else {
                    output_ += fmt::format("#line {} {}\n", lineNumber + 1, fileNumber);
                }
            } catch (const std::exception& error) {
                // An error in an included file passes through here once for each level, so its
                // message lists the chain of includes, the outermost file first.
                throw std::runtime_error(fmt::format("{}:{}: {}", file, lineNumber, error.what()));
            }
        }
    }

    std::string TakeOutput() { return std::move(output_); }

private:
    /// True for the lines that are not the compiler's.
    bool TakeDirective(Words words) {
        const std::string_view first = words.empty() ? "" : words[0];
        if (first == "#include" && words.size() == 2) {
            Include("shaders/" + std::string(words[1]));
            return true;
        }
        if (first == "#pragma" && words.size() > 1) {
            ApplyPragma(words[1], words.subspan(2));
            return true;
        }
        TrackConditions(first, words);
        NoteUniforms(words);
        return false;
    }

    void Include(const std::string& file) {
        // Each file goes in once, at its first include. It is listed before its text is walked, so
        // an include that leads back to itself ends here.
        if (std::ranges::find(included_, file) != included_.end()) {
            return;
        }
        const std::optional<std::string> text = Resources::ReadFile(file);
        if (!text) {
            throw std::runtime_error(fmt::format("there is no file {}", file));
        }
        included_.push_back(file);
        AddFile(file, *text);
    }

    void ApplyPragma(std::string_view name, Words values) {
        if (name == "keywords") {
            for (const std::string_view keyword : values) {
                // A name not seen before takes the next free bit of the process-wide table. If
                // none is left, the table throws, and the message gets this file and line.
                traits_.keywords |= Keyword(keyword).bit();
                keywordNames_.emplace_back(keyword);
            }
        } else if (name == "default" && values.size() >= 2 && values.size() <= 5) {
            Vector4 value;
            // The first word is the property's name, so the numbers start at 1 and go one place
            // down: "_uvOffset 0 0 1 1" fills components 0 to 3.
            for (std::size_t at = 1; at < values.size(); ++at) {
                value[static_cast<int>(at - 1)] = Required(ParseNumber<float>(values[at]), values[at]);
            }
            traits_.defaults.Set(values[0], value);
        } else if (name == "queue" && values.size() == 1) {
            traits_.queue = Required(ParseNumber<int>(values[0]), values[0]);
        } else if (name == "blend" && values.size() == 2) {
            traits_.blend = {EnumFromWord<BlendFactor>(values[0]), EnumFromWord<BlendFactor>(values[1])};
        } else if (name == "cull" && values.size() == 1) {
            traits_.cull = EnumFromWord<CullMode>(values[0]);
        } else if (name == "no_depth_test") {
            traits_.depthTest = false;
        } else if (name == "no_depth_write") {
            traits_.depthWrite = false;
        } else if (name == "vertex_colors") {
            traits_.readsVertexColors = true;
        } else if (name == "moves_vertices" && values.size() <= 1) {
            // Only the innermost condition counts. Directly under a keyword's #ifdef the move
            // belongs to that keyword; under any other condition it is zero, which stands for
            // always. Without a number the reach stays infinite.
            ShaderTraits::VertexMove move{.keyword = conditions_.empty() ? 0 : conditions_.back()};
            if (!values.empty()) {
                move.reach = Required(ParseNumber<float>(values[0]), values[0]);
            }
            traits_.movesVertices.push_back(move);
        } else {
            throw std::runtime_error(
                fmt::format("the pragma '{}' is unknown, or its values are wrong", name));
        }
    }

    void TrackConditions(std::string_view first, Words words) {
        if (first.starts_with("#if")) {
            const bool onKeyword = first == "#ifdef" && words.size() == 2 &&
                                   std::ranges::find(keywordNames_, words[1]) != keywordNames_.end();
            // Every kind of #if pushes an entry, zero when it is not the #ifdef of a listed
            // keyword, so that each #endif pops its own.
            conditions_.push_back(onKeyword ? Keyword(words[1]).bit() : 0);
        } else if (first.starts_with("#el") && !conditions_.empty()) {
            // After #else or #elif the keyword is no longer what the lines depend on, but the
            // block is still open, so the entry is cleared and not popped.
            conditions_.back() = 0;
        } else if (first == "#endif" && !conditions_.empty()) {
            conditions_.pop_back();
        }
    }

    // Types and precisions are noted along with the names. No material sets them, so they do no harm.
    void NoteUniforms(Words words) {
        // Only a line that begins with the word uniform counts. Each later word after the second
        // becomes a `PropertyId`, which gives it a place in the table of names.
        if (words.size() > 2 && words[0] == "uniform") {
            for (const std::string_view name : words.subspan(2)) {
                traits_.uniforms.push_back({name, conditions_.empty() ? 0 : conditions_.back()});
            }
        }
    }

    ShaderTraits& traits_;
    std::string output_;
    std::vector<std::string> included_;
    std::vector<std::string> keywordNames_;
    /// For each open `#if`, the keyword that it asks for.
    std::vector<std::uint64_t> conditions_;
};

}  // namespace

// The traits are filled while the text is walked, so after an exception they hold what came before
// the faulty line.
std::string PreprocessShader(std::string_view file, std::string_view text, ShaderTraits& traits) {
    Preprocessor preprocessor(traits);
    preprocessor.AddFile(file, text);
    return preprocessor.TakeOutput();
}

}  // namespace YarroSDK::Engine
