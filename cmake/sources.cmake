# Source lists shared by the desktop build (the top-level CMakeLists.txt) and
# the WebAssembly build (web/CMakeLists.txt). KESTRAVO_ROOT is the repository.
#
# Platform files that use a desktop library (SDL, X11, libpng, cairo,
# libpaper) or start a program are desktop-only: they are named for the
# library (sdl_*, x11_*, *_cairo) or listed here. Their counterparts in the
# browser are web-only (browser_*, *_wasm). Everything else in src/platform
# is common to both, and must build with emscripten.
set(KESTRAVO_DESKTOP_ONLY_REGEX "/(sdl_[^/]*|x11_[^/]*|[^/]*_cairo|paper_size|png_image|command)\\.cpp$")
set(KESTRAVO_WEB_ONLY_REGEX "/(browser_[^/]*|[^/]*_wasm)\\.cpp$")

file(GLOB KESTRAVO_PLATFORM_ALL CONFIGURE_DEPENDS ${KESTRAVO_ROOT}/src/platform/*.cpp)
set(KESTRAVO_PLATFORM_COMMON ${KESTRAVO_PLATFORM_ALL})
list(FILTER KESTRAVO_PLATFORM_COMMON EXCLUDE REGEX "${KESTRAVO_DESKTOP_ONLY_REGEX}")
list(FILTER KESTRAVO_PLATFORM_COMMON EXCLUDE REGEX "${KESTRAVO_WEB_ONLY_REGEX}")
set(KESTRAVO_PLATFORM_DESKTOP ${KESTRAVO_PLATFORM_ALL})
list(FILTER KESTRAVO_PLATFORM_DESKTOP INCLUDE REGEX "${KESTRAVO_DESKTOP_ONLY_REGEX}")
set(KESTRAVO_PLATFORM_WEB ${KESTRAVO_PLATFORM_ALL})
list(FILTER KESTRAVO_PLATFORM_WEB INCLUDE REGEX "${KESTRAVO_WEB_ONLY_REGEX}")

# The model, the helpers every screen shares, the designer's screens and the
# splash launcher (see docs/decisions.md for who may include whom).
file(GLOB KESTRAVO_MODEL_SOURCES CONFIGURE_DEPENDS ${KESTRAVO_ROOT}/src/model/*.cpp)
file(GLOB KESTRAVO_SHARED_SOURCES CONFIGURE_DEPENDS ${KESTRAVO_ROOT}/src/shared/*.cpp ${KESTRAVO_ROOT}/src/settings.cpp)
file(GLOB KESTRAVO_DESIGNER_SOURCES CONFIGURE_DEPENDS
  ${KESTRAVO_ROOT}/src/ui/*.cpp ${KESTRAVO_ROOT}/src/graphics/*.cpp ${KESTRAVO_ROOT}/src/info/*.cpp
  ${KESTRAVO_ROOT}/src/print/*.cpp)
list(FILTER KESTRAVO_DESIGNER_SOURCES EXCLUDE REGEX ".*_main\\.cpp$")
file(GLOB KESTRAVO_SPLASH_SOURCES CONFIGURE_DEPENDS ${KESTRAVO_ROOT}/src/splash/*.cpp)
list(FILTER KESTRAVO_SPLASH_SOURCES EXCLUDE REGEX ".*_main\\.cpp$")

# Unit and screen tests: every .cpp under tests/unit; those of desktop- or
# web-only files only where those are built, and those of the operating
# system's devices (mounts, FIFOs, file-size limits) and of the command-line
# designer (src/calc, not built for the web) only on the desktop.
file(GLOB_RECURSE KESTRAVO_UNIT_TESTS_ALL CONFIGURE_DEPENDS ${KESTRAVO_ROOT}/tests/unit/*.cpp)
set(KESTRAVO_TEST_DESKTOP_ONLY_REGEX "/(sdl_[^/]*|x11_[^/]*|job_delivery|calc/[^/]*)_test\\.cpp$")
set(KESTRAVO_TEST_WEB_ONLY_REGEX "/browser_[^/]*_test\\.cpp$")
set(KESTRAVO_UNIT_TESTS_DESKTOP ${KESTRAVO_UNIT_TESTS_ALL})
list(FILTER KESTRAVO_UNIT_TESTS_DESKTOP EXCLUDE REGEX "${KESTRAVO_TEST_WEB_ONLY_REGEX}")
set(KESTRAVO_UNIT_TESTS_WEB ${KESTRAVO_UNIT_TESTS_ALL})
list(FILTER KESTRAVO_UNIT_TESTS_WEB EXCLUDE REGEX "${KESTRAVO_TEST_DESKTOP_ONLY_REGEX}")
