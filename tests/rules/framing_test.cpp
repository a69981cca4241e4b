/*
 * Checks that framed messages come out of a byte stream whole, in order and within a size limit,
 * and that request signatures keep their value.
 */
#include "rules/framing.h"

#include <gmock/gmock.h>

#include "rules/signature.h"

namespace YarroSDK {
namespace {

TEST(MessageSplitter, FindsTheSameMessagesHoweverTheStreamIsCut) {
    // The length is given because a plain literal would end at the zero byte, which here belongs
    // to the message.
    const std::string loneZero("a\0b", 3);
    const std::string stream = Framed("{}") + Framed("") + Framed(loneZero) + "unfinished";

    for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        MessageSplitter splitter;
        std::vector<std::string> messages;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            splitter.Append(stream.substr(at, chunk));
            while (const auto message = splitter.Next()) {
                messages.emplace_back(*message);
            }
        }
        EXPECT_THAT(messages, testing::ElementsAre("{}", "", loneZero)) << chunk;
    }
}

// Four bytes just fit. Five are too many even before their end arrives, and from then on later
// messages are withheld too.
TEST(MessageSplitter, StopsAtAMessageOverTheLimit) {
    MessageSplitter splitter(4);
    splitter.Append(Framed("1234") + "12345");
    EXPECT_EQ(splitter.Next(), "1234");
    EXPECT_EQ(splitter.Next(), std::nullopt);

    splitter.Append(Framed("") + Framed("1"));
    EXPECT_EQ(splitter.Next(), std::nullopt);
    EXPECT_TRUE(splitter.overflowed());
}

// The ids differ, so swapping them would change the pinned number.
TEST(Signature, IsTheStartOfAnHmacSha256OverBothIds) {
    EXPECT_EQ(SignRequest(7, 3, "secret"), 8553482373079459726u);
    EXPECT_EQ(SignRequest(7, 3, ""), 0u);
}

}  // namespace
}  // namespace YarroSDK
