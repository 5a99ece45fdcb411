// View controllers, their stack and views on a real scene's canvas: push, popup, close and child
// order, closing a controller that is not on top, the stack's contracts, views made from
// templates, the scene's template cache, and clicks that pass through an overlay.
#include "tests/framework/support/SceneTestSupport.h"

#include "framework/Core/Exceptions.h"
#include "framework/Scenes/EventsPassBehaviour.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"

using namespace QuenTest;
using QuenFramework::Scenes::SceneGameObjectCache;
using QuenFramework::Scenes::UI::SceneViewControllerStack;
using Lines = std::vector<std::string>;

namespace {

// Drives a SceneViewControllerStack with small controllers and checks the life-cycle lines they
// log, the screen objects they own and the views copied from templates. The fixture loads a
// scripted scene whose loading hook caches three templates, then builds a stack of its own on that
// scene's canvas. The stack uses the canvas and the cache, so it has to be gone before the scene
// is. Most controllers here are empty because their type names in the log are what counts, and
// BViewController derives from AViewController so that a lookup by base class can be tested.
class AViewController : public SceneViewController {};
class BViewController final : public AViewController {};
class CViewController final : public SceneViewController {};
class ChildViewController final : public SceneViewController {
public:
    // A plain pointer without ownership: use it only after the same test has opened a parent, and
    // while that child is still on the stack.
    static inline ChildViewController* last = nullptr;  // the newest one, for tests that close it

protected:
    void OnCreate(const std::any&) override { last = this; }
};

// A parent that adds a child while it is created.
class ParentViewController final : public SceneViewController {
protected:
    // Adding the child during the parent's creation explains the doubled line in the expectations
    // below: the child resumes once when it is added and again when its parent resumes.
    void OnCreate(const std::any&) override { AddChildViewController<ChildViewController>(); }
};

// A stack on the loaded test scene's canvas, with the test bundle's templates cached.
class ViewControllerTest : public SceneFrameworkTest {
protected:
    void SetUp() override {
        SceneFrameworkTest::SetUp();
        // The hook has to be in place before the switch, which runs it. Inside it the bundle is
        // set first, because the cache fetches each named template from that bundle.
        ScriptedSceneController::script.loading = [](ScriptedSceneController& c) {
            c.GameObjectCache().SetUIAssetBundle(TestBundle());
            for (const char* name : {"HomeView", "ShopView", "TipView"}) c.GameObjectCache().TryAddUIPrefab(name);
        };
        SwitchTo<ScriptedSceneController>();
        // Borrowed from the scene's controller, so it is good only while that controller lives.
        cache = &SceneControllerManager::Get<ScriptedSceneController>()->GameObjectCache();
        stack = std::make_unique<SceneViewControllerStack>(GameObject::Find("__UICanvas"), cache, 7);
    }
    void TearDown() override {
        // Destroyed while the canvas and the cache it was built with still exist; the base class
        // then takes the scene down.
        stack.reset();
        SceneFrameworkTest::TearDown();
    }

    SceneGameObjectCache* cache = nullptr;
    std::unique_ptr<SceneViewControllerStack> stack;
};

} // namespace

