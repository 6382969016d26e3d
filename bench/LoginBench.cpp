// Logins through the account service (limiter, store lookup, Argon2id verification on the
// service's workers, token written to a SQLite store) against bare Argon2id verifications of the
// same hash, with the same parameters on the same number of threads, in the same run. The figure
// is login_x_bare: logins per second over bare verifications per second (target: at least 0.5).
#include <argon2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"
#include "mmo/accounts/AccountService.h"
#include "mmo/accounts/PasswordHasher.h"
#include "mmo/store/SqliteAccountStore.h"

namespace {

using Varkendel::MMO::AccountService;
using Varkendel::MMO::PasswordHasher;

constexpr int kLoginsPerRound = 16;
constexpr const char* kPassword = "correct horse battery staple";

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_LoginAgainstBareArgon2id(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);  // a line per login would be timed too
  TempFolder folder;
  std::string error;
  auto store = Varkendel::MMO::SqliteAccountStore::Open((folder.Path() / "accounts.db").string(), error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return;
  }
  AccountService::Settings settings;  // the default Argon2id parameters a server runs with
  settings.hashThreads = threads;
  settings.limiter.maxAttempts = 1 << 30;
  AccountService service(*store, settings);
  int answered = 0;
  service.Register("bench", kPassword, [&](AccountService::RegisterResult) { ++answered; });
  const auto settle = [&service] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (long i = 0; i < 1'000'000'000L && service.Waiting() > 0 && std::chrono::steady_clock::now() < until; ++i) {
      service.Poll();
      if (service.Waiting() > 0) std::this_thread::yield();
    }
    return service.Waiting() == 0;
  };
  if (!settle() || answered != 1) {
    state.SkipWithError("the account could not be registered");
    return;
  }
  const std::string encoded = store->FindUserByName("bench")->passwordHash;

  double bare = 0;
  double login = 0;
  int64_t failures = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
      workers.emplace_back([&, t] {
        for (int i = t; i < kLoginsPerRound; i += threads)
          benchmark::DoNotOptimize(
              argon2id_verify(encoded.c_str(), kPassword, std::char_traits<char>::length(kPassword)));
      });
    for (auto& w : workers) w.join();
    bare += Seconds(std::chrono::steady_clock::now() - start);

    start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLoginsPerRound; ++i)
      service.Login("bench", kPassword, "10.0.0." + std::to_string(i), [&](const AccountService::LoginOutcome& o) {
        if (o.result != AccountService::LoginResult::Success) ++failures;
      });
    if (!settle()) {
      state.SkipWithError("logins did not finish");
      return;
    }
    login += Seconds(std::chrono::steady_clock::now() - start);
  }
  if (failures > 0) state.SkipWithError("a login failed");
  const double rounds = static_cast<double>(state.iterations());
  state.counters["login_x_bare"] = login > 0 ? bare / login : 0;
  state.counters["logins_per_s"] = login > 0 ? rounds * kLoginsPerRound / login : 0;
  state.counters["bare_per_s"] = bare > 0 ? rounds * kLoginsPerRound / bare : 0;
}
BENCHMARK(BM_LoginAgainstBareArgon2id)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
