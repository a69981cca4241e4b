#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace YarroSDK {

/// Ends every message of the game-server link. JSON text holds no zero byte.
inline constexpr std::string_view kMessageTerminator{"\0\0", 2};

/// The message as it goes on the wire.
std::string Framed(std::string message);

/// Cuts a byte stream into messages, in time linear in its length.
///
///     splitter.Append(received);
///     while (const auto message = splitter.Next()) { Handle(*message); }
///     if (splitter.overflowed()) { Disconnect(); }
class MessageSplitter {
public:
    static constexpr std::size_t kMaxMessageSize = std::size_t{16} << 20;

    explicit MessageSplitter(std::size_t maxMessageSize = kMaxMessageSize);

    void Append(std::string_view bytes);
    /// For the messages from here on.
    void SetMaxMessageSize(std::size_t size) { maxMessageSize_ = size; }
    std::size_t maxMessageSize() const { return maxMessageSize_; }
    /// The next whole message, without its terminator. The view lasts until the next Append.
    std::optional<std::string_view> Next();
    /// Next has met a message over the limit; nothing more comes out of this stream.
    bool overflowed() const { return overflowed_; }

private:
    std::size_t maxMessageSize_;
    std::string buffer_;
    std::size_t start_ = 0;
    /// No terminator begins between `start_` and here.
    std::size_t searched_ = 0;
    bool overflowed_ = false;
};

}  // namespace YarroSDK