TEST_F(ViewControllerTest, PushPopupCloseAndChildrenRunInOrder) {
    struct Step {
        const char* name;
        std::function<void()> act;
        Lines lines;
    };
    // The steps build on one stack, so their order matters. Children pause, resume and are
    // destroyed ahead of their parent. In the last step AViewController logs only OnDestroy: it
    // was paused when the parent opened over it, and tearing down the whole stack does not wake it
    // in between.
    const Step steps[] = {
        {"push the root", [&] { stack->Push<AViewController>(false); }, {"AViewController.OnCreate", "AViewController.OnResume"}},
        {"push a parent with a child", [&] { stack->Peek().Open<ParentViewController>(); },
         {"AViewController.OnPause", "ParentViewController.OnCreate", "ChildViewController.OnCreate", "ChildViewController.OnResume",
          "ChildViewController.OnResume", "ParentViewController.OnResume"}},
        {"a popup over it", [&] { stack->Peek().Popup<CViewController>(); },
         {"ChildViewController.OnPause", "ParentViewController.OnPause", "CViewController.OnCreate", "CViewController.OnResume"}},
        {"close the top", [&] { stack->Peek().Close(); },
         {"CViewController.OnPause", "CViewController.OnDestroy", "ChildViewController.OnResume", "ParentViewController.OnResume"}},
        {"destroy the stack: the screens below are not resumed", [&] { stack->Destroy(); },
         {"ChildViewController.OnPause", "ParentViewController.OnPause", "ChildViewController.OnDestroy", "ParentViewController.OnDestroy",
          "AViewController.OnDestroy"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        LogCapture log;
        step.act();
        EXPECT_EQ(LifeCycleLines(log), step.lines);
    }
    EXPECT_TRUE(stack->IsEmpty());
}

// Close() closes the controller it is called on, not whatever is on top.
TEST_F(ViewControllerTest, CloseClosesItsOwnController) {
    stack->Push<AViewController>(false);
    SceneViewController& root = stack->Peek();
    root.Open<ParentViewController>();
    SceneViewController& parent = stack->Peek();
    parent.Popup<CViewController>();
    // The root, the parent and the popup make three. The parent's child is not an entry of its own
    // in the stack.
    ASSERT_EQ(stack->Count(), 3);
    GameObject* parentScreen = parent.GameObject();
    ASSERT_NE(parentScreen, nullptr);
    // Taken while the child's screen exists. The reference turns false once the object is
    // destroyed, so it can be asked at the end of the test, when a plain pointer could not.
    TesselEngine::Ref<GameObject> childScreen(parentScreen->children().front().get());
    ASSERT_TRUE(childScreen);

    // The popup has already paused the parent and its child, so closing the parent logs no second
    // pause. Nothing resumes either, because the popup is still the top screen.
    LogCapture log;
    parent.Close();
    EXPECT_EQ(LifeCycleLines(log), (Lines{"ChildViewController.OnDestroy", "ParentViewController.OnDestroy"})) << "already paused: only destroyed";
    EXPECT_EQ(stack->Count(), 2);
    EXPECT_TRUE(stack->Contains<CViewController>()) << "the popup on top stays";
    EXPECT_FALSE(stack->Contains<ParentViewController>());

    LogCapture again;
    parent.Close();  // the closed shell lives until the next pass of the per-frame hook
    EXPECT_EQ(LifeCycleLines(again), Lines{});
    EXPECT_EQ(stack->Count(), 2);

    // Closing takes the parent off the stack at once, but its screen objects go only when a frame
    // has run.
    engine->Step();
    EXPECT_FALSE(childScreen) << "its screens are gone at the end of the frame";
}

TEST_F(ViewControllerTest, AChildClosesTheScreenItBelongsTo) {
    stack->Push<AViewController>(false);
    stack->Peek().Open<ParentViewController>();
    ASSERT_NE(ChildViewController::last, nullptr);
    LogCapture log;
    // Closing from the child removes the parent's whole entry, so the count drops from 2 to 1.
    // Both are destroyed once and the root, now on top, resumes once.
    ChildViewController::last->Close();
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_FALSE(stack->Contains<ParentViewController>());
    EXPECT_EQ(Count(log, "ChildViewController.OnDestroy"), 1);
    EXPECT_EQ(Count(log, "ParentViewController.OnDestroy"), 1);
    EXPECT_EQ(Count(log, "AViewController.OnResume"), 1);
}

TEST_F(ViewControllerTest, TheStacksContractsHold) {
    // The inner handler checks the text and throws again, so that the outer check still sees the
    // exception and its type.
    EXPECT_THROW(
        {
            try {
                stack->Pop();
            } catch (const QuenFramework::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "There is no ViewController inside the SceneViewControllerStack");
                throw;
            }
        },
        QuenFramework::InvalidOperationException);
    EXPECT_THROW((void)stack->Peek(), QuenFramework::InvalidOperationException);

    stack->Push<BViewController>(false);
    EXPECT_TRUE(stack->Contains<AViewController>()) << "a derived class counts";
    // This asks the controller itself for its type, while the checks around it ask the stack,
    // which looks through its entries.
    EXPECT_TRUE(stack->Peek().Contains<BViewController>());
    EXPECT_FALSE(stack->Contains<CViewController>());
    EXPECT_EQ(stack->Peek().GetContentView<TestView>(), nullptr) << "no subviews";

    // The popped controller can still be called after its screen is gone, and it reports a null
    // object. That makes it possible to test how it refuses a subview once destroyed.
    SceneViewController* popped = stack->Pop();
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->GameObject(), nullptr);
    try {
        popped->AddSubview(std::make_unique<TestView>(cache->GetUIPrefab("TipView")), nullptr);
        // Reached only if AddSubview returns normally, so a missing exception is reported instead
        // of passing unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const QuenFramework::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Cannot call AddSubview method in Destroyed stage");
    }
}

// Differs from TestView only in its type, which is what GetContentView tells views apart by.
class OtherView final : public SceneView {
public:
    explicit OtherView(const TesselEngine::GameObject* prefab) : SceneView(prefab) {}
};

TEST_F(ViewControllerTest, ViewsAreCopiesOfTheirTemplatesUnderTheScreen) {
    stack->Push<AViewController>(false);
    SceneViewController& screen = stack->Peek();
    screen.SetContentView(std::make_unique<TestView>(cache->GetUIPrefab("HomeView")));
    // Added after the content view, so it is the second subview. It is on the screen, yet asking
    // for it as content view must give null, because only the first subview is considered.
    screen.AddSubview(std::make_unique<OtherView>(cache->GetUIPrefab("TipView")), nullptr);

    auto* view = screen.GetContentView<TestView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(screen.GetContentView<OtherView>(), nullptr) << "the first subview is another type";
    EXPECT_EQ(view->Name(), "TestView");
    EXPECT_EQ(view->GameObject()->name(), "HomeView") << "exactly the template's name";
    EXPECT_EQ(view->GameObject()->parentObject(), screen.GameObject());
    EXPECT_EQ(screen.GameObject()->parentObject(), GameObject::Find("__UICanvas"));
    EXPECT_NE(view->GetComponentInChild<TesselEngine::Button>("TipButton"), nullptr);
    EXPECT_EQ(view->GetComponentInChild<TesselEngine::Button>("Missing"), nullptr);
    EXPECT_NE(view->ViewBehaviour(), nullptr);
    view->SetVisibility(false);
    EXPECT_FALSE(view->Visibility());

    // The reference is taken before the removal because the view itself must not be used
    // afterwards. The copied object is then gone once a frame has run.
    TesselEngine::Ref<GameObject> object(view->GameObject());
    screen.RemoveSubView(*view);
    engine->Step();
    EXPECT_FALSE(object);
}

