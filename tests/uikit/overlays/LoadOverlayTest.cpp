// An overlay being destroyed in this frame is no longer the live one: showing again in that
// frame makes a new overlay (the loading overlay and the toast alike).
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/UI/CanvasGroup.h"
#include "uikit/UIKitComponents.h"
#include "uikit/overlays/LoadUI.h"
#include "uikit/overlays/ToastAnimUI.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using QuenFrameWrok::UI::LoadUI::Load;

TEST(Load, ShowInTheFrameTheOldOverlayDiesShowsANewOne) {
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    Load::Show();
    ASSERT_NE(Load::loadUI(), nullptr);
    // The Ref outlives the object it points to and tests false once that object is gone, which a
    // raw pointer could not show.
    Ref<GameObject> old(Load::loadUI()->gameObject());
    Object::Destroy(old.Get());
    EXPECT_EQ(Load::loadUI(), nullptr);
    Load::Show();
    ASSERT_NE(Load::loadUI(), nullptr);
    Ref<GameObject> fresh(Load::loadUI()->gameObject());
    // Compared before the step, while the old overlay still exists, so the two addresses cannot
    // match through reuse of freed memory.
    EXPECT_NE(fresh.Get(), old.Get());
    // The step carries out the pending destruction, which must take the old overlay and leave the
    // live pointer on the new one.
    engine.Step();
    EXPECT_FALSE(old);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(Load::loadUI()->gameObject(), fresh.Get());
    EXPECT_EQ(fresh->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_TRUE(fresh->GetComponent<CanvasGroup>()->blocksRaycasts());
}

TEST(ToastAnim, ShowInTheFrameTheOldToastIsDismissedShowsANewOne) {
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    ToastAnimUI::ToastAnim::ShowAnim(true);
    ASSERT_NE(ToastAnimUI::ToastAnim::toastAnim(), nullptr);
    Ref<GameObject> old(ToastAnimUI::ToastAnim::toastAnim()->gameObject());
    // Dismissing clears the live pointer at once, though the object itself lasts until the step
    // below.
    ToastAnimUI::ToastAnim::ShowAnim(false);
    EXPECT_EQ(ToastAnimUI::ToastAnim::toastAnim(), nullptr);
    ToastAnimUI::ToastAnim::ShowAnim(true);
    engine.Step();
    EXPECT_FALSE(old);
    // With the old toast gone, a non-null pointer here can only be the second one.
    ASSERT_NE(ToastAnimUI::ToastAnim::toastAnim(), nullptr);
}
