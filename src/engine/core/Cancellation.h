/*
 * Cooperative cancellation over one shared atomic flag: a source sets it, its tokens read it, and
 * work stops only where it asks. Nothing here clears the flag, so a cancelled source stays
 * cancelled.
 */
#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>

namespace Engine {

// Thrown into a task whose cancellation token was triggered.
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("The operation was canceled") {}
};

class CancellationTokenSource;
class CancellationToken {
 public:
  CancellationToken() = default;
  // A default token holds no flag and so never reads as cancelled.
  bool IsCancellationRequested() const { return flag_ && flag_->load(); }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
  }
  static CancellationToken None() { return {}; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<std::atomic<bool>> f) : flag_(std::move(f)) {}
  std::shared_ptr<std::atomic<bool>> flag_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
  void Cancel() { flag_->store(true); }
  bool IsCancellationRequested() const { return flag_->load(); }
  CancellationToken Token() const { return CancellationToken(flag_); }

 private:
  // Shared with the tokens, so they stay readable after the source is gone.
  std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace Engine
