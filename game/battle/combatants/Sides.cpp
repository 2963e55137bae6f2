#include "game/battle/combatants/Sides.h"

#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"

namespace fh {
namespace {

/// The combatants of a tag's objects, looked up again only when those objects change.
struct Roster {
    std::vector<GameObject*> objects;
    std::vector<CharacterBase*> members;
    /// A new object may take the address of a destroyed one.
    std::uint64_t deathCount = 0;
};

/// Process-wide because every combatant asks it for its side and its foes, and the tags it caches belong to the scene,
/// not to one of them.
OrderedMap<std::string, Roster> rosters;
const OnReset kReset([] { rosters.Clear(); });

Roster& RosterOf(std::string_view tag) {
    for (auto& [name, roster] : rosters) {
        if (name == tag)
            return roster;
    }
    return rosters[std::string(tag)];
}

} // namespace

std::string_view Sides::Opposite(std::string_view tag) {
    return tag == GlobalConfig::ENEMY_TAG ? GlobalConfig::PLAYER_TAG : GlobalConfig::ENEMY_TAG;
}

const std::vector<CharacterBase*>& Sides::Members(std::string_view tag) {
    Roster& roster = RosterOf(tag);
    const std::vector<GameObject*>& objects = GameObject::WithTag(tag);
    const bool complete = roster.members.size() == objects.size();
    if (complete && roster.deathCount == Object::DeathCount() && roster.objects == objects)
        return roster.members;

    roster.objects = objects;
    roster.deathCount = Object::DeathCount();
    roster.members.clear();
    for (const GameObject* object : objects) {
        if (CharacterBase* member = object->GetComponent<CharacterBase>().Get())
            roster.members.push_back(member);
    }
    return roster.members;
}

bool Sides::HasTargetable(std::string_view tag) {
    return std::ranges::any_of(Members(tag), &CharacterBase::IsTargetable);
}

} // namespace fh
