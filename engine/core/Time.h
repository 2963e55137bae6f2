#pragma once

namespace fh {

/// Which clock a wait, timer or tween counts: game time follows `Time::Scale`, real time does not.
enum class Clock { Game, Real };

/// The frame clock, in seconds. Both of its times advance only from frame to frame, so runs replay exactly.
namespace Time {

inline constexpr float kFixedDelta = 0.02f;

/// The length of this frame, or `kFixedDelta` inside a fixed step.
float Delta(Clock clock = Clock::Game);
double Now(Clock clock = Clock::Game);
long Frame();

float Scale();
void SetScale(float scale);

/// The rate the window aims for.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the frame loop.
void Advance(float realSeconds);
void SetInFixedStep(bool inside);

} // namespace Time

} // namespace fh
