# The Debian package, made by CPack from the install rules, so it holds
# every installed file, with the documents Debian asks of a package:
#   cpack -G DEB   (scripts/package does it all)
set(KESTRAVO_MAINTAINER "R&K Engineering Software <kestravo@rk-engineering.example>")
set(KESTRAVO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kestravo)

# The package's version: the project's, with the release it is built for
# when one package is made for each Debian release (scripts/package builds
# with ~deb12 and ~deb13, so that a later release's package sorts above an
# earlier one's of the same version).
set(KESTRAVO_DEBIAN_VERSION_SUFFIX "" CACHE STRING "What the Debian package's version adds to the project's, e.g. ~deb12")
set(KESTRAVO_DEBIAN_VERSION ${PROJECT_VERSION}${KESTRAVO_DEBIAN_VERSION_SUFFIX})

# changelog.gz (a native package's name for it) from CHANGELOG.md, whose
# newest section must be this version's; that entry carries the package's
# version.
set(DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/generated/changelog)
add_custom_command(
  OUTPUT ${DEBIAN_CHANGELOG}.gz
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${CMAKE_SOURCE_DIR}/CHANGELOG.md -DOUT=${DEBIAN_CHANGELOG}
          -DPACKAGE=kestravo "-DMAINTAINER=${KESTRAVO_MAINTAINER}" -DVERSION=${PROJECT_VERSION}
          -DPACKAGE_VERSION=${KESTRAVO_DEBIAN_VERSION}
          -P ${CMAKE_SOURCE_DIR}/cmake/debian_changelog.cmake
  COMMAND gzip -9nf ${DEBIAN_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/cmake/debian_changelog.cmake
  COMMENT "Writing the Debian changelog"
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${DEBIAN_CHANGELOG}.gz)
install(FILES ${DEBIAN_CHANGELOG}.gz data/copyright DESTINATION ${KESTRAVO_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestravo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${KESTRAVO_DEBIAN_VERSION})
set(CPACK_PACKAGE_VENDOR "R&K Engineering Software")
set(CPACK_PACKAGE_CONTACT ${KESTRAVO_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_staging.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design aid for inductors on iron-powder toroid cores")
set(CPACK_PACKAGE_DESCRIPTION [=[
Kestravo designs RF and power inductors wound on iron-powder toroidal
cores. Choose a toroid size (T5 to T520, or a custom core), a core
material and a magnet-wire gauge, type the inductance in nH, and one
screen shows the core constants, the AL values, the turns, the wire
length, the DC resistance, the weights and a picture of the core in its
colour code. It prints data sheets and quotation requests as PDF, and
shows a drafting drawing of the inductor.
.
The package holds the designer (kestravo), its launcher with the maker's
logo (kestravo-splash), its command-line calculator (kestravo-calc), a
desktop entry, icons and manual pages.]=])

# kestravo_VERSION_amd64.deb, VERSION the package's
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KESTRAVO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, as dpkg-shlibdeps finds them; those they
# open when first used, by the packages that hold them here
# (cmake/opened_libraries.cmake); and the font embedded in the printed PDF
# documents.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN KESTRAVO_OPENED_LIBRARY_PACKAGES ", " KESTRAVO_OPENED_DEPENDS)
if(KESTRAVO_OPENED_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, ${KESTRAVO_OPENED_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
