// Assets loaded by content path are read once and shared: a second Load of the same path hands
// back the same object. Private to engine/render.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/data/SceneFile.h"
#include "engine/log/Log.h"

namespace bs::render_detail {

template <class T>
struct ContentCache {
  std::mutex mu;
  std::map<std::string, std::shared_ptr<T>> byPath;
};

// `kind` names the asset in the log ("Texture", "Material"). `read` gets the resolved file path
// and returns the asset, or nullptr after logging why; only a successful read is kept. The lock
// is not held while reading, so a slow file never blocks other lookups.
template <class T, class Read>
std::shared_ptr<T> LoadCached(ContentCache<T>& cache, const std::string& contentPath,
                              const char* kind, Read&& read) {
  {
    std::lock_guard lock(cache.mu);
    auto it = cache.byPath.find(contentPath);
    if (it != cache.byPath.end()) return it->second;
  }
  std::string full = ContentPath(contentPath);
  if (full.empty()) {
    Log::Error(std::string(kind) + " path \"" + contentPath + "\" is outside the content folder");
    return nullptr;
  }
  std::shared_ptr<T> item = read(full);
  if (!item) return nullptr;
  std::lock_guard lock(cache.mu);
  cache.byPath[contentPath] = item;
  return item;
}

}  // namespace bs::render_detail
