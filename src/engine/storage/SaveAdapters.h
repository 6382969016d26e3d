#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class SaveRecord;

class SaveAdapterBase {
 public:
  virtual ~SaveAdapterBase() = default;
};

// Decides how one record type is stored: which named values, in which order, and how a record is
// filled back from them. Stateless; one instance serves any number of streams.
template <class T>
class SaveAdapter : public SaveAdapterBase {
 public:
  // Appends the record's values in the adapter's fixed order.
  virtual void GetObjectData(const T& record, SaveRecord& values) const = 0;
  // Fills `record` (value-initialised when handed over) from the values.
  virtual void SetObjectData(T& record, const SaveRecord& values) const = 0;
};

// An adapter made of two functions.
template <class T>
class FunctionSaveAdapter final : public SaveAdapter<T> {
 public:
  using Write = std::function<void(const T&, SaveRecord&)>;
  using Read = std::function<void(T&, const SaveRecord&)>;
  FunctionSaveAdapter(Write write, Read read) : write_(std::move(write)), read_(std::move(read)) {}
  void GetObjectData(const T& record, SaveRecord& values) const override { write_(record, values); }
  void SetObjectData(T& record, const SaveRecord& values) const override { read_(record, values); }

 private:
  Write write_;
  Read read_;
};

// The adapter per record type that a serializer consults. A type without one is stored member by
// member through its Fields.
class SaveAdapters {
 public:
  // Registers the adapter of T. A second adapter for the same type is a fault in the caller.
  template <class T>
  void Add(std::shared_ptr<const SaveAdapter<T>> adapter) {
    if (!adapter) throw std::invalid_argument("null save adapter");
    const SaveAdapterBase* raw = adapter.get();
    auto [it, inserted] = adapters_.try_emplace(std::type_index(typeid(T)), std::move(adapter));
    if (!inserted) throw std::logic_error(std::string("save adapter registered twice for ") + typeid(T).name());
    byInfo_.push_back({&typeid(T), raw});
  }
  template <class T>
  void Add(typename FunctionSaveAdapter<T>::Write write, typename FunctionSaveAdapter<T>::Read read) {
    Add<T>(std::make_shared<const FunctionSaveAdapter<T>>(std::move(write), std::move(read)));
  }

  template <class T>
  const SaveAdapter<T>* Find() const {
    if (adapters_.empty()) return nullptr;
    // Called per element of every list read or written: the type's own type_info object first,
    // by address; the map (by type name) only when that object is not the one registered.
    const std::type_info* info = &typeid(T);
    for (const Registered& r : byInfo_)
      if (r.info == info) return static_cast<const SaveAdapter<T>*>(r.adapter);
    auto it = adapters_.find(std::type_index(*info));
    return it == adapters_.end() ? nullptr : static_cast<const SaveAdapter<T>*>(it->second.get());
  }
  size_t Count() const { return adapters_.size(); }

 private:
  struct Registered {
    const std::type_info* info;
    const SaveAdapterBase* adapter;  // owned by adapters_
  };
  std::unordered_map<std::type_index, std::shared_ptr<const SaveAdapterBase>> adapters_;
  std::vector<Registered> byInfo_;
};

}  // namespace Engine
