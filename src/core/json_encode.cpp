/*
 * Writes a Json tree as text, either compact or with one element per line indented by tabs. Encode
 * wraps the caller's buffer in an Encoder, which visits the value and calls Write again for each
 * nested one. A single first_ flag and depth_ serve all levels, so Open, Separate and Close must
 * be called in step.
 */
#include <utility>

#include "core/json.h"
#include "core/json_writer.h"

namespace YarroSDK {

class Json::Encoder {
public:
    Encoder(std::string& buffer, bool multyline) : out_(buffer), multyline_(multyline) {}

    void Write(const Json& json) { std::visit(*this, json.value_); }

    void operator()(std::monostate) { out_.Write("null"); }
    void operator()(const Curve&) { out_.Write("null"); }
    void operator()(bool value) { out_.Write(value ? "true" : "false"); }
    void operator()(const std::string& text) { out_.WriteQuoted(text); }

    // An exact match for each numeric type, so a number does not convert to the bool overload.
    template <class Number>
    void operator()(Number number) {
        out_.Write(number);
    }

    void operator()(const List& items) {
        Open('[');
        for (const Json& item : items) {
            Separate();
            Write(item);
        }
        Close(']');
    }

    void operator()(const Map& members) {
        Open('{');
        for (const auto& [name, member] : members) {
            // A Curve member is left out before Separate runs, so it leaves no stray comma. In a
            // list it becomes null, which keeps later items at their index.
            if (!std::holds_alternative<Curve>(member.value_)) {
                Separate();
                out_.WriteQuoted(name).Write(':');
                Write(member);
            }
        }
        Close('}');
    }

private:
    void Open(char bracket) {
        out_.Write(bracket);
        ++depth_;
        first_ = true;
    }

    void Separate() {
        if (!std::exchange(first_, false)) {
            out_.Write(',');
        }
        BreakLine();
    }

    void Close(char bracket) {
        --depth_;
        // An empty container closes on the same line, as [] or {}. Clearing first_ also tells the
        // parent that it now holds an element: in [[],1] this brings the comma before the 1.
        if (!std::exchange(first_, false)) {
            BreakLine();
        }
        out_.Write(bracket);
    }

    void BreakLine() {
        if (multyline_) {
            out_.Write('\n').Write(std::string(depth_, '\t'));
        }
    }

    StringBuilderWriter out_;
    bool multyline_;
    bool first_ = true;
    std::size_t depth_ = 0;
};

std::string Json::Encode(bool multyline) const {
    std::string text;
    Encode(text, multyline);
    return text;
}

// Appends to what the buffer already holds.
void Json::Encode(std::string& buffer, bool multyline) const {
    Encoder(buffer, multyline).Write(*this);
}

}  // namespace YarroSDK
