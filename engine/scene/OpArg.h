// The argument of an operation called by name.
#pragma once

#include <string>
#include <utility>

namespace bs {

// The argument of an operation bound in a scene file: none, int, float, bool or string.
struct OpArg {
  enum class Kind { None, Int, Float, Bool, String };
  Kind kind = Kind::None;
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;

  OpArg() = default;
  static OpArg Int(int v) {
    OpArg a;
    a.kind = Kind::Int;
    a.i = v;
    a.f = static_cast<float>(v);
    return a;
  }
  static OpArg Float(float v) {
    OpArg a;
    a.kind = Kind::Float;
    a.f = v;
    a.i = static_cast<int>(v);
    return a;
  }
  static OpArg Bool(bool v) {
    OpArg a;
    a.kind = Kind::Bool;
    a.b = v;
    a.i = v ? 1 : 0;
    return a;
  }
  static OpArg String(std::string v) {
    OpArg a;
    a.kind = Kind::String;
    a.s = std::move(v);
    return a;
  }
};

}  // namespace bs
