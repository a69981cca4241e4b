/*
 * Reads and writes the rewards a race sends. The type byte picks a helper, which then reads the
 * size code and as much payload as that code promises. The writer uses one size code per type,
 * while the readers also take shorter forms and fill in what was left out.
 */
#include "rules/race/reward_stream.h"

#include <algorithm>
#include <stdexcept>

#include "rules/cars/car_ids.h"
#include "rules/chest_type.h"
#include "rules/race/buffer_writer.h"

// After its type, a reward has a size code that says how much of its payload follows.
namespace Tavro {
namespace {

// Any size code but 1 means a single key, with no count byte to read.
StreamReward ReadKeys(Chank& chank) {
    return {.type = RewardType::Key, .count = chank.ReadByte() == 1 ? chank.ReadByte() : 1};
}

// The code picks the width of the count: one, two or four bytes. 300 silver fits code 2, though
// `Write` sends code 3.
StreamReward ReadCurrency(Chank& chank, RewardType type) {
    switch (chank.ReadByte()) {
        case 1: return {.type = type, .count = chank.ReadByte()};
        case 2: return {.type = type, .count = chank.ReadShort()};
        case 3: return {.type = type, .count = chank.ReadInt()};
        default: return {type};
    }
}

// Here the code equals the number of payload bytes: an id, then a count of one or two bytes.
StreamReward ReadCard(Chank& chank) {
    switch (chank.ReadByte()) {
        case 2: return {RewardType::Card, chank.ReadByte(), chank.ReadByte()};
        case 3: return {RewardType::Card, chank.ReadByte(), chank.ReadUShort()};
        default: return {RewardType::Card};
    }
}

StreamReward ReadCar(Chank& chank) {
    switch (chank.ReadByte()) {
        case 1:
        case 2: return {RewardType::Car, chank.ReadByte(), chank.ReadInt()};
        default: return {RewardType::Car, static_cast<int>(CarPrefabID::VwGolfGT6)};
    }
}

StreamReward ReadChest(Chank& chank) {
    StreamReward chest{RewardType::Chest, static_cast<int>(ChestType::random_regular), 1};
    // The code counts the fields present: id, then arena, then count. With code 2 and bytes 4 and
    // 7, the chest has id 4, arena 7 and a count of 1.
    if (const int fields = chank.ReadByte(); fields >= 1 && fields <= 3) {
        chest.id = chank.ReadByte();
        chest.arena = fields >= 2 ? chank.ReadByte() : 0;
        chest.count = fields == 3 ? chank.ReadByte() : 1;
    }
    return chest;
}

}  // namespace

std::optional<StreamReward> StreamReward::Read(Chank& chank) {
    switch (const auto type = static_cast<RewardType>(chank.ReadByte())) {
        case RewardType::Key: return ReadKeys(chank);
        case RewardType::Gold:
        case RewardType::Silver: return ReadCurrency(chank, type);
        case RewardType::Card: return ReadCard(chank);
        case RewardType::Car: return ReadCar(chank);
        case RewardType::Chest: return ReadChest(chank);
        default: return std::nullopt;
    }
}

void StreamReward::Write(BufferWriter& writer) const {
    const auto begin = [&](int sizeCode) {
        writer.WriteByte(static_cast<int>(type));
        writer.WriteByte(sizeCode);
    };
    switch (type) {
        case RewardType::Key:
            begin(1);
            // The cap stops the count from wrapping: 300 keys go out as 255, not as 44.
            writer.WriteByte(std::min(count, 0xFF));
            break;
        case RewardType::Gold:
        case RewardType::Silver:
            begin(3);
            writer.WriteInt(count);
            break;
        case RewardType::Card:
            begin(3);
            writer.WriteByte(id);
            writer.WriteShort(std::min(count, 0xFFFF));
            break;
        case RewardType::Car:
            begin(2);
            writer.WriteByte(id);
            writer.WriteInt(count);
            break;
        case RewardType::Chest:
            begin(3);
            writer.WriteByte(id);
            writer.WriteByte(arena);
            writer.WriteByte(std::min(count, 0xFF));
            break;
        // Throws before writing any byte of this reward, since `begin` runs only inside the cases
        // above.
        default: throw std::invalid_argument("A race cannot send a reward of type " + EnumName(type));
    }
}

std::vector<StreamReward> ReadRewardList(Chank& chank) {
    std::vector<StreamReward> rewards;
    for (int left = chank.ReadByte(); left > 0; --left) {
        const std::optional<StreamReward> reward = StreamReward::Read(chank);
        // The length of an unknown reward is unknown, so the next one cannot be found. Those
        // already read are kept, whereas a chunk that ends too soon throws and yields no list.
        if (!reward) {
            break;
        }
        rewards.push_back(*reward);
    }
    return rewards;
}

void WriteRewardList(BufferWriter& writer, std::span<const StreamReward> rewards) {
    // The count travels as one byte, so a list may hold at most 255 rewards.
    writer.WriteByte(static_cast<int>(rewards.size()));
    for (const StreamReward& reward : rewards) {
        reward.Write(writer);
    }
}

}  // namespace Tavro
