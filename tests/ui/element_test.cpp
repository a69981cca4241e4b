/*
 * Checks the tree of elements (order, removal, ids, visibility and place in the scene) and the
 * pools that hand the objects and materials of removed elements to new ones. Tests of the tree
 * work on the screen's root and often on elements already removed, which must stay harmless to
 * call. Tests of the pools first make sure that a new element really got the old one's object, and
 * then look for traces of its last user. Much of the clearing up happens in a frame, hence the
 * Step calls between an action and its check.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "tests/ui/support/ui_test.h"
#include "ui/cashed_object.h"
#include "ui/element_behaviour.h"
#include "ui/element_pool.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
namespace {

using Elements = UiTest;

std::string NamesBelow(Element& element) {
    std::string names;
    // The walk goes depth first, each parent before its children, so names of one letter spell out
    // the order of the whole tree.
    element.EachChildren([&](Element& child) { names += child.name(); }, true);
    return names;
}

/// Runs a function in its update.
class Actor final : public Rect {
public:
    explicit Actor(std::function<void(Actor&)> act) : act_(std::move(act)) {}
    void Update() override { act_(*this); }

private:
    std::function<void(Actor&)> act_;
};

TEST_F(Elements, MoveAboutTheTreeAndAreFoundInIt) {
    const Ref<Rect> a = Add({"a"});
    const Ref<Rect> b = Add({"b"});
    const Ref<TexturedRect> c = a->Add<TexturedRect>({"c"});
    // The new sibling goes directly behind "a", ahead of "b". The walk still visits "c" first
    // because it lies inside "a".
    a->SetNext(Make<Rect>()->SetName("d"));
    EXPECT_EQ(NamesBelow(screen()), "acdb");

    a->AppendTo(*b);
    EXPECT_EQ(NamesBelow(screen()), "dbac");
    EXPECT_EQ(screen().GetChild("b/a/c"), c.get());
    // A path names direct children at each step, so leaving out "a" finds nothing.
    EXPECT_EQ(screen().GetChild("b/c"), nullptr);
    EXPECT_EQ(screen().GetChild<TexturedRect>(true), c.get());
    EXPECT_EQ(screen().GetChild<TexturedRect>(false), nullptr);
    // The target lies below the element that is to be moved, which would close the tree into a
    // loop.
    EXPECT_THROW(b->AppendTo(*c), std::invalid_argument);

    // The first cut takes "a" out together with its child. The second finds no parent and only
    // reports that.
    a->Cut().Cut();
    EXPECT_EQ(NamesBelow(screen()), "db");
    ExpectReport("Cutting non appended GUI #");
}

TEST_F(Elements, StaySafeToUseAfterRemoval) {
    const Ref<TexturedRect> parent = Add<TexturedRect>({"window"});
    const Ref<Rect> child = parent->Add<Rect>({});
    child->SetId("child").SetAttribute("mark");
    parent->Remove();

    // Removal reaches the child as well, and clears its attribute and its entry in the GUI's table
    // of ids.
    EXPECT_TRUE(child->removed());
    EXPECT_FALSE(child->CheckAttribute("mark"));
    EXPECT_EQ(gui().GetElementById("child"), nullptr);
    EXPECT_EQ(screen().childCount(), 0);

    // Calls on a removed element must still chain and do nothing lasting: no animation starts, and
    // it does not get back into the tree.
    parent->VertexPaint(kWhite, kWhite, kBlack, kBlack)
        .Style("size:5px;color:#f00;scale:2;")
        .SetRotation(5)
        .Hide()
        .FadeIn(1);
    parent->SetStencilFade(0, 1).SetCropMode(Element::CropMode::none).AppendTo(screen());
    EXPECT_FALSE(parent->animating());
    EXPECT_EQ(screen().childCount(), 0);
    // A child added to a removed parent is itself removed from the start.
    EXPECT_TRUE(parent->Add<Rect>({})->removed());

    parent->Remove();
    ExpectReport("tring remove already removed object window");
}

TEST_F(Elements, EndWithTheirGuiWhetherAttachedOrNot) {
    const Ref<GUI> other = Make<GUI>("other");
    const Ref<Rect> guest = Make<Rect>();
    const Ref<Rect> guestsChild = guest->Add<Rect>({});
    guest->AppendTo(screen());
    // Only its own callback holds this one.
    const Weak<Element> stray = Make<Rect>()->FadeRemove(1);
    Step();

    other->Remove();
    other->Remove();
    Step();
    EXPECT_FALSE(stray);
    // Attaching the guest to the screen handed it and its child over to that GUI, so they survive
    // the end of the other one.
    EXPECT_FALSE(guestsChild->removed());
    EXPECT_EQ(&guestsChild->owner(), &gui());
}

TEST_F(Elements, LeaveNothingBehindWhenAConstructorThrows) {
    struct Broken : Rect {
        explicit Broken(Element& parent) {
            // By the time of the throw the element is already in the tree and has a child. The
            // destructor of Broken never runs then, only that of its base, so detaching can't
            // depend on the derived class.
            AppendTo(parent).Add<TexturedRect>({});
            throw std::runtime_error("no sprite");
        }
    };
    EXPECT_THROW(Make<Broken>(screen()), std::runtime_error);
    Step();
    EXPECT_EQ(screen().childCount(), 0);
}

TEST_F(Elements, RemovingOneselfEndsTheSiblingsUpdateForThatFrame) {
    int updates = 0;
    Add<Actor>({}, [](Actor& self) { self.Remove(); });
    Add<Actor>({}, [&](Actor&) { ++updates; });
    StepFrames(3);
    // In the first frame the walk ends with the first actor's removal, so the second one is
    // updated only in the other two frames.
    EXPECT_EQ(updates, 2);
}

TEST_F(Elements, KeepTheirOwnWishWhileAnAncestorIsHidden) {
    const Ref<Rect> parent = Add({});
    const Ref<Rect> shown = parent->Add<Rect>({});
    const Ref<Element> hidden = parent->Add<Rect>({})->Hide();
    parent->Hide();
    const Ref<Rect> late = parent->Add<Rect>({});
    const Ref<Element> moved = parent->Add<Rect>({})->AppendTo(screen());
    // Show records the child's own wish, but the child isn't really visible until its hidden
    // parent is shown.
    EXPECT_FALSE(shown->Show().realVisible());
    EXPECT_FALSE(late->realVisible());

    parent->Show();
    EXPECT_TRUE(shown->realVisible());
    EXPECT_TRUE(late->realVisible());
    EXPECT_FALSE(hidden->realVisible());
    // This one was moved out while its parent was hidden and stays hidden, as showing the old
    // parent no longer reaches it.
    EXPECT_FALSE(moved->realVisible());
}

TEST_F(Elements, KeepTheFirstId) {
    Element& first = Add({})->SetId("a").SetId("b");
    ExpectReport("alrady contain id definition (a). The value ( b) was ignored");
    // The id is taken, so this element doesn't get it, and its removal must not delete the entry
    // of the first.
    Add({})->SetId("a").Remove();
    ExpectReport("there is alrady contain gui element with id a");
    EXPECT_EQ(gui().GetElementById("a"), &first);
}

TEST_F(Elements, HideUnderAPushedRoot) {
    // The bottom root can't be popped, only those pushed above it.
    EXPECT_THROW(gui().PopRoot(), std::logic_error);
    gui().PushRoot();
    const Ref<Element> overlay = Make<Rect>()->AppendToRoot();
    EXPECT_FALSE(screen().realVisible());

    gui().PopRoot();
    EXPECT_TRUE(screen().realVisible());
    // Popping a root removes what was attached to it.
    EXPECT_TRUE(overlay->removed());
}

TEST_F(Elements, RefuseToStandInTheSceneUnlessTheyAreOfIt) {
    const Ref<Rect> flat = Add({});
    // A flat element reports these calls and ignores them; its world position stays at zero.
    flat->SetWorldPosition({1, 2, 3}).SeRotation(AngleAxis(90, kForward));
    ExpectReport("Try set world position to 2D gui");
    ExpectReport("Try positioning 2D GUI");
    EXPECT_EQ(flat->worldPosition(), Vector3());

    const Ref<Rect> standing = Make<Rect>();
    standing->AppendToRoot3d().SetWorldPosition({1, 2, 3});
    EXPECT_EQ(standing->gameObject().localPosition(), Vector3(1, 2, 3));
    standing->Remove();
    standing->SetWorldPosition({4, 5, 6});
    ExpectReport("Try pisitioning deleted 3D element");
    // After removal the last position can still be read, but no longer changed.
    EXPECT_EQ(standing->worldPosition(), Vector3(1, 2, 3));

    struct Glow final : ElementBehaviour {};
    // Glow implements neither way of being added, so adding it fails with and without an action.
    EXPECT_THROW(AddBehaviour<Glow>(*flat), std::logic_error);
    // The message is checked here as well, which EXPECT_THROW alone can't do.
    try {
        AddBehaviour<Glow>(*flat, Action());
        ADD_FAILURE() << "a behaviour took an action that it has no use for";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(),
                    testing::EndsWith(" have not eimplementation of AddToElement(Element sender, "
                                      "Action action)"));
    }
}

// Saturation and the alpha smooth-step share one shader vector, so setting either must keep the other.
TEST_F(Elements, KeepSaturationAndAlphaStepSideBySide) {
    const Ref<TexturedRect> rect = Add<TexturedRect>({});
    const auto correction = [&] { return rect->material()->GetVector("_CorrectionData"); };
    rect->SetSaturation(0.2f).SetAlphaSmoothStep(0.1f, 0.3f);
    // Saturation is the first component, the two bounds of the smooth step are the second and
    // third.
    EXPECT_EQ(correction(), Vector4(0.2f, 0.1f, 0.3f, 0));
    rect->SetSaturation(0.5f);
    EXPECT_EQ(correction(), Vector4(0.5f, 0.1f, 0.3f, 0));
    EXPECT_EQ(rect->saturation(), 0.5f);
}

using Pools = UiTest;

TEST_F(Pools, MoveOneEntryAFrameTowardsTheirRange) {
    // From empty pools, one spare is made per frame: 49 after 49 frames. The lower bound of 50
    // then holds, however many frames follow.
    ElementPool::ClearCash();
    StepFrames(49);
    EXPECT_EQ(ElementPool::spareMaterials(), 49);
    StepFrames(5);
    EXPECT_EQ(ElementPool::spareMaterials(), 50);
    EXPECT_EQ(ElementPool::spareObjects(), 50);

    // Each asks for a material of its own, which the pool has back when the element goes.
    for (int count = 0; count < 103; ++count) {
        EXPECT_TRUE(Add<TexturedRect>({})->material());
    }
    screen().Empty();
    Step();
    // All 103 objects came back and one was dropped in this frame, which leaves 102. Two more
    // frames reach the upper bound of 100, where it stops.
    EXPECT_EQ(ElementPool::spareObjects(), 102);
    StepFrames(5);
    EXPECT_EQ(ElementPool::spareObjects(), 100);
    EXPECT_EQ(ElementPool::spareMaterials(), 100);
}

TEST_F(Pools, HandOnNothingOfTheLastUser) {
    const Ref<TexturedRect> first =
        Add<TexturedRect>({"", "color:#f00;scale:2;blend:additive;"}, Sprites()["disc"]);
    // The cut child is held here on purpose: it is still alive when the object is passed on, but
    // its node must no longer hang below it.
    const Ref<Element> cut = first->Add<Rect>({})->Cut();
    first->SetRotation(30);
    const Engine::Node* node = &first->SetRenderQueue(4000).gameObject();
    first->Remove();

    const Ref<TexturedRect> second = Add<TexturedRect>({});
    // Without this the checks below would prove nothing, since a fresh node has default values
    // anyway.
    ASSERT_EQ(&second->gameObject(), node);
    EXPECT_EQ(node->localScale(), Vector3(1));
    EXPECT_EQ(node->localRotation(), Quaternion());
    EXPECT_EQ(node->firstChild(), nullptr);
    EXPECT_EQ(second->material()->color(), kWhite);
    EXPECT_EQ(second->material()->mainTexture(), nullptr);
    EXPECT_EQ(second->renderQueue(), 3000);
}

// A sprite whose mesh was asked for is drawn from it for good; its spare must not pass that mesh on, to be
// drawn in place of the next sprite's shape, or with its colours as the start of the next element's mesh.
TEST_F(Pools, HandOnNoPaintedMesh) {
    const Ref<TexturedRect> painted = Add<TexturedRect>({"", "size:20px;"});
    // Asking for the mesh to paint it is what makes this sprite be drawn from its mesh.
    painted->VertexPaint(kBlack, kWhite, kBlack, kWhite);
    const Engine::Node* node = &painted->gameObject();
    painted->Remove();

    const Ref<TexturedRect> sprite = Add<TexturedRect>({"", "size:30px;"});
    ASSERT_EQ(&sprite->gameObject(), node);
    Draw();
    // This has to come before the calls to mesh() below, which would themselves switch the sprite
    // from its shape to a mesh.
    EXPECT_NE(sprite->cashedObject().meshRenderer().shape(), nullptr);
    EXPECT_THAT(sprite->mesh().data().colors, testing::IsEmpty());
    // The third corner lies at the sprite's full size, so the mesh was built for 30 pixels and not
    // taken over from the one of 20.
    EXPECT_EQ(Vector2(sprite->mesh().data().positions.at(2)), Vector2(30));
    sprite->Remove();

    const Ref<MeshElement> next = Add<MeshElement>({});
    ASSERT_EQ(&next->gameObject(), node);
    EXPECT_FALSE(next->mesh().drawable());
    EXPECT_THAT(next->mesh().data().colors, testing::IsEmpty());
}

TEST_F(Pools, LeaveAloneWhatOthersStillUse) {
    const Ref<TexturedRect> lender = Add<TexturedRect>({"", "color:#f00;"});
    const Ref<TexturedRect> borrower = Add<TexturedRect>({}, lender->material());
    lender->Remove();
    // If the lender's material had gone back to the pool while it was borrowed, this element could
    // take it and turn the borrower green.
    Add<TexturedRect>({"", "color:#0f0;"});
    EXPECT_EQ(borrower->material()->color(), Rgba(1, 0, 0, 1));

    const Ref<Engine::Mesh> shared = Make<Engine::Mesh>();
    shared->Edit().AddQuad({0, 0}, {1, 1});
    Add<MeshElement>({}, shared, true)->SetMesh(shared, true).Remove();
    Add<MeshElement>({}, shared, true)->SetMesh(Make<Engine::Mesh>(), false).Remove();
    // Neither replacing a mesh nor removing its element may put it in the pool, or clear it, while
    // it is held elsewhere.
    EXPECT_NE(&Add<MeshElement>({})->mesh(), shared.get());
    EXPECT_TRUE(shared->drawable());
    EXPECT_FALSE(shared->removed());
}

// Sprites that show one texture draw with one material, which goes with the last of them, and the texture
// with it. A texture made later, perhaps where a gone one lay, is shown as itself.
TEST_F(Pools, LetAMaterialAndItsTextureGoWithTheLastSpriteThatDrawsWithIt) {
    constexpr int kRounds = 100;
    // Many rounds make it likely that a new texture lies at the address of an old one, where a
    // look remembered by address alone would be mistaken.
    for (int round = 0; round < kRounds; ++round) {
        // Weak references only watch; a strong one here would keep alive what the round expects to
        // go.
        Weak<Engine::Texture> picture;
        Weak<TexturedRect> first;
        Weak<TexturedRect> second;
        {
            // This reference ends with the block, so from then on only the two sprites keep the
            // texture alive.
            const Ref<Engine::Texture> made = Make<Engine::Texture>(Engine::Image(4, 4));
            picture = made;
            first = &Add<TexturedRect>({})->SetTexture(made);
            second = &Add<TexturedRect>({})->SetTexture(made);
        }
        ASSERT_EQ(first->drawnMaterial(), second->drawnMaterial()) << round;
        ASSERT_EQ(first->drawnMaterial()->mainTexture(), picture.get()) << round;
        first->Remove();
        Step();
        // One sprite is still left, so the texture has to last.
        ASSERT_TRUE(picture) << round;
        ASSERT_EQ(second->drawnMaterial()->mainTexture(), picture.get()) << round;
        second->Remove();
        Step();
        ASSERT_FALSE(picture) << round;
    }

    // Looks whose material has gone make room for new ones, rather than piling up, also while their textures
    // live on elsewhere.
    std::vector<Ref<Engine::Texture>> kept;
    for (int round = 0; round < kRounds; ++round) {
        kept.push_back(Make<Engine::Texture>(Engine::Image(4, 4)));
        Add<TexturedRect>({})->SetTexture(kept.back()).Remove();
        Step();
    }
    // Entries that were never cleared would add up to 100 by now, one for each texture that is
    // still held.
    EXPECT_LT(ElementPool::commonLooks(), kRounds / 2);
}

TEST_F(Pools, LeaveADetachedObjectWhereItIs) {
    const Ref<TexturedRect> leaving = Add<TexturedRect>({"", "l:10px;t:10px;"}, Sprites()["disc"]);
    Step();
    const Ref<Engine::Node> node = leaving->gameObject();
    // From here on the node belongs to the caller. Removing the element neither adds it to the
    // spares nor switches it off or moves it.
    leaving->cashedObject().DetachObject();
    const std::size_t spares = ElementPool::spareObjects();
    leaving->Remove();

    EXPECT_EQ(ElementPool::spareObjects(), spares);
    EXPECT_NE(&Add<TexturedRect>({})->gameObject(), node.get());
    EXPECT_FALSE(node->removed());
    EXPECT_TRUE(node->activeSelf());
    EXPECT_EQ(Vector2(node->position()), Vector2(10, 10));
    // No element or pool looks after the node any longer, so the test removes it itself.
    node->Remove();
}

}  // namespace
}  // namespace YarroSDK::UI
