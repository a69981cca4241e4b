/*
 * Fills a leaderboard table row by row, steps frames by hand and checks when the table reports
 * itself full, which rows build their labels and how a pressed row lights up. SetRange fixes the
 * number of rows first, AddEntry counts towards it, and the OnFillied actions run on a later
 * frame. Loaded and some time on the clock come before the rows' labels are read.
 */
#include "screens/progression/leaderboards/filling_table.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "framework/localization.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/ui_test.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Leaderboard {
namespace {

/// An empty table in a holder the size of the leaderboard's.
class FillingTables : public UiTest, public ScriptedGame {
protected:
    FillingTables() : ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        Load();
        Atlas::LockTemporary("textures/gui/atlas/main/", "main");
        table_ = Add<Rect>({"holder", "w:1.2sh;h:0.85sh;"})->Add<FillingTable>({"table", "size:100%;"});
    }

    // Rank 1 gets id 1001 and value 4999, so values fall as ranks rise.
    Ref<Entry> Row(int rank) {
        const Ref<Entry> row =
            Make<PlayerEntry>(rank, fmt::format("Driver {}", rank), BoardEntryType::common, 1000 + rank, "");
        row->Style("w:92%;h:0.042sh;c:0sh;");
        row->SetValue(5000 - rank);
        return row;
    }

    Ref<FillingTable> table_;
};

TEST_F(FillingTables, AHundredRowsReportOnceOnTheFrameAfterTheLastAndOnlyTheRowsInViewBuildLabels) {
    int first = 0;
    int second = 0;
    table_->SetRange(100);
    table_->OnFillied({owner, [&] { ++first; }}).OnFillied({owner, [&] { ++second; }});
    // Each row takes 0.0487 of the screen's height: 100 rows make 4.87, and the seventh starts at
    // 6 * 0.0487 = 0.2922.
    EXPECT_NEAR(table_->scrollingZoneSize() / GUI::screenHeight(), 4.87, 1e-4);
    for (int rank = 1; rank < 100; ++rank) {
        table_->AddEntry(*Row(rank));
    }
    Step();
    EXPECT_FALSE(table_->fillied());
    EXPECT_EQ(first, 0);
    table_->AddEntry(*Row(100));
    EXPECT_TRUE(table_->fillied());
    EXPECT_EQ(first, 0) << "not before the frame";
    // Two frames, so that a second report would show in the counts.
    Step();
    Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "every action added hears it";
    EXPECT_THROW(table_->AddEntry(*Row(101)), std::out_of_range);

    EXPECT_NEAR(table_->entrys().at(6)->top().value, 0.2922, 1e-4);
    table_->Loaded();
    Step(0.3);
    const Entry& top = *table_->entrys().front();
    ASSERT_TRUE(top.created());
    EXPECT_EQ(top.rankingLabel()->text(), "1. \tDriver 1");
    EXPECT_FALSE(top.hidden());
    EXPECT_FALSE(table_->entrys().back()->created()) << "far down, out of view";
    EXPECT_FALSE(dynamic_cast<const PlayerEntry&>(top).clanLabel()) << "a player without a clan";
}

/// Counts what it hears, by method.
struct FillListener final : Object {
    int first = 0;
    int second = 0;
    void First() { ++first; }
    void Second() { ++second; }
};

TEST_F(FillingTables, AnActionTakenBackIsNotRaisedAndTheOthersAre) {
    const Ref<FillListener> listener = Make<FillListener>();
    const Ref<FillListener> other = Make<FillListener>();
    table_->SetRange(1);
    table_->OnFillied({listener, &FillListener::First})
        .OnFillied({listener, &FillListener::Second})
        .OnFillied({listener, &FillListener::Second})
        .OnFillied({other, &FillListener::First});
    // The third call finds no First of this listener left and must not take the other listener's
    // instead. Of the two Second actions one goes and one stays.
    table_->OnFillied_Remove(listener.get(), &FillListener::First)
        .OnFillied_Remove(listener.get(), &FillListener::Second)
        .OnFillied_Remove(listener.get(), &FillListener::First);
    table_->AddEntry(*Row(1));
    Step();
    Step();
    EXPECT_EQ(listener->first, 0);
    EXPECT_EQ(listener->second, 1) << "one taking back for each adding";
    EXPECT_EQ(other->first, 1) << "the same method of another owner stays";
}

TEST_F(FillingTables, EvenAShortPressFlashesTheRowBeforeTheHighlightGoes) {
    table_->SetRange(1);
    const Ref<Entry> row = Row(12);
    table_->AddEntry(*row);
    table_->Loaded();
    Step(0.3);
    // The rank comes from the entry and not from its position: the table's only row shows 12.
    EXPECT_EQ(row->rankingLabel()->text(), "12. \tDriver 12");

    row->Hover();
    Step(0.05);
    // Looks the highlight up anew each time, since it leaves the row when the flash ends.
    const auto highlight = [&] {
        return row->GetChild([](Element& child) { return child.name() == "hightlghter"; }, false);
    };
    ASSERT_TRUE(highlight());
    const float pressed = highlight()->color().a;
    // A plain pointer, which does not keep the highlight alive. It is read 0.15 s after the
    // release, within the 0.2 s that the flash lasts.
    Element* flash = highlight();
    row->Out();
    EXPECT_FALSE(highlight() && highlight() != flash) << "a second highlight";
    Step(0.15);
    EXPECT_GT(flash->color().a, pressed) << "it rises to its full strength";
    // Now 0.25 s have passed since the release.
    Step(0.1);
    EXPECT_FALSE(highlight()) << "and is gone after 0.2 s";
}

}  // namespace
}  // namespace Tavro::UI::Leaderboard
