/*
 * Forwards each static accessor to the clock of the calling thread's current world, so one must be
 * set: World::Current throws otherwise.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace Engine {

float Time::DeltaTime() { return World::Current().GetTime().deltaTime; }
float Time::UnscaledDeltaTime() { return World::Current().GetTime().unscaledDeltaTime; }
double Time::CurrentTime() { return World::Current().GetTime().time; }
double Time::UnscaledTime() { return World::Current().GetTime().unscaledTime; }
double Time::RealtimeSinceStartup() { return World::Current().GetTime().realtimeSinceStartup; }
float Time::FixedDeltaTime() { return World::Current().GetTime().fixedDeltaTime; }
float Time::TimeScale() { return World::Current().GetTime().timeScale; }
// A negative scale is stored as 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { World::Current().GetTime().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::FrameCount() { return World::Current().GetTime().frameCount; }

}  // namespace Engine
