#pragma once

namespace orvanta {

// A system library that is loaded when it is first needed, and then stays. This is for the few that bring
// dozens of others with them, which every start would otherwise pay for.
class SharedLibrary {
 public:
  // Both throw std::runtime_error.
  explicit SharedLibrary(const char* name);
  void* Find(const char* symbol) const;

 private:
  void* handle_;
};

// Declares a member with the name and type of one of the library's functions.
#define ORVANTA_IMPORT(library, function) \
  decltype(&::function) function = reinterpret_cast<decltype(&::function)>(library.Find(#function))

}  // namespace orvanta
