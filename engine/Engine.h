#pragma once

// What nearly every component needs.
#include "engine/core/Broker.h"
#include "engine/core/Cell.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/scene/GameObject.h"
