/*
 * Keeps a cloud store as one JSON file and merges local changes into it. A synchronisation runs in
 * a fixed order: read and check the file, decode its entries, lay the changes over them, then
 * write the merged set back and return that same set to the caller. A failure in reading or
 * checking returns before the write, so the stored data stays untouched.
 */
#include "engine/services/LocalCloudBackend.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/ServiceFiles.h"

namespace Engine {

namespace {

constexpr int64_t kVersion = 1;
const Logger log{"Cloud"};

// The type tag is what lets Decode restore the same kind, because a JSON number does not say
// whether it was an int or a float.
nlohmann::json Encode(const CloudValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return {{"type", "int"}, {"value", *i}};
  if (const auto* b = std::get_if<bool>(&value)) return {{"type", "bool"}, {"value", *b}};
  return {{"type", "float"}, {"value", std::get<float>(value)}};
}

// False for an entry that is not one of the three kinds; such entries are skipped with a warning.
bool Decode(const nlohmann::json& entry, CloudValue& out) {
  if (!entry.is_object()) return false;
  auto type = entry.find("type");
  auto value = entry.find("value");
  if (type == entry.end() || value == entry.end() || !type->is_string()) return false;
  const std::string& t = type->get_ref<const std::string&>();
  if (t == "int" && value->is_number_integer()) {
    const int64_t v = value->get<int64_t>();
    // Checked in 64 bits before narrowing: 3000000000 is refused here instead of wrapping to a
    // negative int.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  if (t == "bool" && value->is_boolean()) {
    out = value->get<bool>();
    return true;
  }
  // Whole numbers count too, so {"type": "float", "value": 5} decodes to 5.0f.
  if (t == "float" && value->is_number()) {
    const double v = value->get<double>();
    if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
  }
  return false;
}

}  // namespace

CloudSyncOutcome LocalCloudBackend::Synchronize(const CloudValues& changes) {
  CloudSyncOutcome outcome;
  const std::filesystem::path file = File();
  std::string text;
  std::string error;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    if (!ServiceFiles::ReadLimited(file, settings_.maxBytes, text, error)) {
      outcome.error = error + " (kept as it is)";
      return outcome;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || doc.value("version", int64_t{0}) != kVersion ||
        !doc.contains("values") || !doc["values"].is_object()) {
      outcome.error = "the cloud file " + file.string() + " cannot be read (kept as it is)";
      return outcome;
    }
    outcome.user = doc.value("user", std::string());
    for (auto it = doc["values"].begin(); it != doc["values"].end(); ++it) {
      CloudValue value;
      if (Decode(it.value(), value)) {
        outcome.cloud[it.key()] = value;
      } else {
        log.Warning("Cloud value \"" + it.key() + "\" skipped: not an int, bool or float");
      }
    }
  }
  if (outcome.user.empty()) outcome.user = settings_.user;
  // Changes win over stored values, and stored keys without a change survive: a stored 5 with a
  // change to 7 becomes 7.
  for (const auto& [key, value] : changes) outcome.cloud[key] = value;

  nlohmann::json doc;
  doc["version"] = kVersion;
  doc["user"] = outcome.user;
  doc["values"] = nlohmann::json::object();
  // The file is rebuilt from the merged set alone, so an entry skipped above is not written again.
  for (const auto& [key, value] : outcome.cloud) doc["values"][key] = Encode(value);
  try {
    // The replace handler matters: by default dump throws on a string that is not valid UTF-8.
    ServiceFiles::WriteAtomically(file, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  } catch (const std::exception& e) {
    outcome.error = e.what();
    return outcome;
  }
  outcome.ok = true;
  return outcome;
}

}  // namespace Engine
