#pragma once

#include <string>

namespace Engine {

class ContentStore;

// Base of every authored record (a file under content/). The content store owns each one for the
// life of its world; other records and components refer to it by plain pointer.
// A derived class lists its authored fields once with `template <class V> void Fields(V& v)`.
class DataAsset {
 public:
  virtual ~DataAsset() = default;
  DataAsset() = default;
  DataAsset(const DataAsset&) = default;
  DataAsset& operator=(const DataAsset&) = default;

  // The asset's name: its file name without extension, unique within its kind.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The registered class name the file asked for ("VehicleData").
  const std::string& KindName() const { return kind_; }
  // The file it was read from, relative to the content folder ("" when made in code).
  const std::string& SourcePath() const { return source_; }

  template <class V>
  void Fields(V&) {}

 private:
  friend class ContentStore;
  std::string name_;
  std::string kind_;
  std::string source_;
};

}  // namespace Engine
