// A read-only view of a parsed JSON document, so that field readers can be written without
// knowing the JSON library.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bs {

class JsonView {
 public:
  JsonView() = default;
  bool valid() const { return p_ != nullptr; }
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;
  bool GetBool() const;
  long long GetInt() const;
  double GetDouble() const;
  std::string GetString() const;
  size_t size() const;
  JsonView operator[](size_t i) const;
  bool Has(const std::string& key) const;
  JsonView operator[](const std::string& key) const;  // invalid view when absent
  std::vector<std::string> Keys() const;
  std::string Dump() const;

  explicit JsonView(const void* p) : p_(p) {}
  const void* raw() const { return p_; }

 private:
  const void* p_ = nullptr;
};

// Owns a parsed document.
class JsonDocument {
 public:
  JsonDocument();
  ~JsonDocument();
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  // False with a message (line and column) when the text is not JSON.
  bool Parse(const std::string& text, std::string* error);
  JsonView root() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bs
