// The lists a frame draws from are gathered again only when the scene's
// structure changes, and keep scene order.
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/render/RendererList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTree.h"

namespace {

using namespace engine;

// renderers() brings the list up to date when it is asked for, and rebuilds() counts the
// gatherings. The test compares that count around changes that must not cause one.
TEST(RendererList, IsGatheredAgainOnlyWhenTheTreeChanges) {
    Scene scene;
    Object& a = scene.createObject("a");
    a.addComponent<SpriteRenderer>();
    Object& b = scene.createObject("b");
    Object& c = scene.createObject("c", &b);
    c.addComponent<SpriteRenderer>();
    RendererList& list = scene.system<RendererList>();
    ASSERT_EQ(list.renderers().size(), 2u);
    EXPECT_EQ(&list.renderers()[0]->object(), &a) << "scene order";
    // Taken after the first renderers() call, so the initial gathering is not counted against the
    // loop.
    const int gathered = list.rebuilds();
    for (int i = 0; i < 5; ++i) {
        c.transform().setLocalPosition({float(i), 0, 0});  // moving is not a change of structure
        scene.tick(1.0 / 60);
        list.renderers();
    }
    EXPECT_EQ(list.rebuilds(), gathered);
    // c has the renderer but sits under b, so switching off the parent must take it out of the
    // list.
    b.setActive(false);
    EXPECT_EQ(list.renderers().size(), 1u);
    b.setActive(true);
    // Putting c first under b and then moving a there gives the order c, a, the reverse of the
    // start.
    c.transform().setSiblingIndex(0);
    a.transform().setParent(&b.transform());  // a now after c under b
    ASSERT_EQ(list.renderers().size(), 2u);
    EXPECT_EQ(&list.renderers()[0]->object(), &c);
    scene.destroy(c);
    // The list is read after a tick has followed destroy().
    scene.tick(1.0 / 60);
    EXPECT_EQ(list.renderers().size(), 1u);
}

TEST(UiTree, KeepsItsElementsUntilTheTreeChanges) {
    Scene scene;
    Object& root = scene.createObject("UIRoot");
    root.addComponent<Canvas>();
    Object& panel = scene.createObject("panel", &root);
    panel.addComponent<Image>();
    Object& label = scene.createObject("label", &panel);
    label.addComponent<Image>();
    // Counts the graphics a walk hands over, not the nodes: UIRoot has none, so panel and label
    // make 2.
    auto visited = [&] {
        int n = 0;
        walkUi(scene, false, [&](const UiNode&, std::span<const UiGraphic> graphics) { n += static_cast<int>(graphics.size()); });
        return n;
    };
    EXPECT_EQ(visited(), 2);
    UiTree& tree = scene.system<UiTree>();
    const int gathered = tree.rebuilds();
    // Colour and position change how an element looks, not which elements there are, so the tree
    // is kept.
    label.getComponent<Image>()->setColor({1, 0, 0, 1});
    panel.transform().setLocalPosition({10, 0, 0});
    EXPECT_EQ(visited(), 2);
    EXPECT_EQ(tree.rebuilds(), gathered);
    label.setActive(false);
    EXPECT_EQ(visited(), 1);
    // Disabling a component differs from deactivating its object: only the latter takes the
    // graphic off the list.
    label.getComponent<Image>()->setEnabled(false);
    label.setActive(true);
    EXPECT_EQ(visited(), 2) << "a disabled graphic is listed, and skipped when drawn";
}

}  // namespace
