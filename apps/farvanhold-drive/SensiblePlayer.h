#pragma once

#include "engine/script/ScriptedPlayer.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameItemType.h"
#include "game/data/QuestTriggerType.h"

#include <map>

namespace fh {

class MasterData;

/// Plays as an attentive person would who watches no ads. It reads the save to decide, but acts by taps alone.
class SensiblePlayer {
public:
    explicit SensiblePlayer(const ScriptedPlayer& hands) : _hands(hands) {}

    /// Finishes what it is doing when the time is up.
    void Play(double seconds);

private:
    void TakeTurn();
    bool FollowLesson() const;
    /// Answers or closes whatever covers the home screen; false when nothing does.
    bool Dismiss() const;
    void GoHome() const;

    void ClaimQuests() const;
    void BuyUpgrades() const;
    void RecruitTroops() const;
    void ClaimRewards();
    void Summon();
    void Summon(GameItemType kind) const;
    void FillSlots(GameItemType kind) const;
    void GrowHero() const;
    void GrowGear() const;
    void AwakenDragon() const;
    void RunDungeon() const;
    void Raid() const;

    /// Taps the target if it can be tapped, and gives the game a moment to answer.
    bool Try(std::string_view target, double pause = 0.2) const;
    bool Open(std::string_view button) const { return Try(button, 0.7); }
    /// True once in `period` seconds for each chore.
    bool IsDue(std::string_view chore, double period);

    static MasterData& Save();
    static double Held(CurrencyType currency);
    static int Stage();
    static QuestTriggerType QuestKind();
    /// The commonest first.
    static std::vector<std::string> Owned(GameItemType kind);

    const ScriptedPlayer& _hands;
    std::map<std::string_view, double> _lastDone;
    int _summons = 0;
};

} // namespace fh
