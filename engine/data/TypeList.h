// A module's registration list: one `BS_TYPE(Class);` line for each type that its class files
// register with BS_REGISTER_COMPONENT, BS_REGISTER_RECORD or BS_REGISTER_ENUM.
//
//   namespace bs {
//   void RegisterUiTypes() {
//     BS_TYPE(Button);
//     BS_TYPE(Canvas);
//   }
//   }  // namespace bs
//
// Those macros define `void bsRegister_<Class>()` in the namespace where they stand, and nothing
// runs before main. BS_TYPE(Class) declares that function in the namespace around the list
// function and calls it, so a list function sits in the same namespace as its classes; a name
// missing from its class file is a link error that names it. Registering twice changes nothing.
#pragma once

#define BS_REG_CONCAT2(a, b) a##b
#define BS_REG_CONCAT(a, b) BS_REG_CONCAT2(a, b)

#define BS_TYPE(Class)                      \
  void BS_REG_CONCAT(bsRegister_, Class)(); \
  BS_REG_CONCAT(bsRegister_, Class)()
