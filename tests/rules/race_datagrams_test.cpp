/*
 * Checks the binary forms in which race data travels against bytes written out by hand, and two
 * text forms beside them, the server's address and a match rule. Several tests write a value with
 * Written, compare the bytes or their number, and read the value back through a Chank. Numbers of
 * several bytes go lowest byte first. Cut or damaged input is tried as well, and the answer
 * depends on the type: an error text beside the chunks already read, an empty result or an
 * exception.
 */
#include <gmock/gmock.h>

#include "core/json.h"
#include "rules/race/car_snapshot.h"
#include "rules/race/match_rule.h"
#include "rules/race/race_request.h"
#include "rules/race/reward_stream.h"
#include "rules/race/server_socket_address.h"
#include "rules/race/state_frame.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using Datagram = std::vector<std::uint8_t>;

// The further arguments go on to Write, for forms that depend on the server's version or on a solo
// race. The bytes are copied out because the writer ends with this call.
template <class Value, class... Arguments>
Datagram Written(const Value& value, Arguments... arguments) {
    BufferWriter writer;
    value.Write(writer, arguments...);
    return {writer.bytes().begin(), writer.bytes().end()};
}

TEST(FixedFloat, IsSignAndMagnitudeInHalfThousandths) {
    // A number takes three bytes: the top bit is the sign, the next 12 bits are the whole part and
    // the low 11 bits count steps of 0.0005. So 0x000800 is 1, 0x800001 is -0.0005 and 0xFFFFFF is
    // -(4095 + 2047 * 0.0005) = -4096.0235.
    const Datagram bytes{0x00, 0x08, 0x00, 0x01, 0x00, 0x80, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Chank({}, bytes).ReadFixedVector3(), Vector3(1, -0.0005f, -4096.0235f));

    // A value too large for the form stops at 4095 + 1999 * 0.0005 = 4095.9995, and NaN goes out
    // as 0. The tolerance of 0.0003 is a little over half a step, which is what rounding may cost.
    for (const auto& [sent, received] : {std::pair{402.33f, 402.33f},
                                         {-7.25f, -7.25f},
                                         {0.99999f, 1.0f},
                                         {1e9f, 4095.9995f},
                                         {std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        BufferWriter writer;
        writer.WriteFixedFloat(sent);
        EXPECT_NEAR(Chank({}, writer.bytes()).ReadFixedFloat(), received, 0.0003) << sent;
    }
}

TEST(DatagrammParser, KeepsTheChunksBeforeAFault) {
    // The session number, here 7, takes two bytes before the chunks. A chunk is a type byte, a
    // two-byte length that counts these three header bytes too, and the body: 100, 4, 0, 9 has a
    // body of one byte. A type of 0, or a tail too short for a header such as 110, 5, ends the
    // parsing without an error.
    const struct {
        Datagram bytes;
        std::vector<std::size_t> bodies;
        std::string error;
    } cases[] = {
        {{}},
        {{7}},
        {{7, 0}},
        {{7, 0, 0, 4, 0, 9}},
        {{7, 0, 100, 4, 0, 9, 115, 3, 0, 110, 5}, {1, 0}},
        {{7, 0, 100, 4, 0, 9, 100, 200, 0, 1, 2},
         {1},
         "Get next chank error! Chank Type:100 claims 200 bytes of 5"},
        {{7, 0, 100, 4, 0, 9, 105, 0, 0, 1}, {1}, "Null size chank Type:105 Position:9 / 10"},
        {{7, 0, 100, 2, 0, 9}, {}, "Get next chank error! The chunk is shorter than its header"},
    };
    for (const auto& [bytes, bodies, error] : cases) {
        DatagrammParser parser(bytes);
        std::vector<std::size_t> found;
        // An empty result stands for the end of the data and for a fault alike, so error() tells
        // them apart afterwards.
        while (const std::optional<Chank> chank = parser.TryGetNextChank()) {
            found.push_back(chank->chankLength());
        }
        EXPECT_EQ(found, bodies);
        EXPECT_EQ(parser.error(), error);
        EXPECT_EQ(parser.sessionID(), bytes.size() < 2 ? std::nullopt : std::optional(7));
    }
}

TEST(RaceRequest, CarriesTheControlsInTheFormOfTheServersVersion) {
    const ControlRecord controls{.version = -2, .throttleValue = 128, .nitroEnabled = true, .targetGear = 3};
    // Version 32 sends the throttle as on or off, so 128 goes out as 1 and is read back as 255.
    // Version 33 adds the exact value as a sixth byte.
    EXPECT_THAT(Written(controls, 32), ElementsAre(0xFE, 0xFF, 1, 1, 3));
    EXPECT_EQ(ControlRecord::Read(Written(controls, 32))->throttleValue, 255);

    const Datagram record = Written(controls, 33);
    Datagram request = Written(RaceRequest{RequestCode::controllState, 0x1234, record});
    EXPECT_THAT(request, ElementsAre(130, 0x34, 0x12, 'T', 'V', 6, 0xFE, 0xFF, 0, 1, 3, 128));
    EXPECT_EQ(ControlRecord::Read(RaceRequest::Read(request).value().payload), controls);

    // The sixth byte gives the payload's length, so a request cut anywhere, even to nothing, can
    // be told from a whole one and is refused.
    for (std::size_t length = 0; length < request.size(); ++length) {
        EXPECT_FALSE(RaceRequest::Read(Bytes(request).first(length))) << length;
    }
    request[3] ^= 1;
    EXPECT_FALSE(RaceRequest::Read(request));
    // Versions wrap around in 16 bits: -32768 is one step after 32767, and a plain comparison
    // would take it for the oldest.
    EXPECT_TRUE(ControlRecord{.version = -32768}.IsNewerThan({.version = 32767}));
}

TEST(CarSnapshot, HasAFixedLayoutAndFailsWhereverItIsCut) {
    const CarSnapshot car{.position = 1,
                          .velocity = 2,
                          .acceleration = -3,
                          .normalNitro = 0.5f,
                          .slip = 1.25f,
                          .rpm = 0x1234,
                          .activeGear = 2,
                          .throttleEnabled = true,
                          .started = true,
                          .events = {{1, PhysicEventType::perfectStart}}};
    const Datagram bytes = Written(car);
    // Three fixed floats take nine bytes and rpm two. Nitro and slip travel in thousandths, 500 as
    // 0xF4, 1 and 1250 as 0xE2, 4. The gear, a byte of flags, the number of events and two bytes
    // for the one event follow.
    EXPECT_THAT(bytes,
                ElementsAre(0, 8, 0, 0, 16, 0, 0, 24, 128, 0x34, 0x12, 0xF4, 1, 0xE2, 4, 2, 5, 1, 1, 11));

    Chank whole({}, bytes);
    EXPECT_EQ(CarSnapshot::Read(whole), car);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        Chank cut({}, Bytes(bytes).first(length));
        EXPECT_THROW(CarSnapshot::Read(cut), std::out_of_range) << length;
    }
}

TEST(CarSnapshot, FarBeyondItsTargetOnlyThePositionGoesOn) {
    const CarSnapshot from{.position = 10, .velocity = 4, .acceleration = 2, .rpm = 1000, .activeGear = 1};
    const CarSnapshot far =
        from.InterpolateTo({.position = 11, .velocity = 5, .rpm = 1100, .activeGear = 2}, 12);
    // The position follows the line without a limit, 10 + 1 * 12 = 22. Velocity and rpm stop at a
    // factor of 10, giving 4 + 1 * 10 = 14 and 1000 + 100 * 10 = 2000. The gear is not blended and
    // stays that of the earlier snapshot.
    EXPECT_EQ(far.position, 22);
    EXPECT_EQ(far.velocity, 14);
    EXPECT_EQ(far.rpm, 2000);
    EXPECT_EQ(far.activeGear, 1);

    // With no next snapshot the car goes on by its own acceleration: 10 + 4 * 3 + 2 * 3 * 3 / 2 =
    // 31, at a velocity of 4 + 2 * 3 = 10.
    const CarSnapshot ahead = PhysicsSnapshot{{}, from}.GetInterpolated(nullptr, 3).carB;
    EXPECT_EQ(ahead.position, 31);
    EXPECT_EQ(ahead.velocity, 10);
}

TEST(StateFrame, EachStateCarriesOnlyItsOwnFields) {
    using enum RaceStateID;
    const RaceResult won{true, true, 4, RaceResult::kNever, 12, 50};
    const RaceResult lost{false, false, 5, 9, 0, 0};
    const struct {
        StateFrame frame;
        bool solo;
        // Five bytes come with any of these states and a result adds 13, so one result makes 18
        // and two make 31. The 41 of ended_mmr are two results and ten bytes of rewards.
        std::size_t size;
    } cases[] = {
        {{.step = 300, .stateID = dragProcess, .stateTime = 64}, false, 5},
        {{.stateID = starting, .countdown = StartingCountdown::countdown_2, .changeDelay = 0.5f}, false, 8},
        {{.stateID = ended_mmr,
          .results = {lost, won},
          .rewards = {{{.rating = -12}, {true, 300, 25, ChestType::random_rare, 2}}}},
         false,
         41},
        {{.stateID = ended_testing, .results = {won}}, true, 18},
        {{.stateID = ended_simple, .results = {won, lost}}, false, 31},
        {{.stateID = ended_custom, .results = {won, lost}}, false, 31},
        {{.stateID = ended_custom, .results = {won}}, true, 18},
    };
    for (const auto& [frame, solo, size] : cases) {
        const Datagram bytes = Written(frame, solo);
        Chank chank({}, bytes);
        EXPECT_EQ(bytes.size(), size) << EnumName(frame.stateID);
        EXPECT_EQ(StateFrame::Read(chank, solo), frame) << EnumName(frame.stateID);
    }
    // The fields go out last one first: 50, 12 and 4 as fixed floats, kNever as -1, and both flags
    // together in the final byte.
    EXPECT_THAT(Written(won), ElementsAre(0, 0x90, 1, 0, 0x60, 0, 0, 0x20, 0, 0, 8, 0x80, 3));
}

TEST(RewardStream, TheSizeCodeSaysHowMuchFollows) {
    using enum RewardType;
    // What the size code means depends on the type. For keys and coins 0 is a count of one with
    // nothing after it, and 1, 2 and 3 announce a count of one, two and four bytes. For a card, 2
    // is an id with a one-byte count and 3 an id with a two-byte count.
    const std::pair<Datagram, StreamReward> cases[] = {
        {{10, 0}, {Key, 0, 1}},
        {{10, 1, 5}, {Key, 0, 5}},
        {{11, 2, 0xFF, 0xFF}, {Gold, 0, -1}},
        {{12, 3, 0, 0, 1, 0}, {Silver, 0, 65536}},
        {{13, 2, 3, 4}, {Card, 3, 4}},
        {{13, 3, 167, 0, 1}, {Card, 167, 256}},
        {{14, 0}, {Car, 1}},
        {{14, 1, 9, 200, 0, 0, 0}, {Car, 9, 200}},
        {{16, 0}, {Chest, 10, 1}},
        {{16, 2, 11, 3}, {Chest, 11, 1, 3}},
    };
    for (const auto& [bytes, reward] : cases) {
        for (const Datagram& form : {bytes, Written(reward)}) {
            Chank chank({}, form);
            EXPECT_EQ(StreamReward::Read(chank), reward) << EnumName(reward.type);
            // A byte left over here would be taken for the start of the next reward in a list.
            EXPECT_EQ(chank.remaining(), 0u);
        }
    }
    // Three rewards are announced, but the length of the unknown type 99 cannot be told, so the
    // list ends before it and the key behind it is not read.
    const Datagram list{3, 10, 0, 99, 10, 0};
    Chank chank({}, list);
    EXPECT_THAT(ReadRewardList(chank), ElementsAre(StreamReward{Key, 0, 1}));
}

TEST(ServerSocketAddress, NamesTheTokenAtFault) {
    EXPECT_EQ(ServerSocketAddress::Parse("127.0.0.1;::1;5002").ToString(), "127.0.0.1;::1;5002");
    // The port is checked first, then ip4, then ip6: all the parts but the port's form are bad in
    // "a;b;70000" too, yet the message names the port.
    for (const auto& [text, fault] : {std::pair{"1.2.3.4;80", "expect 3 tokens"},
                                      {"a;b;70000", "Port token '70000'"},
                                      {"a;b;80", "ip4 tocken 'a'"},
                                      {"1.2.3.4;b;80", "ip6 tocken 'b'"}}) {
        const auto parse = [address = text] { ServerSocketAddress::Parse(address); };
        EXPECT_THAT(parse, testing::ThrowsMessage<std::invalid_argument>(testing::EndsWith(fault)));
    }
}

TEST(MatchRule, TravelsUnderTheKeyOfItsKind) {
    // The key of the value depends on _id, and a rule such as 10 has none. Comparing texts checks
    // the key, the order and the way numbers are written at once.
    for (const char* text : {R"({"_id":10})", R"({"_id":50,"mt":12.5})", R"({"_id":53,"ts":26.5})",
                             R"({"_id":55,"diff":0.5})", R"({"_id":56,"cnt":3})", R"({"_id":80,"lmt":4})"}) {
        EXPECT_EQ(MatchRule::Parse(Json::Parse(text)).value().ToJSON().Encode(), text);
    }
    EXPECT_FALSE(MatchRule::Parse(Json::Map{{"_id", 57}}));
}

}  // namespace
}  // namespace Tavro
