// A shared library of the system opened when the program first needs it
// (dlopen), not when it starts: the printing libraries (cairo with
// FreeType and fontconfig, libpaper, libpng) cost a session that never
// prints or saves a screen nothing, neither time at the start nor memory.
// An opened library stays loaded for the program's life, as its caches
// (cairo's fonts) may outlive any one use.
#pragma once

#include <string>

namespace kestravo::platform {

class SharedLibrary {
public:
    // Opens the library by its file name ("libcairo.so.2"), as the dynamic
    // linker finds it; failure() says why when it cannot.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // "" while everything asked for was found.
    const std::string& failure() const { return failure_; }
    // The function of that name as a pointer of type F (decltype(&name) of
    // the library's header); nullptr, and failure() set, when it is missing.
    template <typename F>
    F function(const char* name) {
        return reinterpret_cast<F>(symbol(name));
    }

private:
    void* symbol(const char* name);

    std::string soname_;
    void* handle_ = nullptr;
    std::string failure_;
};

}  // namespace kestravo::platform
