#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Engine {

// Every failure of the save-file layer is a SaveError; the subclasses tell a reader what went wrong.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A record has no value under the key asked for.
class SaveKeyError : public SaveError {
 public:
  explicit SaveKeyError(std::string key) : SaveError("save record has no key '" + key + "'"), key_(std::move(key)) {}
  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};

// The value under a key is not of the type asked for (an absent value where a number is wanted
// included).
class SaveTypeError : public SaveError {
 public:
  SaveTypeError(std::string key, std::string expected, std::string actual)
      : SaveError("save record key '" + key + "': expected " + expected + ", found " + actual),
        key_(std::move(key)),
        expected_(std::move(expected)),
        actual_(std::move(actual)) {}
  const std::string& Key() const { return key_; }
  const std::string& Expected() const { return expected_; }
  const std::string& Actual() const { return actual_; }

 private:
  std::string key_, expected_, actual_;
};

// The bytes are not a whole, intact save stream (truncated, corrupted, not a save file).
class SaveFormatError : public SaveError {
 public:
  using SaveError::SaveError;
};

// A save file that would take more memory to read than a reader allows (a hostile or damaged
// file claiming huge counts, or one far larger than any this game writes).
class SaveLimitError : public SaveFormatError {
 public:
  using SaveFormatError::SaveFormatError;
};

// A save stream of a format version this build does not read.
class SaveVersionError : public SaveFormatError {
 public:
  explicit SaveVersionError(uint16_t version)
      : SaveFormatError("save file format version " + std::to_string(version) + " is not supported"),
        version_(version) {}
  uint16_t Version() const { return version_; }

 private:
  uint16_t version_;
};

}  // namespace Engine
