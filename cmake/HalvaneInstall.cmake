# Installing Halvane as a desktop program (cmake --install, cpack -G DEB) and
# the manual, which the build sets from docs/manual/. The layout the program
# expects (platform/Files.cpp): the program in <prefix>/bin, what it reads
# beside itself (catalogues, viewer settings, the manual) and the report
# viewer under RBN/VANTIR in <prefix>/lib/halvane. Nothing goes to
# share/halvane: with --prefix ~/.local that is the user's own data folder
# ($XDG_DATA_HOME/halvane), whose registered catalogues an install would
# replace. Developer tools are not installed.
include(GNUInstallDirs)

set(HALVANE_PROGRAM_DIR lib/halvane)

# The version every program, the about box, the package and the AppStream
# file give: project()'s major and minor, the minor in two digits, as the
# about box's "Version %d.%02d" shows it.
math(EXPR HALVANE_VERSION_MINOR_NUMBER "${PROJECT_VERSION_MINOR} + 0")
if(HALVANE_VERSION_MINOR_NUMBER LESS 10)
  set(HALVANE_VERSION_TEXT ${PROJECT_VERSION_MAJOR}.0${HALVANE_VERSION_MINOR_NUMBER})
else()
  set(HALVANE_VERSION_TEXT ${PROJECT_VERSION_MAJOR}.${HALVANE_VERSION_MINOR_NUMBER})
endif()
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/Version.cpp PROPERTIES COMPILE_DEFINITIONS
  "HALVANE_VERSION_MAJOR=${PROJECT_VERSION_MAJOR};HALVANE_VERSION_MINOR=${HALVANE_VERSION_MINOR_NUMBER};HALVANE_VERSION_TEXT=\"${HALVANE_VERSION_TEXT}\"")

# Shell open (app/ShellOpen) talks over a local socket of Qt Network. Its
# header names no Qt Network type, so the layers above need not compile with it.
if(TARGET halvane_app)
  find_package(Qt6 REQUIRED COMPONENTS Network)
  target_link_libraries(halvane_app PRIVATE Qt6::Network)
endif()

