#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/services/CloudBackend.h"

namespace Engine {

enum class CloudResult : uint8_t { Success = 0, Failure = 1 };

// The cloud key-value store of one world. Values are read and written locally; Synchronize sends
// the changes after the backend's delay in real time and takes in what the cloud holds. The events
// fire on the main loop, after the frame.
class CloudStore : public WorldService {
 public:
  explicit CloudStore(World& world) : world_(world) {}

  void SetBackend(std::unique_ptr<CloudBackend> backend) { backend_ = std::move(backend); }

  // Several requests before the synchronisation runs make one synchronisation.
  void Synchronize();
  bool SyncPending() const { return syncAt_.has_value(); }

  void SetInt(std::string_view key, int32_t value) { Set(key, value); }
  void SetBool(std::string_view key, bool value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  // A missing key, or one that holds another kind, reads 0, false or 0.0.
  int32_t GetInt(std::string_view key) const { return Get<int32_t>(key); }
  bool GetBool(std::string_view key) const { return Get<bool>(key); }
  float GetFloat(std::string_view key) const { return Get<float>(key); }
  bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

  Event<CloudResult, const std::string&> userChanged;  // result, error
  Event<CloudResult> dataChanged;                      // the cloud brought different values
  Event<CloudResult> syncComplete;

  void AfterFrame() override;

 private:
  void Set(std::string_view key, CloudValue value);
  template <class T>
  T Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return T{};
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : T{};
  }
  void RunSync();

  World& world_;
  std::unique_ptr<CloudBackend> backend_;
  CloudValues values_;
  std::set<std::string, std::less<>> changed_;
  std::optional<double> syncAt_;
  std::string user_;
};

}  // namespace Engine
