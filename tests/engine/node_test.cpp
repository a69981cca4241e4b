/*
 * Builds small trees of nodes and checks their transforms, their order, their copies and their
 * removal. Most tests compare nodes by identity or by name; positions are compared within a small
 * tolerance where rotation brings rounding. Removal is checked through references held by the
 * test, or through the count of live objects, since a removed object can outlast its place in the
 * tree. The last test swaps the scene and looks at what is left under the root.
 */
#include <glm/geometric.hpp>

#include "engine/scene/scene.h"
#include "tests/engine/support/drawing_test.h"

namespace YarroSDK::Engine {
namespace {

using NodeTest = DrawingTest;

// Joins the names of the direct children in sibling order, without going deeper. With names of one
// letter the result reads as the order itself, such as "bca".
std::string NamesUnder(const Node& parent) {
    std::string names;
    for (const Node* child = parent.firstChild(); child; child = child->nextSibling()) {
        names += child->name();
    }
    return names;
}

constexpr float kClose = 1e-5f;

/// A component that an instance gets a copy of.
class Mark final : public Component {
public:
    explicit Mark(int number) : number(number) {}

    // Tells copies and candidates apart where a pointer cannot, since an instance holds new
    // components.
    const int number;

protected:
    // Hands the number on through the constructor, as it is const and cannot be set afterwards.
    void CopyTo(Node& instance) const override { instance.AddComponent<Mark>(number); }
};

TEST_F(NodeTest, TransformsFollowTheirAncestors) {
    const Ref<Node> car = Make<Node>("car");
    const Ref<Node> hub = Make<Node>("hub", *Make<Node>("axle", *car));
    hub->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(hub->position(), Vector3(0, 0, 1));

    car->SetLocalPosition({10, 0, 0});
    car->SetLocalRotation(EulerRotation({0, 90, 0}));
    car->SetLocalScale(Vector3(2));
    // The hub's local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0)
    // and moved by 10 to (12, 0, 0).
    EXPECT_LT(glm::distance(hub->position(), {12, 0, 0}), kClose);
    EXPECT_LT(glm::distance(hub->forward(), kRight), kClose);

    // World values are set under a moved, turned and scaled ancestor, so the setters have to undo
    // its transform for the same values to be read back.
    hub->SetPosition({1, 2, 3});
    // The direction has length 5 and need not be normalized: forward becomes (0, -0.6, 0.8), and
    // up (0, 0.8, 0.6) is at a right angle to it.
    hub->SetRotation(LookRotation({0, -3, 4}));
    EXPECT_LT(glm::distance(hub->position(), {1, 2, 3}), kClose);
    EXPECT_LT(glm::distance(hub->up(), {0, 0.8f, 0.6f}), kClose);
    // Straight down is parallel to the up axis, which alone then cannot settle the turn; the
    // result must still look that way.
    EXPECT_LT(glm::distance(LookRotation(-kUp) * kForward, -kUp), kClose);
}

TEST_F(NodeTest, KeepsItsChildrenInOrder) {
    const Ref<Node> parent = Make<Node>("parent");
    const Ref<Node> a = Make<Node>("a", *parent);
    const Ref<Node> b = Make<Node>("b", *parent);
    const Ref<Node> c = Make<Node>("c", *parent);

    // Setting the parent that a node already has moves it to the end, abc to bca. The second call
    // finds it there and changes nothing.
    a->SetParent(parent.get());
    a->SetParent(parent.get());
    EXPECT_EQ(NamesUnder(*parent), "bca");
    a->PlaceAfter(*b);
    EXPECT_EQ(NamesUnder(*parent), "bac");
    c->SetParent(a.get());
    EXPECT_EQ(parent->Find("a/c"), c.get());
    EXPECT_EQ(parent->Child(2), nullptr);
    // c is below a, which is below parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(c.get()), std::logic_error);

    parent->SetActive(false);
    // c's own flag was never cleared; it is inactive through its ancestor, and active again once
    // detached.
    EXPECT_FALSE(c->activeInHierarchy());
    c->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(NodeTest, ARemovedInstanceLeavesNothingBehind) {
    const Ref<Node> original = AddSquare({0, 0, 1}, kRed);
    AddSquare({1, 0, 0}, kBlue)->SetParent(original.get());
    Step();
    const std::size_t objects = Object::liveCount();

    // A weak reference, because a Ref held here would keep the copy alive and spoil the count at
    // the end.
    Weak<Node> copy = original->Instantiate();
    Step();
    EXPECT_EQ(copy->Child(0)->position(), Vector3(1, 0, 1));
    EXPECT_EQ(copy->Child(0)->renderer()->material(), original->Child(0)->renderer()->material());

    copy->RemoveAfter(0.5f);
    // 0.4 s is short of the 0.5 s delay, and 0.6 s in total is past it.
    RunFor(0.4);
    EXPECT_TRUE(copy.inPlay());
    RunFor(0.2);
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(NodeTest, AnInstanceKeepsEveryMaterialOfItsOriginal) {
    const Ref<Node> original = AddSquare({0, 0, 1}, kRed);
    // A clone is a separate object, so the check below can tell the second material from the
    // first.
    const Ref<Material> second = original->renderer()->material()->Clone();
    original->renderer()->SetMaterials({original->renderer()->material(), second});

    const Ref<Node> copy = original->Instantiate();
    // The first material is not counted among the further ones, so two materials give a size of 1.
    ASSERT_EQ(copy->renderer()->furtherMaterials().size(), 1u);
    EXPECT_EQ(copy->renderer()->furtherMaterials()[0], second);
}

TEST_F(NodeTest, AnInstanceIsTurnedAndScaledAsItsOriginal) {
    const Ref<Node> original = Make<Node>("original");
    original->SetLocalRotation(EulerRotation({0, 90, 0}));
    original->SetLocalScale({2, 3, 4});

    const Ref<Node> copy = original->Instantiate();
    EXPECT_EQ(copy->localRotation(), original->localRotation());
    EXPECT_EQ(copy->localScale(), Vector3(2, 3, 4));
}

TEST_F(NodeTest, KeepsEveryComponentThatItCarries) {
    const Ref<Node> original = AddSquare({0, 0, 1}, kRed);
    // These references keep the components readable after their node is removed, so that removed()
    // can be asked.
    const Ref<Renderer> drawn(original->renderer());
    const Ref<Mark> first = original->AddComponent<Mark>(1);
    const Ref<Mark> second = original->AddComponent<Mark>(2);
    EXPECT_EQ(original->GetComponent<Mark>(), first.get());
    first->Remove();
    EXPECT_EQ(original->GetComponent<Mark>(), second.get());

    const Ref<Node> copy = original->Instantiate();
    EXPECT_NE(copy->GetComponent<MeshRenderer>(), nullptr);
    const Mark* copied = copy->GetComponent<Mark>();
    ASSERT_NE(copied, nullptr);
    // The first mark was removed before the copy was made, so only number 2 is there to be copied.
    EXPECT_EQ(copied->number, 2);

    original->Remove();
    EXPECT_TRUE(second->removed());
    EXPECT_TRUE(drawn->removed());

    // The same where the first of two candidates is the node's first component, and goes first.
    const Ref<Node> marked = Make<Node>("marked");
    const Ref<Mark> one = marked->AddComponent<Mark>(1);
    const Ref<Mark> two = marked->AddComponent<Mark>(2);
    EXPECT_EQ(marked->GetComponent<Mark>(), one.get());
    const Ref<Node> instance = marked->Instantiate();
    ASSERT_NE(instance->GetComponent<Mark>(), nullptr);
    // With two marks copied, finding number 1 shows that the instance keeps their order.
    EXPECT_EQ(instance->GetComponent<Mark>()->number, 1);
    one->Remove();
    EXPECT_EQ(marked->GetComponent<Mark>(), two.get());
    marked->Remove();
    EXPECT_TRUE(two->removed());
}

TEST_F(NodeTest, ASceneLoadSparesOnlyWhatIsKept) {
    // The first probe gives no position and counts as lying at the origin, as the check half way
    // to the second shows.
    AddAsset("night.json",
             R"({"probes": [{"terms": [[1, 0, 0]]}, {"position": [10, 0, 0], "terms": [[0, 0, 1]]}]})");
    Make<Node>("gone");
    const Ref<Node> kept = Make<Node>("kept");
    kept->KeepAcrossScenes();
    Make<Node>("child", *kept);

    EXPECT_THROW(Scene::Load("absent"), std::runtime_error);
    Scene::Load("night");
    EXPECT_EQ(NamesUnder(Scene::root()), "kept");
    EXPECT_EQ(NamesUnder(*kept), "child");
    // 5 is midway between the probes at 0 and 10, so their terms (1, 0, 0) and (0, 0, 1) mix to
    // (0.5, 0, 0.5).
    EXPECT_LT(glm::distance(Scene::lighting().ProbeAt({5, 0, 0})[0], {0.5f, 0, 0.5f}), kClose);
    EXPECT_NEAR(Scene::lighting().ProbeAt({10, 0, 0})[0].b, 1, 1e-3);
}

}  // namespace
}  // namespace YarroSDK::Engine
