# The library targets, one per folder ("room") of src, shared by the desktop
# build (the top-level CMakeLists.txt) and the WebAssembly build
# (web/CMakeLists.txt). KESTRAVO_ROOT is the repository; EMSCRIPTEN tells the
# two builds apart. docs/architecture.md draws the same graph.
#
# A room's headers are seen only by the room itself and by the rooms that
# link it: each room gets an include folder of its own in the build tree,
# holding links to its own headers under their usual names
# ("platform/os/job_delivery.h"), and no room has src itself on its include
# path. An include of a room that is not linked, an upward one say, fails
# to compile ("No such file or directory").

set(KESTRAVO_ROOM_VIEWS ${CMAKE_BINARY_DIR}/rooms)

# kestravo_room(TARGET FOLDER [DESKTOP ...] [WEB ...] [LINKS ...] [HEADERS_ALSO ...] [EXTRA ...])
#   FOLDER       the room's folder below src: its .cpp files are built, its
#                .h files seen (the programs' mains are in src/programs)
#   DESKTOP/WEB  files of FOLDER built in that build only
#   LINKS        the rooms (and libraries) it may use
#   HEADERS_ALSO headers of src outside FOLDER that belong to the room
function(kestravo_room target folder)
  cmake_parse_arguments(ROOM "" "" "DESKTOP;WEB;LINKS;HEADERS_ALSO;EXTRA" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${KESTRAVO_ROOT}/src/${folder} ${KESTRAVO_ROOT}/src/${folder}/*.cpp)
  foreach(only ${ROOM_DESKTOP} ${ROOM_WEB})
    list(REMOVE_ITEM sources ${only})
  endforeach()
  if(EMSCRIPTEN)
    list(APPEND sources ${ROOM_WEB})
  else()
    list(APPEND sources ${ROOM_DESKTOP})
  endif()
  list(TRANSFORM sources PREPEND ${KESTRAVO_ROOT}/src/${folder}/)
  add_library(${target} STATIC ${sources} ${ROOM_EXTRA})

  set(view ${KESTRAVO_ROOM_VIEWS}/${target})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${KESTRAVO_ROOT}/src ${KESTRAVO_ROOT}/src/${folder}/*.h)
  list(APPEND headers ${ROOM_HEADERS_ALSO})
  file(REMOVE_RECURSE ${view})
  foreach(header ${headers})
    get_filename_component(dir ${view}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${KESTRAVO_ROOT}/src/${header} ${view}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
  if(ROOM_LINKS)
    target_link_libraries(${target} PUBLIC ${ROOM_LINKS})
  endif()
endfunction()

# ---- The platform layer, from the bottom up ----
kestravo_room(kestravo_raster platform/raster
  EXTRA ${KESTRAVO_FONT_CPP})
kestravo_room(kestravo_input platform/input
  LINKS kestravo_raster)
kestravo_room(kestravo_os platform/os
  DESKTOP child_process.cpp shared_library.cpp
  WEB child_process_browser.cpp)
kestravo_room(kestravo_layout platform/layout
  DESKTOP paper_size.cpp paper_library.cpp
  WEB browser_paper.cpp
  LINKS kestravo_raster kestravo_os ${KESTRAVO_PAPER_LINK} ${KESTRAVO_JSON_LINK})
kestravo_room(kestravo_render platform/render
  DESKTOP pdf_renderer_cairo.cpp cairo_library.cpp
  WEB pdf_renderer_wasm.cpp
  LINKS kestravo_layout ${KESTRAVO_CAIRO_LINK})
kestravo_room(kestravo_image platform/image
  DESKTOP png_image.cpp png_library.cpp
  WEB png_image_wasm.cpp
  LINKS kestravo_raster kestravo_os ${KESTRAVO_PNG_LINK})
kestravo_room(kestravo_backend platform/backend
  LINKS kestravo_raster kestravo_input kestravo_os)
if(EMSCRIPTEN)
  kestravo_room(kestravo_device platform/backend/browser
    LINKS kestravo_backend kestravo_layout)
else()
  kestravo_room(kestravo_device platform/backend/sdl
    LINKS kestravo_backend ${KESTRAVO_WINDOW_LINK}
    EXTRA ${KESTRAVO_WINDOW_ICON_CPP})
endif()
kestravo_room(kestravo_runtime platform/runtime
  DESKTOP document_delivery_cairo.cpp command.cpp
  WEB document_delivery_wasm.cpp browser_programs.cpp
  LINKS kestravo_backend kestravo_render kestravo_image kestravo_layout kestravo_os kestravo_input kestravo_raster)

# ---- The model, the helpers the screens share, the screens, the programs ----
# The iron-powder materials' published figures, a constexpr table made at
# build time from data/materials (cmake/iron_powder_table.cmake): each build
# makes its own, from the same file.
set(KESTRAVO_IRON_POWDER_CSV ${KESTRAVO_ROOT}/data/materials/iron_powder_losses.csv)
set(KESTRAVO_IRON_POWDER_CPP ${CMAKE_BINARY_DIR}/generated/iron_powder_table.cpp)
add_custom_command(
  OUTPUT ${KESTRAVO_IRON_POWDER_CPP}
  COMMAND ${CMAKE_COMMAND} -DCSV=${KESTRAVO_IRON_POWDER_CSV} -DOUT=${KESTRAVO_IRON_POWDER_CPP}
          -P ${KESTRAVO_ROOT}/cmake/iron_powder_table.cmake
  DEPENDS ${KESTRAVO_IRON_POWDER_CSV} ${KESTRAVO_ROOT}/cmake/iron_powder_table.cmake
  COMMENT "Generating the iron-powder materials table")
# The Fair-Rite ferrite materials, their complex permeability and the FT
# toroids, likewise (cmake/ferrite_tables.cmake).
set(KESTRAVO_FERRITE_CSVS
  ${KESTRAVO_ROOT}/data/materials/ferrite_materials.csv
  ${KESTRAVO_ROOT}/data/materials/ferrite_complex_permeability.csv
  ${KESTRAVO_ROOT}/data/materials/ferrite_toroids.csv)
set(KESTRAVO_FERRITE_CPP ${CMAKE_BINARY_DIR}/generated/ferrite_tables.cpp)
add_custom_command(
  OUTPUT ${KESTRAVO_FERRITE_CPP}
  COMMAND ${CMAKE_COMMAND} -DMATERIALS=${KESTRAVO_ROOT}/data/materials/ferrite_materials.csv
          -DPERMEABILITY=${KESTRAVO_ROOT}/data/materials/ferrite_complex_permeability.csv
          -DTOROIDS=${KESTRAVO_ROOT}/data/materials/ferrite_toroids.csv -DOUT=${KESTRAVO_FERRITE_CPP}
          -P ${KESTRAVO_ROOT}/cmake/ferrite_tables.cmake
  DEPENDS ${KESTRAVO_FERRITE_CSVS} ${KESTRAVO_ROOT}/cmake/ferrite_tables.cmake
  COMMENT "Generating the ferrite tables")
kestravo_room(kestravo_model model
  EXTRA ${KESTRAVO_IRON_POWDER_CPP} ${KESTRAVO_FERRITE_CPP})
kestravo_room(kestravo_shared shared
  EXTRA ${KESTRAVO_ROOT}/src/settings.cpp
  HEADERS_ALSO settings.h
  LINKS kestravo_model kestravo_runtime)
kestravo_room(kestravo_drawings drawings
  LINKS kestravo_shared)
kestravo_room(kestravo_info info
  LINKS kestravo_shared)
kestravo_room(kestravo_forms forms
  LINKS kestravo_shared)
kestravo_room(kestravo_designer ui
  LINKS kestravo_drawings kestravo_info kestravo_forms)
kestravo_room(kestravo_splash_lib splash
  LINKS kestravo_shared)

# The command-line designer makes the designer's own sheet and drawing from
# a design's result, beside the designer and not through it. The web build
# has it too, as the module the page's workbench calls with the same
# arguments and gets the same output.
kestravo_room(kestravo_calc_lib calc
  LINKS kestravo_drawings kestravo_forms)
