#pragma once
// A reference from data to an asset file under the content folder (a sprite,
// a clip, a material ...). The asset is loaded on first use through the
// AssetLoader<T> that the asset's own module provides, and cached by path.
#include <map>
#include <memory>
#include <string>

namespace plat {

template <class T>
struct AssetLoader;  // static std::shared_ptr<const T> load(const std::string& path);

template <class T>
class Asset {
 public:
  Asset() = default;
  explicit Asset(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }
  bool empty() const { return path_.empty(); }
  const T* get() const {
    if (path_.empty()) return nullptr;
    if (!cached_) {
      auto& cache = cacheByPath();
      auto it = cache.find(path_);
      if (it == cache.end()) it = cache.emplace(path_, AssetLoader<T>::load(path_)).first;
      cached_ = it->second;
    }
    return cached_.get();
  }
  bool operator==(const Asset& o) const { return path_ == o.path_; }

 private:
  static std::map<std::string, std::shared_ptr<const T>>& cacheByPath() {
    static std::map<std::string, std::shared_ptr<const T>> cache;
    return cache;
  }
  std::string path_;
  mutable std::shared_ptr<const T> cached_;
};

}  // namespace plat