# The package's maintainer and the AppStream file's contact: the project's
# own address, given when the package is built (-DHALVANE_MAINTAINER=...,
# or Debian's DEBFULLNAME and DEBEMAIL).
if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  set(maintainer_default "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(maintainer_default "Halvane developers <halvane-dev@users.noreply.github.com>")
endif()
set(HALVANE_MAINTAINER "${maintainer_default}" CACHE STRING "The package's maintainer: name <address>")

# ---- the manual ----
set(HALVANE_MANUAL_PDF ${HALVANE_RUNTIME_DIR}/Halvane.pdf)
if(TARGET halvane_qt)
  add_executable(halvane-manual ${CMAKE_SOURCE_DIR}/tools/manual/halvane-manual.cpp)
  target_link_libraries(halvane-manual PRIVATE Qt6::Gui halvane_tool_options)
  halvane_debug_drivers(halvane-manual)
  file(GLOB HALVANE_MANUAL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/manual/*.md
       ${CMAKE_SOURCE_DIR}/docs/manual/*.png)
  add_custom_command(OUTPUT ${HALVANE_MANUAL_PDF}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:halvane-manual> ${HALVANE_MANUAL_PDF} ${CMAKE_SOURCE_DIR}/docs/manual
    DEPENDS halvane-manual ${HALVANE_MANUAL_SOURCES}
    COMMENT "Setting the manual Halvane.pdf"
    VERBATIM)
  add_custom_target(halvane_manual ALL DEPENDS ${HALVANE_MANUAL_PDF})
endif()

if(NOT TARGET halvane OR NOT TARGET halvane_viewer)
  return()
endif()

# ---- the program and what it reads ----
install(TARGETS halvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS halvane_viewer RUNTIME DESTINATION ${HALVANE_PROGRAM_DIR}/RBN/VANTIR)
install(FILES ${HALVANE_DATA_FILES} DESTINATION ${HALVANE_PROGRAM_DIR})
if(TARGET halvane_manual)
  install(FILES ${HALVANE_MANUAL_PDF} DESTINATION ${HALVANE_PROGRAM_DIR})
endif()

# ---- desktop entry, examples, file types, icons, AppStream, manual page ----
# The desktop entry and the two example projects the manual opens first
# (where Debian keeps a package's examples) are the files a user may change
# after an install: HalvaneDesktopEntry.cmake installs them.
install(CODE "set(HALVANE_DESKTOP_SOURCE \"${CMAKE_SOURCE_DIR}/res/desktop/halvane.desktop\")
              set(HALVANE_BIN_DIR \"${CMAKE_INSTALL_BINDIR}\")
              set(HALVANE_BUILD_DIR \"${CMAKE_BINARY_DIR}\")
              set(HALVANE_EXAMPLES \"${CMAKE_SOURCE_DIR}/examples/jetty-si.pzs;${CMAKE_SOURCE_DIR}/examples/deck-conventional.pzm\")
              set(HALVANE_EXAMPLES_DIR \"${CMAKE_INSTALL_DATADIR}/doc/halvane/examples\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/HalvaneDesktopEntry.cmake)
install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/halvane-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME halvane.xml)
# The AppStream file takes the version and the address from here.
string(REGEX REPLACE "^.*<(.*)>.*$" "\\1" HALVANE_MAINTAINER_ADDRESS "${HALVANE_MAINTAINER}")
configure_file(${CMAKE_SOURCE_DIR}/res/desktop/halvane.metainfo.xml ${CMAKE_BINARY_DIR}/desktop/halvane.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/halvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME example.halvane.Halvane.metainfo.xml)
install(FILES ${CMAKE_SOURCE_DIR}/res/icons/halvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/application-x-halvane-project.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
# Menus and file managers that take no SVG icon find these, rendered from the
# two SVG files (rsvg-convert -w N -h N, Debian librsvg2-bin).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/res/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "*.png")

# The package's changelog and copyright take the version and the maintainer
# from here.
foreach(name changelog copyright)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/${name} ${CMAKE_BINARY_DIR}/debian/${name} @ONLY)
endforeach()
# The manual page's header gives the one version too.
configure_file(${CMAKE_SOURCE_DIR}/docs/halvane.1 ${CMAKE_BINARY_DIR}/man/halvane.1 @ONLY)
# The manual page and the package's changelog, compressed as Debian keeps
# them (-n: no name or time stamp, so the same source gives the same bytes).
set(HALVANE_GZIPPED)
foreach(pair "${CMAKE_BINARY_DIR}/man/halvane.1:halvane.1.gz" "${CMAKE_BINARY_DIR}/debian/changelog:changelog.gz")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/gz/${to}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gz
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${from} ${CMAKE_BINARY_DIR}/gz/${to}
    DEPENDS ${from}
    VERBATIM)
  list(APPEND HALVANE_GZIPPED ${CMAKE_BINARY_DIR}/gz/${to})
endforeach()
add_custom_target(halvane_gzipped_docs ALL DEPENDS ${HALVANE_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/gz/halvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/gz/changelog.gz ${CMAKE_BINARY_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/halvane)

# An install straight into a prefix (no DESTDIR) refreshes the desktop's
# caches there, so that the file types and icons work at once, in ~/.local
# as in /usr/local. A staged install (DESTDIR, CPack) leaves them to the
# package system, whose triggers rebuild them.
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    foreach(step \"update-mime-database;\${CMAKE_INSTALL_PREFIX}/share/mime\"
                 \"update-desktop-database;-q;\${CMAKE_INSTALL_PREFIX}/share/applications\"
                 \"gtk-update-icon-cache;-q;-t;\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor\")
      list(GET step 0 tool)
      find_program(found_tool \${tool})
      if(found_tool)
        execute_process(COMMAND \${step} RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
      endif()
      unset(found_tool CACHE)
    endforeach()
  endif()")

# ---- Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvane)
set(CPACK_PACKAGE_VERSION ${HALVANE_VERSION_TEXT})
set(CPACK_PACKAGE_CONTACT "${HALVANE_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "Halvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design calculation of temporary jetties and road-deck coverings")
# The long description in lines of Debian's width (CPack keeps the breaks).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Halvane runs the structural design calculation of temporary jetties and"
       "road-deck coverings: steel decks on girders carried by steel piles. An"
       "engineer describes one structure, its soil and its loads; the program runs"
       "nine design checks (floor system, main girder, girder support, pile"
       "reactions, embedment, pile, bracing, ties, bolts) and writes the calculation"
       "report, shown in its own viewer, printed, or written to PDF. Values are held"
       "in conventional units (tf, kgf, cm) or in SI units (kN, N, mm).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# A Release build keeps its symbol tables; the package ships the programs
# without them, as Debian's own packages do.
set(CPACK_STRIP_FILES ON)
# The libraries the executables link (libqt6svg6 among them) come from
# dpkg-shlibdeps; what they load at run time and do not link is named here:
# the fonts the report is set in and the MIME database. The xcb and
# off-screen platforms ship in libqt6gui6 itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho, fonts-ipafont-gothic, shared-mime-info")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
