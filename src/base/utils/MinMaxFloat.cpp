/*
 * Interpolates from min to max by one random value.
 */
#include "base/utils/MinMaxFloat.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

float MinMaxFloat::Random() const { return min + (max - min) * Engine::World::Current().Rng().Value(); }
