/*
 * Runs a queue of password jobs on a fixed set of threads. Submit numbers a job and wakes one
 * thread, Run takes it and hashes with the lock released, and Poll collects the finished results.
 * One mutex guards the queue, the results, the ticket counter, the running count and the stop
 * flag.
 */
#include "mmo/accounts/PasswordWorker.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace Varkendel::MMO {

namespace {
void Wipe(std::string& secret) {
  if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
  secret.clear();
}
}  // namespace

PasswordWorker::PasswordWorker(PasswordHasher hasher, int threads) : hasher_(hasher) {
  for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { Run(); });
}

// Jobs still queued are wiped and never give a result; a hash already running is finished before
// join returns.
PasswordWorker::~PasswordWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (Job& job : jobs_) Wipe(job.password);
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

uint64_t PasswordWorker::SubmitHash(std::string password) {
  Job job;
  job.kind = JobKind::Hash;
  job.password = std::move(password);
  return Submit(std::move(job));
}

uint64_t PasswordWorker::SubmitVerify(std::string encoded, std::string password) {
  Job job;
  job.kind = JobKind::Verify;
  job.encoded = std::move(encoded);
  job.password = std::move(password);
  return Submit(std::move(job));
}

uint64_t PasswordWorker::Submit(Job job) {
  uint64_t ticket = 0;
  {
    std::lock_guard lock(mutex_);
    ticket = nextTicket_++;
    job.ticket = ticket;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return ticket;
}

std::vector<PasswordWorker::Result> PasswordWorker::Poll() {
  std::lock_guard lock(mutex_);
  std::vector<Result> out;
  // The swap empties done_ under the lock, so each result is handed out once.
  out.swap(done_);
  return out;
}

void PasswordWorker::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

size_t PasswordWorker::Pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size() + running_;
}

void PasswordWorker::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      // Counted under the same lock as the pop; otherwise WaitIdle could see an empty queue and no
      // running job while this one is in hand.
      ++running_;
    }
    Result result;
    result.ticket = job.ticket;
    result.kind = job.kind;
    if (job.kind == JobKind::Hash) {
      result.encoded = hasher_.Hash(job.password);
      result.ok = !result.encoded.empty();
    } else {
      result.ok = hasher_.Verify(job.encoded, job.password);
    }
    Wipe(job.password);
    {
      std::lock_guard lock(mutex_);
      // The result is stored before the count drops, under one lock, so a Poll after WaitIdle
      // finds it.
      done_.push_back(std::move(result));
      --running_;
    }
    idle_.notify_all();
  }
}

}  // namespace Varkendel::MMO
