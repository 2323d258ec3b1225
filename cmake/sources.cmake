# Test source lists shared by the desktop build (tests/CMakeLists.txt) and
# the WebAssembly build (web/CMakeLists.txt). KESTRAVO_ROOT is the repository.
# The programs' own sources are the rooms of cmake/rooms.cmake.

# Unit and screen tests: every .cpp under tests/unit; those of desktop- or
# web-only files only where those are built, and those of the operating
# system's devices (mounts, FIFOs, file-size limits, /dev/full) and of the command-line
# designer (src/calc: its tests write and read files and PDFs through the
# desktop's tools; the web build's module is checked against the desktop's
# kestravo-calc by tests/web/calc_module_test.cjs) only on the desktop.
file(GLOB_RECURSE KESTRAVO_UNIT_TESTS_ALL CONFIGURE_DEPENDS ${KESTRAVO_ROOT}/tests/unit/*.cpp)
set(KESTRAVO_TEST_DESKTOP_ONLY_REGEX "/(sdl_[^/]*|x11_[^/]*|job_delivery|descriptor_write|child_process|shared_library|calc/[^/]*)_test\\.cpp$")
set(KESTRAVO_TEST_WEB_ONLY_REGEX "/browser_[^/]*_test\\.cpp$")
set(KESTRAVO_UNIT_TESTS_DESKTOP ${KESTRAVO_UNIT_TESTS_ALL})
list(FILTER KESTRAVO_UNIT_TESTS_DESKTOP EXCLUDE REGEX "${KESTRAVO_TEST_WEB_ONLY_REGEX}")
set(KESTRAVO_UNIT_TESTS_WEB ${KESTRAVO_UNIT_TESTS_ALL})
list(FILTER KESTRAVO_UNIT_TESTS_WEB EXCLUDE REGEX "${KESTRAVO_TEST_DESKTOP_ONLY_REGEX}")
