#pragma once

#include "screens/clans/chat/chat_cloud.h"

namespace Tavro {
class CardRequestData;
}

namespace Tavro::UI {

class LabelButton;

namespace Clans {

/// A member's request for cards: the card, how many have come of how many, and for the others' requests a
/// button that gives one. The button is offered while the request still needs cards, the player holds one
/// and has not given all that he may; the text beneath says how many more he can give, or why none.
class CardRequestCloud final : public SpeechCloud {
public:
    /// The width of a full progress bar, in screen heights.
    static constexpr float PROGRESS_BASE_WIDTH = 0.5f;

    CardRequestCloud(const ShortPlayerDesc& author, int time, CardRequestData& requestData);

    void Update() override;
    void Remove() override;
    void Appear() override;
    void Desappear() override;

    /// The share of the bar that is filled, from 0 to 1. A request for nothing is complete.
    static float Progress(int received, int target);

    const CardRequestData& requestData() const { return *requestData_; }
    bool isYourRequest() const { return isYourRequest_; }
    const Label& cardCount() const { return *cardCount_; }
    const StretchHorizontal& progressbar() const { return *Progressbar_; }
    /// Null on the player's own request.
    Label* canGiveLabel() const { return canGiveLabel_.get(); }
    LabelButton* shareButton() const { return shareButton_.get(); }

private:
    void CreateComponents();
    void BindData();
    void UnbindData();
    void ProgressChanged(const int& received);
    void UpdateDonateState();
    void ShowCanGive(std::string_view templateKey, int count, float bottom);
    void DonateCard();

    Ref<CardRequestData> requestData_;
    bool isYourRequest_;
    bool needUpdateDonation_ = false;
    Ref<Label> receivedCountLabel_;
    Ref<StretchHorizontal> ProgressbarBack_;
    Ref<StretchHorizontal> Progressbar_;
    Ref<Label> cardCount_;
    Ref<Panel> cardGradeBack_;
    Ref<TexturedRect> cardImageBack_;
    Ref<TexturedRect> cardImage_;
    Ref<Label> canGiveLabel_;
    Ref<LabelButton> shareButton_;
};

}  // namespace Clans
}  // namespace Tavro::UI