TEST(SceneView, FindsChildrenDepthFirst) {
    TesselEngine::Engine engine;
    // A match inside an earlier sibling's subtree wins over a later direct child.
    auto tree = TesselEngine::TemplateReader::Parse(R"({"name": "root", "children": [
        {"name": "a", "children": [{"name": "x", "tag": "deep"}]},
        {"name": "x", "tag": "direct", "children": [{"name": "y", "tag": "nested"}]},
        {"name": "y", "tag": "second"}]})");
    struct Case {
        const char* name;
        const char* tag;
    };
    // Searching for y passes a and the deep x, then enters the direct x and finds the nested y
    // there, before the y that is a direct child of the root. A null tag marks the row that
    // expects no match.
    for (const Case c : {Case{"x", "deep"}, Case{"y", "nested"}, Case{"missing", nullptr}}) {
        SCOPED_TRACE(c.name);
        const GameObject* found = SceneView::GetChild(tree.get(), c.name);
        if (c.tag == nullptr) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->tag(), c.tag);
    }
    // A null root is accepted and gives null, so a caller may pass on the result of an earlier
    // search unchecked.
    EXPECT_EQ(SceneView::GetChild(nullptr, "x"), nullptr);
}

// Uses the constructor that takes a template's name, where OtherView hands over a template already
// fetched.
class MissingResourceView final : public SceneView {
public:
    MissingResourceView() : SceneView(std::string("NoSuchView")) {}
};

TEST_F(ViewControllerTest, AMissingBuiltInTemplateIsRefused) {
    try {
        // The exception comes out of the base class constructor, so the view never exists and has
        // nothing to clean up.
        MissingResourceView view;
        ADD_FAILURE() << "no error";
    } catch (const QuenFramework::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "prefab is not a real prefab name");
    }
}

TEST_F(ViewControllerTest, TheTemplateCacheAsksTheBundleOncePerName) {
    // The count is compared with its value at this point and not with a fixed number, because the
    // fixture's own loading has already made the bundle answer.
    const int asked = TestBundle()->loads;
    EXPECT_FALSE(cache->TryAddUIPrefab("HomeView"));
    EXPECT_EQ(TestBundle()->loads, asked) << "a cached name does not reach the bundle";
    EXPECT_NE(cache->GetUIPrefab("HomeView"), nullptr);
    // Looking up an unknown name only returns null, while trying to add it throws, with the path
    // in the exception's parameter name.
    EXPECT_EQ(cache->GetUIPrefab("Unknown"), nullptr);
    try {
        cache->TryAddUIPrefab("Unknown");
        ADD_FAILURE() << "no error";
    } catch (const QuenFramework::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "prefab is not a real prefab name, path=Unknown");
    }
    // The first value under a key wins: the second call returns false and leaves 5 in place, as
    // the lookup below confirms.
    EXPECT_TRUE(cache->TryAdd("key", 5));
    EXPECT_FALSE(cache->TryAdd("key", 6));
    std::any value;
    ASSERT_TRUE(cache->TryGetValue("key", value));
    EXPECT_EQ(std::any_cast<int>(value), 5);
    cache->Clear();
    // A template added before Clear can still be asked for by name afterwards.
    EXPECT_NE(cache->GetUIPrefab("HomeView"), nullptr) << "the names stay";
}

TEST_F(ViewControllerTest, AnOverlayPassesItsClicksToTheButtonBelow) {
    std::vector<std::string> clicks;
    auto* canvas = GameObject::Find("__UICanvas");
    GameObject* below = TesselEngine::TemplateReader::Instantiate(ButtonAt("Below", 0, 0), canvas->transform());
    below->GetComponent<TesselEngine::Button>()->onClick().AddListener([&] { clicks.push_back("below"); });
    // The overlay is created after the button under the same canvas, so it lies over it and
    // receives the tap first. The added behaviour is what lets the click go on to the button.
    GameObject* overlay = TesselEngine::TemplateReader::Instantiate(Panel("Overlay"), canvas->transform());
    overlay->AddComponent<QuenFramework::Scenes::EventsPassBehaviour>();

    Tap({540, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{"below"});
    // The list is compared as a whole and still holds one entry, so this tap has neither reached
    // the button nor repeated the earlier click.
    Tap(EmptyAreaPoint);
    EXPECT_EQ(clicks, std::vector<std::string>{"below"}) << "nothing below there";
}
