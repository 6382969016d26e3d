/*
 * Answers ad requests from a script, inside the request call itself, so the reporter has to be
 * attached first or the answer is lost. A load failure is looked up by unit and applies to every
 * load of it, while each show uses up one script entry.
 */
#include "engine/services/FakeAdsBackend.h"

namespace Engine {

void FakeAdsBackend::Initialize(const std::string& accountId, bool testMode) {
  initializations.emplace_back(accountId, testMode);
  AdsReport r;
  r.kind = AdsReport::Kind::InitializationComplete;
  if (initializationFailure) {
    r.kind = AdsReport::Kind::InitializationFailed;
    r.initializationError = *initializationFailure;
    r.message = "scripted initialisation failure";
  }
  Report(r);
}

void FakeAdsBackend::Load(const std::string& unit) {
  loads.push_back(unit);
  AdsReport r;
  r.kind = AdsReport::Kind::Loaded;
  r.unit = unit;
  if (auto it = loadFailures.find(unit); it != loadFailures.end()) {
    r.kind = AdsReport::Kind::LoadFailed;
    r.loadError = it->second;
    r.message = "scripted load failure";
  }
  Report(r);
}

void FakeAdsBackend::Show(const std::string& unit) {
  shown.push_back(unit);
  // With no entry left, the defaults stand: no failure, no click, completed. An entry with a click
  // and Skipped gives ShowStart, ShowClick, then ShowComplete with Skipped.
  ShowScript script;
  if (!shows.empty()) {
    script = shows.front();
    // Removed before any report, so a Show called from the reporter takes the next entry.
    shows.pop_front();
  }
  AdsReport r;
  r.unit = unit;
  if (script.failure) {
    r.kind = AdsReport::Kind::ShowFailed;
    r.showError = *script.failure;
    r.message = "scripted show failure";
    Report(r);
    return;
  }
  r.kind = AdsReport::Kind::ShowStart;
  Report(r);
  if (script.click) {
    r.kind = AdsReport::Kind::ShowClick;
    Report(r);
  }
  r.kind = AdsReport::Kind::ShowComplete;
  r.state = script.state;
  Report(r);
}

}  // namespace Engine
