/*
 * Tests the UDP client against real loopback sockets, and the datagram builder against its reader.
 * The fixture's callback queues views of the received bytes without copying them, which lets a
 * test see when a buffer is written over. Deliver waits for the client's delivered count to rise,
 * so each step starts with the previous datagram handled.
 */
#include "framework/net/udp_client.h"

#include <gmock/gmock.h>

#include "framework/concurrent_queue.h"
#include "framework/net/datagramm.h"
#include "tests/framework/support/framework_test.h"
#include "tests/framework/support/loopback_socket.h"

namespace YarroSDK {
namespace {

using testing::ElementsAre;

class Datagrams : public FrameworkTest {
protected:
    Datagrams() { BindTo(server); }

    void BindTo(LoopbackSocket& peer) {
        client.Bind(LoopbackSocket::kAddress, peer.port());
        // The greeting tells the peer the client's port, since Receive notes the sender, and the
        // peer can then send back.
        client.SendDatagramm(std::array<std::uint8_t, 2>{'h', 'i'});
        WaitFor([&] { return peer.Receive() == "hi"; });
    }

    void Deliver(const LoopbackSocket& peer, std::string_view bytes) {
        // Read before sending, or a quick delivery would already be included and the wait would
        // never end.
        const std::uint64_t before = client.deliveredCount();
        peer.Send(bytes);
        WaitFor([&] { return client.deliveredCount() > before; });
    }

    LoopbackSocket server = LoopbackSocket::Udp();
    /// Points into the client's buffers.
    ConcurrentQueue<std::string_view> received;
    // Declared after the queue, so it is destroyed before the queue that its callback pushes to.
    UDP_Client client{[this](std::span<const std::uint8_t> bytes) {
        if (bytes[0] == '!') {
            throw std::runtime_error("boom");
        }
        received.Push({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }};
};

TEST_F(Datagrams, OneThatCameAfterTheDrainKeepsItsBuffer) {
    Deliver(server, "processed");
    // Taken between the two deliveries, so the release below covers "processed" but not "late".
    const std::uint64_t delivered = client.deliveredCount();
    const std::string_view processed = received.TakeAll().at(0);
    Deliver(server, "late");
    client.ReleaseAllBuffers(delivered);

    // More than the pool holds, so that every free buffer is written over.
    for (int count = 0; count < 60; ++count) {
        Deliver(server, "overwrite");
    }
    EXPECT_EQ(received.TakeAll().at(0), "late");
    // The old view now shows the new text, which proves the reuse. Both words have nine letters,
    // so the view fits exactly.
    EXPECT_EQ(processed, "overwrite");
}

TEST_F(Datagrams, OnlyTheBoundServerIsHeard) {
    LoopbackSocket other = LoopbackSocket::Udp();
    other.SetPeerPort(server.peerPort());
    // Sent ahead of the server's datagram, so it would come first in the queue if it were let
    // through.
    other.Send("stranger");
    server.Send("");
    Deliver(server, "first server");

    BindTo(other);
    server.Send("former server");
    Deliver(other, "second server");

    EXPECT_THAT(received.TakeAll(), ElementsAre("first server", "second server"));
    // Each peer noted the port that greeted it, so equal ports mean that the client kept its own
    // when it was bound again.
    EXPECT_EQ(other.peerPort(), server.peerPort());
}

TEST_F(Datagrams, ReceivingOutlastsAThrowAndEndsWithRemove) {
    // The callback throws before it pushes, yet the delivered count must still rise for this call
    // to return.
    Deliver(server, "!");
    Deliver(server, "next");
    ExpectReport("Datagramm process error boom");
    EXPECT_THAT(received.TakeAll(), ElementsAre("next"));

    client.Remove();
    EXPECT_THROW(client.SendDatagramm({}), std::logic_error);
    EXPECT_THROW(client.Remove(), std::logic_error);
}

TEST(DatagrammBuilder, WritesWhatTheReaderReadsUnderACheckValue) {
    DatagrammBuilder builder;
    builder.SetType(12).WriteShort(-2).WriteInt32(0x3FC00000);
    // Reads the two bytes at offset 8, which have to change with the secret.
    const auto checkValue = [&](std::uint32_t secret) {
        InDatagram datagram(12, builder.GetDatargamm(0x0102, secret));
        datagram.Seak(8);
        return datagram.ReadUShort();
    };
    EXPECT_NE(checkValue(1), checkValue(2));

    InDatagram datagram(12, builder.GetDatargamm(0x0102, 1));
    EXPECT_EQ(datagram.ReadByte(), 2);
    // One byte has been read, so this moves to offset 10, just past the check value, where the
    // type is.
    datagram.SeakRelstive(9);
    EXPECT_EQ(datagram.ReadByte(), 12);
    EXPECT_EQ(datagram.ReadShort(), -2);
    // 0x3FC00000 is the bit pattern of 1.5f, so an integer written raw reads back as a float.
    EXPECT_EQ(datagram.ReadFloat(), 1.5f);
    EXPECT_THROW(datagram.ReadByte(), std::out_of_range);
}

}  // namespace
}  // namespace YarroSDK
