// The canvas layout rebuild, layout groups, the content-size fitter, a screen turned while the
// engine runs, and animator parameters.
#include "engine/Animation/AnimationCurve.h"
#include "engine/Animation/Animator.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasUpdateRegistry.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

class RebuildProbe final : public Behaviour, public ICanvasElement {
public:
    std::vector<std::string>* log = nullptr;
    void Rebuild(CanvasUpdate step) override {
        const char* names[] = {"pre", "layout", "post"};
        log->push_back(name() + " " + names[static_cast<int>(step)]);
    }
    void LayoutComplete() override { log->push_back(name() + " complete"); }
};

GameObject* MakeCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    return canvas;
}

RectTransform* Child(GameObject* parent, const std::string& name, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    auto* rect = go->AddComponent<RectTransform>();
    go->transform()->SetParent(parent->transform(), false);
    rect->SetSizeDelta(size);
    return rect;
}

} // namespace

// Queued elements are rebuilt in the frame's layout phase, shallow first, step by step, then hear
// that layout completed; each once, however often it was queued.
TEST(CanvasUpdateRegistry, RebuildsQueuedElementsStepByStepShallowFirst) {
    Engine engine;
    std::vector<std::string> log;
    GameObject* canvas = MakeCanvas();
    auto* deep = Child(Child(canvas, "mid", {})->gameObject(), "deep", {})->gameObject()->AddComponent<RebuildProbe>();
    auto* top = canvas->AddComponent<RebuildProbe>();
    deep->log = top->log = &log;
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*deep);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*top);
    EXPECT_FALSE(CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(*top));
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Canvas pre", "deep pre", "Canvas layout", "deep layout", "Canvas post", "deep post",
                                             "Canvas complete", "deep complete"}));
    log.clear();
    engine.Step();
    EXPECT_TRUE(log.empty());
}

// A vertical group stacks its children from the top inside its padding; a fitter sizes the
// group's rectangle to what they need; a horizontal group with controlled, expanded widths shares
// the free width.
TEST(LayoutGroups, StackChildrenAndFitTheirContent) {
    Engine engine;
    GameObject* canvas = MakeCanvas();
    RectTransform* column = Child(canvas, "column", {300, 50});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 5});
    group->SetSpacing(8);
    column->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* a = Child(column->gameObject(), "a", {100, 40});
    RectTransform* b = Child(column->gameObject(), "b", {120, 60});
    engine.Step();
    EXPECT_EQ(column->rect().height, 20 + 40 + 8 + 60 + 5);
    // Centres relative to the column's centre (pivot 0.5): top edge at +66.5.
    EXPECT_NEAR(a->localPosition().y, 66.5f - 20 - 20, 1e-3);
    EXPECT_NEAR(b->localPosition().y, 66.5f - 20 - 40 - 8 - 30, 1e-3);
    EXPECT_NEAR(a->localPosition().x, -150 + 10 + 50, 1e-3);

    // A new child is laid out in the next frame.
    RectTransform* c = Child(column->gameObject(), "c", {10, 10});
    engine.Step();
    EXPECT_EQ(column->rect().height, 20 + 40 + 8 + 60 + 8 + 10 + 5);
    EXPECT_NEAR(c->localPosition().y, -column->rect().height / 2 + 5 + 5, 1e-3);

    RectTransform* row = Child(canvas, "row", {400, 100});
    auto* across = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    across->SetChildControlWidth(true);
    across->SetChildForceExpandWidth(true);
    RectTransform* left = Child(row->gameObject(), "left", {0, 10});
    left->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 100;
    RectTransform* right = Child(row->gameObject(), "right", {0, 10});
    engine.Step();
    EXPECT_EQ(left->rect().width, 100 + 150);
    EXPECT_EQ(right->rect().width, 150);
}

