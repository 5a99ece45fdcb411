/*
 * Runs the pet as two alternating modes. In the passive mode CutPassiveState halts it and starts a
 * routine that either pauses again or sends the agent to a patrol point, and LateUpdate notices
 * the arrival and calls CutPassiveState anew. A press or StartActiveAnimator sets _isActiveState,
 * which suspends that cycle until ClipEventEnd hears a reaction clip finish. Animation changes go
 * through AnimatorSwitcHover, which remembers the last action in PetAction.
 */
#include "farm/QuenGame/Farm/Pet/PetAnimatorCtrl.h"

#include "engine/Core/Random.h"
#include "engine/Input/Input.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Time/Time.h"
#include "engine/Tween/TransformTweens.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/Pet/PetFeedView.h"
#include "farm/QuenGame/Farm/Pet/PetHungerView.h"
#include "farm/QuenGame/Farm/Pet/PetMessage3DTipView.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Model/AnimatorCallBack.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Utils/TesselEngineUtils.h"

#include <algorithm>
#include <array>

namespace QuenGame::Farm::Pet {

using ::Modules::Farm::Pet::PetConfigManager;
using ::Modules::Farm::Pet::PetManager;
using Action = State::Action;
using TesselEngine::Vector3;

namespace {

// Clips whose end finishes a reaction. Nothing else clears _isActiveState, so a reaction clip
// missing here would keep the pet out of its patrol.
const std::vector<std::string> ReactionClips = {"moeA", "moeB", "moeC", "feed", "protectVeg"};
constexpr float ArrivedDistance = 0.1f;
constexpr float SteeringDistance = 0.15f;
constexpr float JumpRayLength = 2;

// Null for a missing view, a view without an object, or a transform that is no RectTransform;
// Place accepts that null.
TesselEngine::RectTransform* RectOf(const QuenFramework::Scenes::UI::SceneView* view) {
    return view != nullptr && view->GameObject() != nullptr ? dynamic_cast<TesselEngine::RectTransform*>(view->GameObject()->transform()) : nullptr;
}

void Place(TesselEngine::RectTransform* rect, Vector3 screen, TesselEngine::Vector2 offset) {
    if (rect != nullptr) rect->SetAnchoredPosition({screen.x + offset.x, screen.y + offset.y});
}

} // namespace

// A pet without an agent counts as stopped.
bool PetAnimatorCtrl::IsStopped() const { return _agent.Get() == nullptr || _agent->isStopped(); }

void PetAnimatorCtrl::SetIsStopped(bool stopped) {
    if (auto* agent = _agent.Get()) agent->SetIsStopped(stopped);
}

// The raw view pointers are handed out only while the matching object reference holds, so callers
// must ask again after a wait rather than keep the result.
PetHungerView* PetAnimatorCtrl::HungerView() const { return _petHungerViewObject ? _petHungerView : nullptr; }
PetMessage3DTipView* PetAnimatorCtrl::TipView() const { return _messageTipViewObject ? _messageTipView : nullptr; }
PetFeedView* PetAnimatorCtrl::FeedView() const { return _petFeedViewObject ? _petFeedView : nullptr; }

void PetAnimatorCtrl::PetBindView(PetHungerView* petHungerView, PetMessage3DTipView* petMessageTipView, PetFeedView* petFeedView) {
    _petHungerView = petHungerView;
    _messageTipView = petMessageTipView;
    _petFeedView = petFeedView;
    _petHungerViewObject = petHungerView != nullptr ? petHungerView->GameObject() : nullptr;
    _messageTipViewObject = petMessageTipView != nullptr ? petMessageTipView->GameObject() : nullptr;
    _petFeedViewObject = petFeedView != nullptr ? petFeedView->GameObject() : nullptr;
    _rectPetHungerView = RectOf(petHungerView);
    _rectMessageTipView = RectOf(petMessageTipView);
    _rectPetFeedView = RectOf(petFeedView);
}

void PetAnimatorCtrl::Start() {
    _agent = GetComponent<TesselEngine::NavMeshAgent>();
    if (auto* agent = _agent.Get()) {
        // LateUpdate turns the pet itself, so the agent must not rotate it as well.
        agent->SetUpdateRotation(false);
        agent->SetAutoBraking(true);
        agent->SetStoppingDistance(0);
    }
    _animator = gameObject()->GetComponentInChildren<TesselEngine::Animator>();
    if (auto* pos = QuenFramework::Scenes::UI::SceneView::GetChild(gameObject(), "PetHungerPos")) _petHungerPos = pos->transform();
    _rectPetHungerView = RectOf(HungerView());
    _rectMessageTipView = RectOf(TipView());
    _rectPetFeedView = RectOf(FeedView());
    if (auto* callbacks = GetComponent<QuenFramework::Model::AnimatorCallBack>()) {
        callbacks->CleanAnimationListener(ReactionClips);
        callbacks->AddAnimationEndListener(ReactionClips, [this](const std::string& name) { ClipEventEnd(name); });
    }
    // Comes last because it uses the agent and animator found above.
    CutPassiveState();
}

// Without pet info the answer is no.
bool PetAnimatorCtrl::Hungry() const {
    const auto* info = PetManager::Get().Info();
    return info != nullptr && info->EnergyState() == State::Energy::Hungry;
}

// Begins a pause: halts the agent, picks the pose and restarts the routine that decides what comes
// next. It does nothing while a reaction plays.
void PetAnimatorCtrl::CutPassiveState() {
    const auto* info = PetManager::Get().Info();
    if (info == nullptr || _isActiveState) return;
    AgentStop(true);
    // _cutPathIndex holds what _pathIndex was when the previous call ended, so the hungry pose is
    // taken only if that was point 0; elsewhere a hungry pet stands.
    if (Hungry() && _cutPathIndex == 0) {
        AnimatorSwitcHover(Action::Hungry, 0.2f, 0, 0.2f, 0);
        try {
            const auto rotation = PetConfigManager::Get().GetPatrolConfig(info->PetType).OriginPosInfo().Rotation;
            (void)TesselEngine::Tweening::DORotate(*transform(), rotation, 0.5f);
        } catch (const std::exception& e) {
            // A missing config costs only the turn; the pose and the routine go on.
            QuenFramework::Log::QuenLogger::Error("Pet patrol skipped: {0}", e.what());
        }
    } else {
        AnimatorSwitcHover(Action::Stand, 0.2f, 0, 0.2f, 0);
    }
    // Stopping the earlier routine first keeps two of them from steering the agent at once.
    if (_cutPassiveStateImpl.IsValid()) StopCoroutine(_cutPassiveStateImpl);
    _cutPassiveStateImpl = StartCoroutine(CutPassiveStateImpl());
    _cutPathIndex = _pathIndex;
}

TesselEngine::Routine PetAnimatorCtrl::CutPassiveStateImpl() {
    const auto* info = PetManager::Get().Info();
    if (info == nullptr) co_return;
    std::vector<::Modules::Farm::Pet::PetConfigPatrol::LocationInfo> points;
    try {
        points = PetConfigManager::Get().GetPatrolConfig(info->PetType).PathPosInfos();
    } catch (const std::exception& e) {
        QuenFramework::Log::QuenLogger::Error("Pet patrol skipped: {0}", e.what());
        co_return;
    }
    const int count = static_cast<int>(points.size());
    // A hungry pet is always sent to point 0. Otherwise the range reaches past the points so that
    // some draws mean staying: with 4 points, a draw of 4 or more, or of the current point, pauses
    // for a few seconds.
    const int index = Hungry() ? 0 : TesselEngine::Random::Range(0, count + 2);
    if (index >= count || index == _pathIndex) {
        ProbImpl(Action::Stand, 10);
        auto pause = TesselEngine::WaitForSeconds(TesselEngine::Random::Range(2, 5));
        co_await std::move(pause);
        // CutPassiveState returns at once during a reaction, so calling it before the reaction
        // ends would start no new pause.
        auto reaction = TesselEngine::WaitUntil([this] { return !_isActiveState; });
        co_await std::move(reaction);
        // Cleared first, or CutPassiveState would stop the very routine that is calling it.
        _cutPassiveStateImpl = {};  // this routine ends here; the next pause starts a new one
        CutPassiveState();
        co_return;
    }
    // LateUpdate measures arrival against _target, so it is set together with the agent's
    // destination. The agent must also be released, since CutPassiveState stopped it.
    _pathIndex = index;
    _target = points[static_cast<size_t>(index)].Postion;
    if (auto* agent = _agent.Get()) {
        agent->SetDestination(_target);
        agent->SetIsStopped(false);
    }
    ProbImpl(Action::Walk, 10);
}

void PetAnimatorCtrl::Update() {
    auto* camera = TesselEngine::Camera::main();
    if (camera == nullptr) return;
    for (const auto& touch : TesselEngine::Input::touches()) {
        // Only the frame a finger lands counts, so holding it down is one press.
        if (touch.phase != TesselEngine::TouchPhase::Began) continue;
        TesselEngine::RaycastHit hit;
        if (!TesselEngine::Physics::Raycast(camera->ScreenPointToRay({touch.position.x, touch.position.y, 0}), hit)) continue;
        auto* tapped = hit.transform();
        // A collider on a child of the pet counts as the pet.
        if (tapped != nullptr && (tapped == transform() || tapped->IsChildOf(transform()))) OnPetPressed();
    }
}

// The screen point is used directly as the anchored position: a head at (300, 500) puts the tip at
// (210, 520). The feed view follows the pet's own position, so it needs no head marker.
void PetAnimatorCtrl::PlaceViews() {
    using QuenFramework::Utils::TesselEngineUtils;
    if (_petHungerPos) {
        const Vector3 head = TesselEngineUtils::WorldToScreenPoint(_petHungerPos->position());
        if (HungerView() != nullptr) Place(_rectPetHungerView.Get(), head, {0, 0});
        if (TipView() != nullptr) Place(_rectMessageTipView.Get(), head, {-90, 20});
    }
    if (FeedView() != nullptr) Place(_rectPetFeedView.Get(), TesselEngineUtils::WorldToScreenPoint(transform()->position()), {150, 20});
}

void PetAnimatorCtrl::LateUpdate() {
    // Done before the checks below so that the views follow the pet even while it reacts or stands
    // still.
    PlaceViews();
    auto* agent = _agent.Get();
    if (_isActiveState || agent == nullptr) return;
    if (agent->isStopped()) return;
    if (agent->hasPath()) AnimatorSwitcHover(Action::Walk, 0.2f, 0, 0.2f, 0);
    const Vector3 position = transform()->position();
    if (Vector3::Distance(position, _target) <= ArrivedDistance) {
        CutPassiveState();
        return;
    }
    if (!agent->hasPath()) {
        AnimatorSwitcHover(Action::Stand, 0.2f, 0, 0.2f, 0);
        return;
    }
    _temporaryTarget = agent->steeringTarget();
    // This close to the next corner the direction is too short to turn by steadily, so the heading
    // is kept.
    if (Vector3::Distance(position, _temporaryTarget) <= SteeringDistance) return;
    const auto dt = static_cast<float>(TesselEngine::Time::deltaTime());
    const auto look = TesselEngine::Quaternion::LookRotation(_temporaryTarget - position + Vector3{dt, dt, dt});
    // Covers a share of the remaining turn each frame: at 0.02 s and speed 10 that is 0.2 of it.
    transform()->SetLocalRotation(TesselEngine::Quaternion::Slerp(transform()->localRotation(), look, _angleSpeed * dt));
}

void PetAnimatorCtrl::AnimatorSwitcHover(Action action, float normalizedTransitionDuration, float normalizedTimeOffset, float normalizedTransitionTime,
                                         int layer) {
    // LateUpdate asks for the same action frame after frame; without this check the fade would
    // restart each time. PetAction begins as Stand, so a first request for Stand starts no fade.
    if (action == PetAction) return;
    PetAction = action;
    if (auto* animator = _animator.Get()) {
        animator->CrossFade(State::GetActionKey(action), normalizedTransitionDuration, layer, normalizedTimeOffset, normalizedTransitionTime);
    }
}

void PetAnimatorCtrl::AgentStop(bool isStop) {
    auto* agent = _agent.Get();
    if (agent == nullptr) return;
    agent->SetIsStopped(isStop);
    // Zeroing the velocity halts the pet at once instead of letting it coast.
    if (isStop) agent->SetVelocity({});
}

void PetAnimatorCtrl::OffPetFeedView(bool show) {
    auto* feed = FeedView();
    if (feed == nullptr) return;
    feed->RefreshShow(show);
    if (!show) return;
    // Showing again restarts the five seconds: a second press after 3 s hides the view 8 s after
    // the first.
    if (_concealPetFeedView.IsValid()) StopCoroutine(_concealPetFeedView);
    _concealPetFeedView = StartCoroutine(ConcealPetFeedView());
}

TesselEngine::Routine PetAnimatorCtrl::ConcealPetFeedView() {
    co_await TesselEngine::WaitForSeconds(5);
    // The handle is dropped so that a later show does not try to stop a finished routine.
    _concealPetFeedView = {};
    if (auto* feed = FeedView()) feed->RefreshShow(false);
}

// Shows the action's tip when the draw is a multiple of ratio, which must not be 0: with 10, a
// draw of 20 shows it and 25 does not. A hungry pet skips the draw and shows the hungry tip.
void PetAnimatorCtrl::ProbImpl(Action action, int ratio) {
    if (PetManager::Get().Info() == nullptr) return;
    auto* tip = TipView();
    if (Hungry()) {
        if (tip != nullptr) tip->DisplayMessage(Action::Hungry);
        return;
    }
    if (TesselEngine::Random::Range(0, 100) % ratio != 0) return;
    if (tip != nullptr) tip->DisplayMessage(action);
}

void PetAnimatorCtrl::ClipEventStart(const std::string&) {}

void PetAnimatorCtrl::ClipEventEnd(const std::string& name) {
    if (std::find(ReactionClips.begin(), ReactionClips.end(), name) == ReactionClips.end()) return;
    _isActiveState = false;
    // Releasing the agent lets LateUpdate carry on towards the old target, or find it already
    // reached.
    SetIsStopped(false);
    if (auto* feed = FeedView()) feed->RefreshShow(false);
}

// Stays active until "protectVeg" ends. The tip is shown directly, without ProbImpl's chance.
void PetAnimatorCtrl::StartActiveAnimator(Action action) {
    _isActiveState = true;
    AgentStop(true);
    AnimatorSwitcHover(Action::ProtectVeg, 0.2f, 0, 0.2f, 0);
    if (auto* tip = TipView()) tip->DisplayMessage(action);
}

// Casts two forward rays from the pet's sides, so an obstacle ahead of either edge forbids the
// jump. A collider 1.2 wide gives origins 0.6 to each side; without one both start at the centre.
bool PetAnimatorCtrl::JumpAllowed() const {
    const auto* box = GetComponent<TesselEngine::BoxCollider>();
    const float half = box != nullptr ? box->size().x / 2 : 0;
    const Vector3 position = transform()->position();
    const Vector3 forward = transform()->forward();
    const Vector3 right = transform()->right();
    for (const Vector3 origin : {position + right * half, position - right * half}) {
        for (const auto& hit : TesselEngine::Physics::RaycastAll({origin, forward}, JumpRayLength)) {
            auto* object = hit.gameObject();
            if (object != nullptr && (object->tag() == "Land" || object->tag() == "Barrier")) return false;
        }
    }
    return true;
}

void PetAnimatorCtrl::OnPetPressed() {
    const auto* info = PetManager::Get().Info();
    if (info == nullptr) return;
    // A press during these reactions is ignored, while one during the guard animation replaces it.
    if (PetAction == Action::MoeA || PetAction == Action::MoeB || PetAction == Action::MoeC || PetAction == Action::Feed) return;
    _isJump = JumpAllowed();
    // Set before the animation changes, so that LateUpdate does not switch it back to walking or
    // standing.
    _isActiveState = true;
    AgentStop(true);
    OffPetFeedView(true);
    auto& config = PetConfigManager::Get();
    std::string model;
    bool lookAt = false;
    try {
        model = config.GetPrefabRes(info->PetType, info->GradeLevel);
        lookAt = config.GetPatrolConfig(info->PetType).OriginPosInfo().IsLookAt;
    } catch (const std::exception& e) {
        // The reaction still plays, with an empty model name and no turn.
        QuenFramework::Log::QuenLogger::Error("Pet reaction without its config: {0}", e.what());
    }
    int pick = TesselEngine::Random::Range(1, 4);
    // Pick 2 is the tiger's jump; with something in the way it is swapped for one of the other two
    // moves at even odds.
    if (pick == 2 && !_isJump && model == TigerModel) pick = TesselEngine::Random::Range(0, 100) < 50 ? 1 : 3;
    if (lookAt) transform()->SetLocalRotation(TesselEngine::Quaternion::Euler(0, -45, 0));
    const Action reaction = pick == 3 ? Action::MoeC : (pick == 2 ? Action::MoeB : Action::MoeA);
    AnimatorSwitcHover(reaction, 0.2f, 0, 0.2f, 0);
    // A jumping tiger shows no tip.
    if (reaction == Action::MoeB && model == TigerModel) return;
    ProbImpl(Action::MoeA, 3);
}

} // namespace QuenGame::Farm::Pet
