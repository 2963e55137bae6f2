/*
 * Steers a fighter by giving its navigation agent destinations and stopping distances. DoUpdate
 * runs every step, but Decide picks a goal only once per tickUpdate: a leader that is too far away
 * comes first, then a random or a nearest opponent, depending on the mode. The agent's stopping
 * distance is shared state: it is normally atkRange, and the walks back to the spot change it for
 * a while. Init fetches the agent, and until then DoUpdate does nothing.
 */
#include "game/battle/movement/NavMesh3DMove.h"

#include "engine/world/NavMeshAgent.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"

namespace fh {
namespace {

const RegisterType<NavMesh3DMove, CharacterMoveBase> kNavMesh3DMove("NavMesh3DMove");

constexpr float kFollowSlack = 0.1f;
// It takes a closer target to draw a fighter out of formation than to keep one chasing.
constexpr float kRangeInFormation = -1;
constexpr float kRangeChasing = 2;
constexpr float kSpotTolerance = 0.8f;

// Takes the first in list order, not the nearest; null when nobody is engaged.
const CharacterBase* FirstEngaged(const std::vector<CharacterBase*>& fighters) {
    const auto found = std::ranges::find_if(fighters, &CharacterBase::IsEngaged);
    return found == fighters.end() ? nullptr : *found;
}

} // namespace

void NavMesh3DMove::Describe(Type<NavMesh3DMove>& type) {
    type.Field("ForcedTarget", &NavMesh3DMove::ForcedTarget);
    type.Field("tickUpdate", &NavMesh3DMove::tickUpdate);
    type.Field("_canMoveRange", &NavMesh3DMove::_canMoveRange);
    type.Field("_holdsGround", &NavMesh3DMove::_holdsGround);
    type.Field("_joinsFights", &NavMesh3DMove::_joinsFights);
    type.Field("_findRandomRange", &NavMesh3DMove::_findRandomRange);
    type.Field("_selectRandomEnemy", &NavMesh3DMove::_selectRandomEnemy);
}

void NavMesh3DMove::Start() {
    _defaultPos = GetTransform().GetPosition();
    // Passes the unscaled moveSpeed again, so the factor never piles up: a moveSpeed of 3 gives
    // the agent 6 at battle speed 2, and 3 again at 1.
    GlobalConfig::BattleSpeed.Subscribe(this, [this](float) { SetMoveSpeed(moveSpeed); });
    // The fh:: is needed because the member function CanAttack hides the message type of the same
    // name here.
    Broker::Subscribe<fh::CanAttack>(this, [this](const auto&) { _isInForm = true; });
}

void NavMesh3DMove::Init(float spd, float range, Ref<GameObject>) {
    _nav = GetComponent<NavMeshAgent>();
    _char = GetComponent<CharacterBase>();
    // A change of stats comes here too, and must not stand the fallen up as obstacles that nobody can attack.
    _nav->SetEnabled(_char->IsAlive());
    _nav->SetStoppingDistance(range);
    SetMoveSpeed(spd);
    atkRange = range;
    InitDone = true;
}

Vec3 NavMesh3DMove::GetMoveSpeed() const {
    return _nav ? _nav->GetVelocity() : Vec3(0);
}

void NavMesh3DMove::SetMoveSpeed(float mvspd) {
    moveSpeed = mvspd;
    if (_nav)
        _nav->SetSpeed(mvspd * GlobalConfig::BattleSpeed.Value());
}

void NavMesh3DMove::Ondead() {
    if (_nav)
        _nav->SetEnabled(false);
}

void NavMesh3DMove::OnRevive() {
    if (_nav)
        _nav->SetEnabled(true);
}

void NavMesh3DMove::OnDisable() {
    // A fighter whose movement is blocked must neither finish its walk nor walk on the spot.
    if (_nav)
        _nav->ResetPath();
    if (std::exchange(IsMoving, false) && _char)
        _char->SetAnimMove(false);
}

// Needs the agent, so Init must have run. While the flag is set, FindEnemy leaves the destination
// alone; DoUpdate clears it on arrival and restores the attack range.
void NavMesh3DMove::GoToSpawnPosition() {
    _isGoingToDefault = true;
    _nav->SetDestination(_defaultPos);
    _nav->SetStoppingDistance(0);
}

void NavMesh3DMove::DoUpdate(float deltaTime) {
    if (!_activeUpdate || !_nav)
        return;

    _distanceToTarget = _nav->RemainingDistance();
    _tick += deltaTime;
    // With tickUpdate 0.25 and steps of 0.1, the third step decides. The surplus is dropped, and a
    // tickUpdate of 0 decides on every step.
    if (_tick >= tickUpdate) {
        Decide();
        _tick = 0;
    }

    // Read again, because Decide may just have changed both the destination and the stopping
    // distance.
    const bool arrived = _nav->RemainingDistance() <= _nav->GetStoppingDistance();
    // IsMoving still holds the previous step's value here, so a fighter that does not walk on the
    // spot is turned once, as it arrives, and not on each step it stands there.
    if (_isHeadingForSpot && arrived && IsMoving)
        GetTransform().SetRotation(kNoRotation);
    IsMoving = !arrived || isFakeMoving;
    _char->SetAnimMove(IsMoving);
    if (_isGoingToDefault && arrived) {
        _nav->SetStoppingDistance(atkRange);
        GetTransform().SetRotation(kNoRotation);
        _isGoingToDefault = false;
        _isInForm = true;
    }
}

void NavMesh3DMove::Decide() {
    // Undoes the small tolerance set by HeadForSpot, which sets it again if the spot is still the
    // best goal. This has to come before the leash, which reads the stopping distance.
    if (std::exchange(_isHeadingForSpot, false))
        _nav->SetStoppingDistance(atkRange);
    // The agent halts short of its leader by the stopping distance, so that is part of the leash;
    // otherwise a fighter already standing there could count as left behind. With a maximum of 3
    // and a range of 2, it follows from 5.1 units on.
    const float leash = _folowerMaxDistance + _nav->GetStoppingDistance() + kFollowSlack;
    isFolowingMain = _folower && glm::distance(GetTransform().GetPosition(), _folower->GetPosition()) >= leash;
    if (isFolowingMain)
        return _nav->SetDestination(_folower->GetPosition());
    if (!_selectRandomEnemy)
        return FindEnemy();

    if (!_selectedRandom || !_selectedRandom->IsTargetable())
        FindRandomEnemy();
    if (_selectedRandom)
        Chase(*_selectedRandom);
}

void NavMesh3DMove::FindEnemy() {
    if (_isGoingToDefault)
        return;

    const Vec3 position = GetTransform().GetPosition();
    const std::vector<CharacterBase*>& opponents = Sides::Members(Sides::Opposite(_char->GetObjectTag()));
    // With a _canMoveRange of 50, this is 49 in formation and 52 while chasing. The loop shrinks
    // range to the best distance so far, so reach keeps the full value for the test against the
    // spot.
    float range = _canMoveRange + (_isInForm ? kRangeInFormation : kRangeChasing);
    const float reach = range;
    const CharacterBase* nearest = nullptr;
    for (const CharacterBase* candidate : opponents) {
        if (!candidate->IsTargetable() || (_holdsGround && candidate->DistanceFrom(_defaultPos) > reach))
            continue;
        const float distance = candidate->DistanceFrom(position);
        if (distance <= range) {
            nearest = candidate;
            range = distance;
        }
    }

    // A fallen attacker is forgotten, or its pooled body would be hunted again in its next life.
    if (_attacker && !_attacker->IsTargetable())
        _attacker = nullptr;

    // The order is the priority. The last attacker is chased at any distance, but only when no
    // opponent qualified above.
    if (nearest)
        Chase(*nearest);
    else if (_attacker)
        Chase(*_attacker);
    else if (const CharacterBase* engaged = _joinsFights ? FirstEngaged(opponents) : nullptr)
        Chase(*engaged);
    else if (_holdsGround)
        HeadForSpot();
    else if (!opponents.empty() && opponents.back()->IsAlive())
        _nav->SetDestination(_defaultPos);
}

void NavMesh3DMove::HeadForSpot() {
    _isHeadingForSpot = true;
    _nav->SetStoppingDistance(kSpotTolerance);
    _nav->SetDestination(_defaultPos);
}

// Draws one of the targetable opponents within _findRandomRange. Decide calls this only when the
// current choice is missing or no longer targetable, so a fighter does not switch targets on every
// decision.
void NavMesh3DMove::FindRandomEnemy() {
    const Vec3 position = GetTransform().GetPosition();
    std::vector<Ref<CharacterBase>> near;
    for (CharacterBase* candidate : Sides::Members(Sides::Opposite(_char->GetObjectTag()))) {
        if (candidate->IsTargetable() && glm::distance(position, candidate->SelfPosition()) <= _findRandomRange)
            near.emplace_back(candidate);
    }
    if (!near.empty())
        _selectedRandom = near[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(near.size())))];
}

// Leaving formation here widens the next search, so a target near the edge of the range is not
// dropped at once.
void NavMesh3DMove::Chase(const IGameEntity& target) {
    _nav->SetDestination(target.SelfPosition());
    _isInForm = false;
}

} // namespace fh
