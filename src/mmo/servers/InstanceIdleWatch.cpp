/*
 * Times how long an instance has stood empty and latches `due_` once the bound is reached.
 */
#include "mmo/servers/InstanceIdleWatch.h"

namespace Varkendel::MMO {

InstanceIdleWatch::InstanceIdleWatch(double idleSeconds, double firstPlayerSeconds)
    : idleSeconds_(idleSeconds), firstPlayerSeconds_(firstPlayerSeconds) {}

void InstanceIdleWatch::Start(double now) {
  emptySince_ = now;
  hadPlayer_ = false;
  due_ = false;
}

bool InstanceIdleWatch::Observe(size_t players, double now) {
  if (due_) return true;
  if (players > 0) {
    hadPlayer_ = true;
    emptySince_.reset();
    return false;
  }
  // With an idle bound of 60, empty since 100 is due at 160; a player returning before that clears
  // the count.
  if (!emptySince_) emptySince_ = now;
  const double bound = hadPlayer_ ? idleSeconds_ : firstPlayerSeconds_;
  due_ = now - *emptySince_ >= bound;
  return due_;
}

}  // namespace Varkendel::MMO
