/*
 * Builds a Json tree from the events of nlohmann's SAX parser. Parse passes the text and a
 * TreeBuilder to sax_parse, and each event puts its value into the slot chosen by NextSlot. open_
 * holds the path of unclosed containers and key_ the name waiting for its value. An event that
 * returns false stops the parse.
 */
#include <nlohmann/json.hpp>

#include "core/json.h"

namespace YarroSDK {
namespace {

/// Grows a tree from the reader's events, without recursion.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Map{}); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::List{}); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& failure) override {
        error = failure.what();
        return false;
    }

    Json root;
    std::string error;

private:
    // With nothing open the slot is the root. A repeated key yields its existing slot, so the last
    // value replaces the earlier one whole.
    Json& NextSlot() {
        if (open_.empty()) {
            return root;
        }
        Json& parent = *open_.back();
        return parent.IsList() ? parent.Append(nullptr) : parent.EditMembers()[std::move(key_)];
    }

    bool Put(Json value) {
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (open_.size() == Json::kMaxDepth) {
            error = "JSON is nested too deeply";
            return false;
        }
        // NextSlot runs before the push, so it still sees the parent. The pointers stay valid
        // because only the innermost open container grows.
        open_.push_back(&(NextSlot() = std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string* error) {
    TreeBuilder builder;
    if (nlohmann::json::sax_parse(text, &builder)) {
        return std::move(builder.root);
    }
    if (error) {
        *error = std::move(builder.error);
    }
    // Text holding just null gives this too; only the error string tells a failure apart.
    return nullptr;
}

}  // namespace YarroSDK
