/*
 * Times two stages of receiving: cutting a byte stream into messages, and carrying datagrams over
 * loopback to a client's callback.
 */
#include <array>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "framework/net/udp_client.h"
#include "rules/framing.h"
#include "tests/framework/support/loopback_socket.h"

namespace YarroSDK {
namespace {

/// One message, in the pieces in which a socket hands it over.
void Framing(benchmark::State& state) {
    constexpr std::size_t kReadSize = 16384;
    const std::string stream = Framed(std::string(static_cast<std::size_t>(state.range(0)), 'x'));
    MessageSplitter splitter;

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t at = 0; at < stream.size(); at += kReadSize) {
            splitter.Append(std::string_view(stream).substr(at, kReadSize));
            // Asked after each piece, so the cost of looking at a still incomplete message counts
            // too.
            benchmark::DoNotOptimize(splitter.Next());
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
// The sizes are both ends and the powers of 4 between them: 32 KiB, 64 KiB, 256 KiB, 1 MiB, 4 MiB,
// 8 MiB.
BENCHMARK(Framing)->RangeMultiplier(4)->Range(32 << 10, 8 << 20)->Complexity(benchmark::oN);

/// A datagram's way from the server's socket to the owner, and its buffer's way back.
void DatagramReceive(benchmark::State& state) {
    LoopbackSocket server = LoopbackSocket::Udp();
    UDP_Client client([](std::span<const std::uint8_t> bytes) { benchmark::DoNotOptimize(bytes.back()); });
    client.Bind(LoopbackSocket::kAddress, server.port());
    client.SendDatagramm(std::array<std::uint8_t, 1>{1});
    // The one-byte payload makes a non-empty result mean that the client's datagram has arrived.
    while (server.Receive().empty()) {
        std::this_thread::yield();
    }

    const std::string datagram(200, 'x');
    const auto receiveOne = [&] {
        // Read before sending: a delivery counted earlier than this read would leave the loop
        // below waiting for one more.
        const std::uint64_t expected = client.deliveredCount() + 1;
        server.Send(datagram);
        while (client.deliveredCount() < expected) {
            std::this_thread::yield();
        }
        client.ReleaseAllBuffers(expected);
    };
    for (int warmUp = 0; warmUp < 4; ++warmUp) {
        receiveOne();
    }

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        receiveOne();
    }
}
// Wall time, since the round trip includes waiting that the thread's CPU time can miss.
BENCHMARK(DatagramReceive)->UseRealTime();

}  // namespace
}  // namespace YarroSDK
