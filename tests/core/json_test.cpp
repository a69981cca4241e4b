/*
 * Pins down how the JSON tree reads, converts, defaults, parses and encodes values, and how the
 * streaming writer guards its scopes. Many of the expectations are oddities that callers may lean
 * on, such as getters that fall back for one type and throw for another. The getters that take a
 * default text can also change the tree they are called on, so the order of checks within those
 * tests matters.
 */
#include "core/json.h"

#include <gmock/gmock.h>

#include "core/animation_curve.h"
#include "core/json_writer.h"

namespace YarroSDK {
namespace {

using testing::ThrowsMessage;

TEST(Json, GettersForgiveMissingAndOddlyTypedValues) {
    const Json json =
        Json::Parse(R"({"wide": 4294967297, "real": 5.0, "half": 5.5, "digits": "12", "word": "x",
        "huge": 18446744073709551615, "yes": true, "nothing": null})");

    // The value is 2^32 + 1, and only its low 32 bits are kept.
    EXPECT_EQ(json.GetInt("wide"), 1);
    EXPECT_EQ(json.GetInt("digits"), 12);
    // A real number falls back to the default here even when it is whole, whereas GetUInt below
    // accepts 5.0 and rejects only 5.5.
    for (const char* name : {"real", "word", "huge", "yes", "nothing", "missing"}) {
        EXPECT_EQ(json.GetInt(name, 7), 7) << name;
    }
    EXPECT_EQ(json.GetUInt("real"), 5u);
    EXPECT_EQ(json.GetUInt("half", 7), 7u);
    // The same 64 bits read as signed give -1, so no default steps in.
    EXPECT_EQ(json.GetInt64("huge"), -1);
    EXPECT_EQ(json.GetUInt64("huge"), 18446744073709551615u);
    EXPECT_EQ(json.GetFloat("digits"), 12);
    EXPECT_EQ(json.GetFloat("yes", 7), 7);
    // GetInt answers the same word with its default; GetFloat throws.
    EXPECT_THROW(json.GetFloat("word"), std::invalid_argument);
    EXPECT_EQ(json.GetString("half"), "5.5");
    EXPECT_EQ(json.GetString("nothing", "default"), "default");
    EXPECT_EQ(json.TryGetJSON("wide"), nullptr);
    EXPECT_TRUE(json.GetJSON("word").GetArray("deeper").empty());
}

TEST(Json, ListGettersTellAnEmptyElementFromOneOutsideTheList) {
    const Json list = Json::Parse(R"([null, "3", "x", {"id": 4}])");

    // A null element counts as present and reads as 0, so the default is left for places outside
    // the list. GetUlong differs and gives its default for null.
    EXPECT_EQ(list.GetInt(0, 7), 0);
    EXPECT_EQ(list.GetInt(-1, 7), 7);
    EXPECT_EQ(list.GetInt(4, 7), 7);
    EXPECT_EQ(list.GetUlong(0, 7), 7u);
    EXPECT_EQ(list.GetUlong(1), 3u);
    // By index, text that is no number throws, though by name it gives the default.
    EXPECT_THROW(list.GetInt(2), std::invalid_argument);
    EXPECT_EQ(list.GetJSON(3).GetInt("id"), 4);
    EXPECT_EQ(list.IterateJSON().size(), 1u);
}

TEST(Json, ADefaultMapIsParsedAndKeptWhereThereIsRoomForIt) {
    Json json = Json::Parse(R"({"map": {"id": 1}, "number": 5, "list": [{"id": 2}, 3]})");

    EXPECT_EQ(json.GetJSON("map", R"({"id": 9})").GetInt("id"), 1);
    EXPECT_EQ(json.GetJSON("number", R"({"id": 9})").GetInt("id"), 9);
    // Asked again without a default, the map is still there: it has replaced the 5.
    EXPECT_EQ(json.GetJSON("number").GetInt("id"), 9);
    // A default that is not a map yields null, yet the name is entered in the tree.
    EXPECT_TRUE(json.GetJSON("word", "[1]").IsNull());
    EXPECT_TRUE(json.Contains("word"));
    EXPECT_TRUE(json.GetJSON("absent", std::nullopt).IsNull());

    Json& list = json["list"];
    EXPECT_EQ(list.GetJSON(0, R"({"id": 9})").GetInt("id"), 2);
    EXPECT_TRUE(list.GetJSON(1, std::nullopt).IsNull());
    EXPECT_EQ(list.GetJSON(1, R"({"id": 9})").GetInt("id"), 9);
    EXPECT_EQ(list.GetJSON(1).GetInt("id"), 9);
    EXPECT_EQ(list.GetJSON(5, R"({"id": 9})").GetInt("id"), 9);
    // The default for place 5 was handed out but not stored, since the list has no such place. The
    // one for place 1 took over the 3.
    EXPECT_EQ(list.size(), 2);
}

TEST(Json, ABuiltTreeSurvivesItsText) {
    Json json = Json::Map{{"id", 18446744073709551615u}, {"list", Json::List{1, "two", nullptr}}, {"map", 5}};
    // Turns the 5 under "map" into an empty map first, so that a member can be added.
    json.EnsureJSON("map")["half"] = 0.5;
    json["grown"].Append(false);
    json.EnsureArray("none");

    EXPECT_EQ(
        json.Encode(),
        R"({"grown":[false],"id":18446744073709551615,"list":[1,"two",null],"map":{"half":0.5},"none":[]})");
    EXPECT_EQ(Json::Parse(json.Encode(true)), json);
}

TEST(Json, MalformedOrBottomlessTextIsNull) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };

    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth)).IsList());
    // An empty text, an unfinished one and one nested a million deep must all come back as null
    // with an error. The last would exhaust the stack of a reader that recursed without a limit.
    for (const std::string& text : {std::string(), std::string("{\"a\":1"), nested(1'000'000)}) {
        std::string error;
        EXPECT_TRUE(Json::Parse(text, &error).IsNull());
        EXPECT_NE(error, "");
    }
}

