#pragma once

#include <cstdint>
#include <string_view>

#include "ui/sprites/sliced_images.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class IconedLabel;
class SimpleCanvas;

/// One clan in the list of clans to join: emblem, name, members and rating. Transparent until `Appear` or
/// `ShowBlock`. The list that holds it knows which clan it is.
class ClanInfoBlock final : public Panel {
public:
    ClanInfoBlock(std::uint64_t id, std::string_view name, int rating, int members_count, int emblem_id);

    /// Everything at once, without a fade.
    void ShowBlock();
    void Appear();
    void Desappear();

    Label& clanName() const { return *clanName_; }
    Label& memdersCount() const { return *memdersCount_; }

private:
    Ref<Label> clanName_;
    Ref<Label> memdersLabel_;
    Ref<Label> memdersCount_;
    Ref<Panel> emblemBack_;
    Ref<SimpleCanvas> MembersCountBack_;
    Ref<SimpleCanvas> ratingBack_;
    Ref<IconedLabel> ratingLabel_;
    /// Null when the atlas has no picture of the emblem.
    Ref<TexturedRect> emblem_;
};

}  // namespace Tavro::UI
