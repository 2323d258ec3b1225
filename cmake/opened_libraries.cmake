# The libraries the desktop programs open when first used rather than link
# (src/platform/os/shared_library.h): cairo and FreeType for PDF documents,
# libpaper for the system's paper, libpng for screen dumps. For each, the
# file name the dynamic linker knows it by (its soname, libcairo.so.2) goes
# to the code that opens it, and the Debian package that holds it to the
# package's Depends, which dpkg-shlibdeps cannot see for libraries that are
# not linked. Included by the top-level CMakeLists.txt, desktop build only.
#
# kestravo_opened_library(VARIABLE NAME...): VARIABLE_SONAME and
# VARIABLE_PACKAGE for the first library NAME that find_library finds.
function(kestravo_opened_library variable)
  find_library(${variable}_FILE NAMES ${ARGN} REQUIRED)
  get_filename_component(real "${${variable}_FILE}" REALPATH)
  get_filename_component(file "${real}" NAME)
  if(NOT file MATCHES "^(lib.+\\.so\\.[0-9]+)")
    message(FATAL_ERROR "cannot tell the soname of ${real}")
  endif()
  set(${variable}_SONAME ${CMAKE_MATCH_1} PARENT_SCOPE)
  # The file of the soname, as the package ships it (/usr/lib or /lib).
  get_filename_component(dir "${real}" DIRECTORY)
  set(package "")
  find_program(KESTRAVO_DPKG_QUERY dpkg-query)
  if(KESTRAVO_DPKG_QUERY)
    string(REGEX REPLACE "^/usr/lib/" "/lib/" other_dir "${dir}")
    if(other_dir STREQUAL dir)
      string(REGEX REPLACE "^/lib/" "/usr/lib/" other_dir "${dir}")
    endif()
    foreach(candidate "${dir}/${file}" "${other_dir}/${file}")
      execute_process(COMMAND ${KESTRAVO_DPKG_QUERY} -S "${candidate}"
                      OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(status EQUAL 0 AND owner MATCHES "^([^:,]+)")
        set(package ${CMAKE_MATCH_1})
        break()
      endif()
    endforeach()
  endif()
  set(${variable}_PACKAGE "${package}" PARENT_SCOPE)
endfunction()

kestravo_opened_library(KESTRAVO_CAIRO cairo)
kestravo_opened_library(KESTRAVO_FREETYPE freetype)
kestravo_opened_library(KESTRAVO_PAPER paper)
kestravo_opened_library(KESTRAVO_PNG png16 png)

set(KESTRAVO_OPENED_LIBRARY_PACKAGES "")
foreach(library CAIRO FREETYPE PAPER PNG)
  if(KESTRAVO_${library}_PACKAGE)
    list(APPEND KESTRAVO_OPENED_LIBRARY_PACKAGES ${KESTRAVO_${library}_PACKAGE})
  endif()
endforeach()
