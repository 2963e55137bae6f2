/*
 * Names the text ids of the older model's game modes, tags and currencies, so that code shares one
 * spelling of each. The mode ids serve as map keys in the player's data, as in
 * GetMaxGameModeOfStage, so a changed value would no longer find entries stored under the old one.
 * The constants are inline, which lets many sources include them without duplicate definitions.
 */
#pragma once

namespace fh::legacy {

namespace GameModePreDefinedId {
// These are pointers, so == between two of them compares addresses; compare through std::string or
// std::string_view. BuildDefaultProfile opens only GoblinKing, CampAttack and BoshRush at stage 1.
inline constexpr const char* NormalMode = "normal_mode";
inline constexpr const char* GoblinKing = "goblin_king";
inline constexpr const char* CampAttack = "camp_attack";
// The identifier and its text are spelled differently, and the text is what ends up as the key.
inline constexpr const char* BoshRush = "boss_rush";
inline constexpr const char* EmotionLord = "emotion_lord";
} // namespace GameModePreDefinedId

namespace GameTagPredefinedId {
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* Player = "Player";
} // namespace GameTagPredefinedId

namespace PhysicLayerPredefinedId = GameTagPredefinedId;

/// The keys of the currencies.
namespace ResourcePreDefineId {
inline constexpr const char* Gold = "gold";
inline constexpr const char* Gem = "gem";
// The text cannot be derived from the identifier: this one reads "heroic_sigil", and Hero_Shard
// below reads "hero_exp_shard".
inline constexpr const char* Promote_Gem = "heroic_sigil";
inline constexpr const char* Hero_Shard = "hero_exp_shard";
inline constexpr const char* Toy_Heart = "toy_heart";
inline constexpr const char* Goblin_King_Key = "goblin_king_key";
inline constexpr const char* Goblin_King_WatchAds = "goblin_king_watch_ads";
inline constexpr const char* Boss_Rush_Key = "boss_rush_key";
inline constexpr const char* Boss_Rush_WatchAds = "boss_rush_watch_ads";
inline constexpr const char* Camp_Attack_Key = "camp_attack_key";
inline constexpr const char* Camp_Attack_WatchAds = "camp_attack_watch_ads";
inline constexpr const char* Emotion_Lord_Key = "emotion_lord_key";
inline constexpr const char* Emotion_Lord_WatchAds = "emotion_lord_watch_ads";
inline constexpr const char* Hero = "hero";
inline constexpr const char* NoAds = "no_ads";
inline constexpr const char* AutoBlessing = "auto_blessing";
// The three summon ids carry a "c_" prefix in their text that the identifiers lack.
inline constexpr const char* Summon_Ads_Gear = "c_summon_gear_ads";
inline constexpr const char* Summon_Ads_Pet = "c_summon_pet_ads";
inline constexpr const char* Summon_Ads_Skill = "c_summon_skill_ads";
inline constexpr const char* Emotion_Point = "emotion_point";
inline constexpr const char* Offline_Gold_Hours = "offline_gold_hours";
// Case matters in a string key. This id and Artifact_Shard contain capitals, unlike their
// neighbours, so lowering them would name different entries.
inline constexpr const char* Magic_Crystal = "Magic_Crystal";
inline constexpr const char* Dungeon_Energy_Beam = "dungeon_energy_beam";
inline constexpr const char* Dungeon_Energy_Resource = "dungeon_energy_resource";
inline constexpr const char* Dungeon_Meteor = "dungeon_meteor";
inline constexpr const char* Skill_point = "skill_point";
inline constexpr const char* Artifact_Shard = "Artifact_Shard";
inline constexpr const char* Membership = "membership";
inline constexpr const char* NoAds_3Days = "no_ads_3_days";
inline constexpr const char* NoAds_10Days = "no_ads_10_days";
inline constexpr const char* NoAds_14Days = "no_ads_14_days";
inline constexpr const char* NoAds_30Days = "no_ads_30_days";
inline constexpr const char* Promote_point = "promote_point";
inline constexpr const char* Merge_Recharge = "merge_recharge";
inline constexpr const char* Merge_Recharge_Watch_Ads = "merge_recharge_watch_ads";
inline constexpr const char* Fortune_Spin = "fortune_wheel_spin";
inline constexpr const char* Boss_Faceoff_Mask = "boss_faceoff_mask";
} // namespace ResourcePreDefineId

} // namespace fh::legacy