TEST(Json, TheBoundedReaderReadsAsTheOtherAndStopsAtItsCount) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string texts[] = {
        R"( {"b": [1, -2, 3.5e2, -0.0, 18446744073709551615, -9223372036854775808], "a": {"a": 1, "a": 2}} )",
        R"(["\"\\\/\b\f\n\r\t", "\u00e9\u20AC\ud83d\ude00", "é€😀", "\u0000", ""])",
        "[true, false, null, 18446744073709551616, -9223372036854775809, 1e-400, -2e-324, 4.9e-324, 0.5E+1]",
        "[1e400]",
        "[-0.1e310]",
        "[0.001e-320]",
        "[1e-0000000000000400, 1E+000000000000000000000001]",
        nested(Json::kMaxDepth),
        nested(Json::kMaxDepth + 1),
        "",
        " ",
        "[1,]",
        "{\"a\" 1}",
        "{\"a\":1,}",
        "[01]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[-]",
        "[+1]",
        "[tru]",
        "[nul]",
        "{} x",
        "\"\x01\"",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\ud83d\"",
        "\"\\ude00\"",
        "\"\\ud83d\\u0041\"",
        "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\xFF\"",
        "\"unended",
        "[1 2]",
    };
    for (const std::string& text : texts) {
        std::string error;
        std::string boundedError;
        const Json expected = Json::Parse(text, &error);
        const Json bounded = Json::ParseBounded(text, 1000, &boundedError);
        // Comparing the encoded text covers the refused inputs too, where both readers give null.
        EXPECT_EQ(bounded.Encode(), expected.Encode()) << text;
        // The readers must agree on whether there is an error; their wording may differ.
        EXPECT_EQ(boundedError.empty(), error.empty()) << text << ": " << boundedError;
    }

    const std::string long_ = R"({"pad":")" + std::string(1 << 20, 'x') + R"("})";
    // The count limits values, not length: a map and one string make 2, however long the string
    // is.
    EXPECT_EQ(Json::ParseBounded(long_, 2).GetString("pad").size(), 1u << 20);
    std::string error;
    EXPECT_TRUE(Json::ParseBounded("[1,2,3]", 3, &error).IsNull()) << "four values";
    EXPECT_NE(error, "");
    // Both lists count along with their three numbers, which makes exactly 5.
    EXPECT_TRUE(Json::ParseBounded("[[1,2],3]", 5).IsList());
}

TEST(Json, ACurveIsParsedOnceAndOnlyItsTextIsEncoded) {
    Json json = Json::Map{{"fade", "0:0:1:1;1:1:1:1"}};

    // Compares the handles, not the keys, so it holds only if the second call returns the curve
    // already parsed.
    EXPECT_EQ(json.GetCurve("fade"), json.GetCurve("fade"));
    // Without the last argument a default curve is used but stays out of the encoded text.
    EXPECT_EQ(json.GetCurve("unsaved", "0:2:0:0")->Evaluate(0), 2);
    json.GetCurve("saved", "0:3:0:0", true);
    EXPECT_EQ(json.Encode(), R"({"fade":"0:0:1:1;1:1:1:1","saved":"0:3:0:0"})");
}

TEST(JsonWriter, WritesCompactEscapedDocumentsIntoOneBuffer) {
    std::string text;
    JSON_Writer writer(text);

    writer.BeginDocument().WriteInt("a", 1).BeginArray("b").WriteInt(2).BeginMap();
    writer.WriteString("c", "\"\\\t\fé/").EndMap().EndArray().EndDocument();
    EXPECT_EQ(text, R"({"a":1,"b":[2,{"c":"\"\\\t\u000cé/"}]})");

    // Beginning a new document clears what the buffer held before.
    writer.BeginDocument().EndDocument();
    EXPECT_EQ(text, "{}");
}

TEST(JsonWriter, RefusesValuesAndEndsInTheWrongScope) {
    std::string text;
    JSON_Writer writer(text);
    const auto refused = [](const std::string& why) {
        return ThrowsMessage<std::logic_error>("JSON Serialize " + why);
    };

    // The writer is used again after each refusal, so a refused call must leave the open scopes as
    // they were.
    EXPECT_THAT([&] { writer.EndDocument(); }, refused("scope is empty"));
    writer.BeginDocument();
    EXPECT_THAT([&] { writer.WriteInt(5); }, refused("anonimus value is not allowed in scope document"));
    writer.BeginArray("list");
    EXPECT_THAT([&] { writer.WriteInt("a", 5); }, refused("named value is not allowed in scope array"));
    EXPECT_THAT([&] { writer.EndMap(); }, refused("popscope mistake map array"));
}

}  // namespace
}  // namespace YarroSDK
