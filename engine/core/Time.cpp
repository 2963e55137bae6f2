/*
 * Keeps the frame clock in one shared state, which Advance moves on by a frame and the other
 * functions read or adjust.
 */
#include "engine/core/Time.h"

#include "engine/core/Reset.h"

namespace fh::Time {
namespace {

struct State {
    double game = 0;
    double real = 0;
    float realDelta = 0;
    float gameDelta = 0;
    float scale = 1;
    long frame = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

State state;
const OnReset kReset([] { state = {}; });

} // namespace

float Delta(Clock clock) {
    // Inside a fixed step both clocks report the same length, whatever the scale.
    if (state.inFixedStep)
        return kFixedDelta;
    return clock == Clock::Game ? state.gameDelta : state.realDelta;
}

double Now(Clock clock) {
    return clock == Clock::Game ? state.game : state.real;
}

long Frame() {
    return state.frame;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = scale;
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

void Advance(float realSeconds) {
    state.realDelta = realSeconds;
    // The scale enters here, so SetScale affects game time from the next Advance on: 0.02 real
    // seconds at scale 0.5 add 0.01.
    state.gameDelta = realSeconds * state.scale;
    state.real += state.realDelta;
    state.game += state.gameDelta;
    ++state.frame;
}

void SetInFixedStep(bool inside) {
    state.inFixedStep = inside;
}

} // namespace fh::Time
