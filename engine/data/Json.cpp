/*
 * Wraps nlohmann::json behind an untyped pointer, so that callers need only Json.h. JsonDocument
 * owns the parsed tree, and root() hands out a JsonView that points into it. Indexing a view gives
 * further views into the same tree, or an empty one when there is nothing there. Getters return a
 * zero, false or empty value on a wrong type, so lookups can be chained without checks. Views hold
 * no ownership: they must not outlive the document or be kept across another Parse.
 */
#include "engine/data/Json.h"

#include <nlohmann/json.hpp>

namespace bs {

using json = nlohmann::json;
namespace {
// The pointer must not be null; callers test p_ first, directly or through an Is... check.
const json& J(const void* p) {
  return *static_cast<const json*>(p);
}
}  // namespace

bool JsonView::IsNull() const {
  return !p_ || J(p_).is_null();
}
bool JsonView::IsBool() const {
  return p_ && J(p_).is_boolean();
}
bool JsonView::IsNumber() const {
  return p_ && J(p_).is_number();
}
bool JsonView::IsInteger() const {
  // Goes by how the number was written: 3 is an integer, 3.0 is not.
  return p_ && J(p_).is_number_integer();
}
bool JsonView::IsString() const {
  return p_ && J(p_).is_string();
}
bool JsonView::IsArray() const {
  return p_ && J(p_).is_array();
}
bool JsonView::IsObject() const {
  return p_ && J(p_).is_object();
}
bool JsonView::GetBool() const {
  return IsBool() && J(p_).get<bool>();
}
long long JsonView::GetInt() const {
  if (!IsNumber()) return 0;
  // Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (J(p_).is_number_float()) return static_cast<long long>(J(p_).get<double>());
  if (J(p_).is_number_unsigned()) return static_cast<long long>(J(p_).get<unsigned long long>());
  return J(p_).get<long long>();
}
double JsonView::GetDouble() const {
  return IsNumber() ? J(p_).get<double>() : 0.0;
}
std::string JsonView::GetString() const {
  return IsString() ? J(p_).get<std::string>() : "";
}
size_t JsonView::size() const {
  if (!p_) return 0;
  const json& j = J(p_);
  // A string or number counts as size 0, not as its length or as one element.
  return (j.is_array() || j.is_object()) ? j.size() : 0;
}
JsonView JsonView::operator[](size_t i) const {
  if (!IsArray() || i >= J(p_).size()) return {};
  return JsonView(&J(p_)[i]);
}
bool JsonView::Has(const std::string& key) const {
  return IsObject() && J(p_).contains(key);
}
JsonView JsonView::operator[](const std::string& key) const {
  if (!IsObject()) return {};
  auto it = J(p_).find(key);
  if (it == J(p_).end()) return {};
  return JsonView(&*it);
}
std::vector<std::string> JsonView::Keys() const {
  std::vector<std::string> out;
  if (!IsObject()) return out;
  for (auto it = J(p_).begin(); it != J(p_).end(); ++it) out.push_back(it.key());
  return out;
}
std::string JsonView::Dump() const {
  return p_ ? J(p_).dump() : "null";
}

struct JsonDocument::Impl {
  json doc;
};
JsonDocument::JsonDocument() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

bool JsonDocument::Parse(const std::string& text, std::string* error) {
  try {
    // Keep the order of keys as written; the scene files rely on it for component order.
    impl_->doc = json::parse(text);
    return true;
  } catch (const json::exception& e) {  // also out_of_range: numbers too big for a double
    if (error) *error = e.what();
    // A failed parse leaves a null document, not the previous one, so root() then gives a view
    // whose IsNull is true.
    impl_->doc = nullptr;
    return false;
  }
}
JsonView JsonDocument::root() const {
  return JsonView(&impl_->doc);
}

}  // namespace bs
