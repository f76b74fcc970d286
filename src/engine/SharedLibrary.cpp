/*
 * Loads a system library by name and looks up its symbols, turning the loader's null results into
 * exceptions that carry dlerror's text.
 */
#include "engine/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace orvanta {

SharedLibrary::SharedLibrary(const char* name) : handle_(dlopen(name, RTLD_LAZY)) {
  if (!handle_) throw std::runtime_error(dlerror());
}

void* SharedLibrary::Find(const char* symbol) const {
  void* address = dlsym(handle_, symbol);
  if (!address) throw std::runtime_error(dlerror());
  return address;
}

}  // namespace orvanta
