#include "platform/os/shared_library.h"

#include <dlfcn.h>

namespace kestravo::platform {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
    // Its own symbols only: nothing of it stands in for the program's.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        failure_ = "cannot load " + soname_ + (why ? std::string(": ") + why : std::string());
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    dlerror();
    void* found = dlsym(handle_, name);
    if (!found && failure_.empty()) failure_ = soname_ + " has no " + name;
    return found;
}

}  // namespace kestravo::platform
