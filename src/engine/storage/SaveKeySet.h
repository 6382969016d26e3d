#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct SaveEntry;

// Finds a key present twice among a record's entries in time linear in the entries: a table of
// key hashes, kept from record to record so that checking a whole stream allocates it once. A
// record whose keys collide far more than chance allows (a crafted file) is checked by sorting
// instead, so no input makes the check quadratic.
class SaveKeySet {
 public:
  // A key present more than once (its later entry), or nullptr.
  const std::string* FindDuplicate(const std::vector<SaveEntry>& entries);

 private:
  const std::string* FindDuplicateBySorting(const std::vector<SaveEntry>& entries);

  std::vector<uint32_t> slots_;  // entry position + 1, 0 for an empty slot
  std::vector<uint32_t> order_;  // the sorting fallback's entry positions
};

}  // namespace Engine