// A grid fills rows of as many cells as fit (or a fixed column count), from its start corner.
TEST(LayoutGroups, GridFillsRowsFromItsStartCorner) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        GridLayoutGroup::Corner corner;
        Vector2 fifth;  // the fifth child's centre, relative to the grid's centre
    };
    const Case cases[] = {
        {"flexible: 3 columns fit", GridLayoutGroup::Constraint::Flexible, GridLayoutGroup::Corner::UpperLeft, {-170 + 50 + 110, 170 - 50 - 110}},
        {"two columns", GridLayoutGroup::Constraint::FixedColumnCount, GridLayoutGroup::Corner::UpperLeft, {-170 + 50, 170 - 50 - 220}},
        {"from the upper right", GridLayoutGroup::Constraint::Flexible, GridLayoutGroup::Corner::UpperRight, {-170 + 50 + 110, 170 - 50 - 110}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject* canvas = MakeCanvas();
        RectTransform* gridRect = Child(canvas, "grid", {340, 340});
        auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.constraint);
        grid->SetStartCorner(c.corner);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 6; ++i) cells.push_back(Child(gridRect->gameObject(), "cell" + std::to_string(i), {1, 1}));
        engine.Step();
        EXPECT_EQ(cells[4]->rect().size(), (Vector2{100, 100}));
        EXPECT_NEAR(cells[4]->localPosition().x, c.fifth.x, 1e-3);
        EXPECT_NEAR(cells[4]->localPosition().y, c.fifth.y, 1e-3);
    }
}

// The screen can be turned while the engine runs: canvases follow, and landscape means strictly
// wider than high.
TEST(Screen, TurnsWhileRunningAndTheCanvasFollows) {
    Engine engine;
    GameObject* canvas = MakeCanvas();
    auto* rect = dynamic_cast<RectTransform*>(canvas->transform());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::SetResolution(1920, 1080);
    engine.Step();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(rect->rect().size(), (Vector2{1920, 1080}));
    Screen::SetResolution(1000, 1000);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

// Parameters by kind and name; a trigger stays set until reset; unknown names read 0.
TEST(Animator, ParametersKeepTheirValuesByKind) {
    Engine engine;
    auto* animator = GameObject::Create("a")->AddComponent<Animator>();
    animator->SetInteger("Blend", 2);
    animator->SetFloat("Speed", 0.5f);
    animator->SetBool("Open", true);
    animator->SetTrigger("Jump");
    EXPECT_EQ(animator->parameters().GetInteger("Blend"), 2);
    EXPECT_EQ(animator->parameters().GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(animator->parameters().GetBool("Open"));
    EXPECT_TRUE(animator->parameters().GetTrigger("Jump"));
    animator->ResetTrigger("Jump");
    EXPECT_FALSE(animator->parameters().GetTrigger("Jump"));
    EXPECT_EQ(animator->parameters().GetInteger("Missing"), 0);
}

// Hermite curve: keys hit exactly, flat tangents ease, ends hold.
TEST(AnimationCurve, InterpolatesBetweenKeysAndHoldsAtTheEnds) {
    AnimationCurve curve({{1, 0.5f, 0, 0}, {0, 1, 0, 0}});
    EXPECT_EQ(curve.Evaluate(0), 1);
    EXPECT_EQ(curve.Evaluate(1), 0.5f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.75f, 1e-6);
    EXPECT_NEAR(curve.Evaluate(0.25f), 1 - 0.5f * (3 * 0.0625f - 2 * 0.015625f), 1e-6);
    EXPECT_EQ(curve.Evaluate(-3), 1);
    EXPECT_EQ(curve.Evaluate(7), 0.5f);
}

// Pulling a top strip's upper edge down (a status bar's inset) keeps its lower edge in place.
TEST(RectTransform, OffsetMaxMovesTheUpperRightCornerOnly) {
    Engine engine;
    auto* parent = GameObject::Create("parent")->AddComponent<RectTransform>();
    parent->SetSizeDelta({1080, 1920});
    auto* strip = GameObject::Create("strip")->AddComponent<RectTransform>();
    strip->SetParent(parent, false);
    strip->SetAnchorMin({0, 1});
    strip->SetAnchorMax({1, 1});
    strip->SetPivot({0.5f, 1});
    strip->SetSizeDelta({0, 300});
    const auto before = strip->GetWorldCorners();
    EXPECT_EQ(strip->offsetMax().x, 0);
    EXPECT_EQ(strip->offsetMax().y, 0);
    strip->SetOffsetMax({0, -72});
    const auto after = strip->GetWorldCorners();
    EXPECT_FLOAT_EQ(after[0].y, before[0].y) << "the lower edge stays";
    EXPECT_FLOAT_EQ(after[1].y, before[1].y - 72) << "the upper edge comes down";
    EXPECT_FLOAT_EQ(after[0].x, before[0].x);
    EXPECT_FLOAT_EQ(after[2].x, before[2].x);
    EXPECT_FLOAT_EQ(strip->offsetMax().y, -72);
}
