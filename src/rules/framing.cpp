/*
 * Splits a received byte stream at its terminators, remembering how far it has searched so that
 * later calls do not rescan those bytes.
 */
#include "rules/framing.h"

namespace YarroSDK {

std::string Framed(std::string message) {
    message += kMessageTerminator;
    return message;
}

MessageSplitter::MessageSplitter(std::size_t maxMessageSize) : maxMessageSize_(maxMessageSize) {}

void MessageSplitter::Append(std::string_view bytes) {
    if (overflowed_) {
        return;
    }
    buffer_.erase(0, start_);
    searched_ -= start_;
    start_ = 0;
    buffer_ += bytes;
}

std::optional<std::string_view> MessageSplitter::Next() {
    const std::size_t end = buffer_.find(kMessageTerminator, searched_);
    const bool complete = end != std::string::npos;
    // A zero byte at the very end may be the first half of a terminator.
    const bool halfTerminator = buffer_.size() > start_ && buffer_.back() == '\0';
    searched_ = complete ? end : buffer_.size() - (halfTerminator ? 1 : 0);

    // Also measures an unfinished message, so an oversized one is caught before its terminator
    // arrives; exactly the limit still passes. `searched_` must not fall below `start_`, or this
    // unsigned difference would wrap.
    overflowed_ = searched_ - start_ > maxMessageSize_;
    if (!complete || overflowed_) {
        return std::nullopt;
    }
    const std::string_view message = std::string_view(buffer_).substr(start_, end - start_);
    start_ = searched_ = end + kMessageTerminator.size();
    return message;
}

}  // namespace YarroSDK
