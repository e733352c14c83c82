# Installing Halvane as a desktop program (cmake --install, cpack -G DEB) and
# the manual, which the build sets from docs/manual/. The layout the program
# expects (platform/Files.cpp): the program in <prefix>/bin, what it reads
# beside itself (catalogues, viewer settings, the manual) in
# <prefix>/share/halvane, the report viewer under RBN/VANTIR there, reached
# through a link to <prefix>/lib/halvane. Developer tools are not installed.
include(GNUInstallDirs)

set(HALVANE_SHARE_DIR share/halvane)
set(HALVANE_LIB_DIR lib/halvane)

# Shell open (app/ShellOpen) talks over a local socket of Qt Network. Its
# header names no Qt Network type, so the layers above need not compile with it.
if(TARGET halvane_app)
  find_package(Qt6 REQUIRED COMPONENTS Network)
  target_link_libraries(halvane_app PRIVATE Qt6::Network)
endif()

# ---- the manual ----
set(HALVANE_MANUAL_PDF ${HALVANE_RUNTIME_DIR}/Halvane.pdf)
if(TARGET halvane_qt)
  add_executable(halvane-manual ${CMAKE_SOURCE_DIR}/tools/manual/halvane-manual.cpp)
  target_link_libraries(halvane-manual PRIVATE Qt6::Gui)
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
install(TARGETS halvane_viewer RUNTIME DESTINATION ${HALVANE_LIB_DIR}/RBN/VANTIR)
install(FILES ${HALVANE_DATA_FILES} DESTINATION ${HALVANE_SHARE_DIR})
if(TARGET halvane_manual)
  install(FILES ${HALVANE_MANUAL_PDF} DESTINATION ${HALVANE_SHARE_DIR})
endif()
# The two example projects the manual opens first, where Debian keeps a
# package's examples.
install(FILES ${CMAKE_SOURCE_DIR}/examples/jetty-si.pzs ${CMAKE_SOURCE_DIR}/examples/deck-conventional.pzm
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/halvane/examples)
# The program starts the viewer from its program folder; a relative link
# keeps the executable out of share/.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
file(CREATE_LINK ../../${HALVANE_LIB_DIR}/RBN ${CMAKE_BINARY_DIR}/install-links/RBN SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install-links/RBN DESTINATION ${HALVANE_SHARE_DIR})

# ---- desktop entry, file types, icons ----
install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/halvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/halvane-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME halvane.xml)
install(FILES ${CMAKE_SOURCE_DIR}/res/icons/halvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/application-x-halvane-project.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# An install into the configured prefix refreshes the desktop's caches there.
# A staged install (DESTDIR, CPack) leaves them to the package system, whose
# triggers rebuild them.
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\" AND \"\${CMAKE_INSTALL_PREFIX}\" STREQUAL \"${CMAKE_INSTALL_PREFIX}\")
    foreach(step \"update-mime-database;\${CMAKE_INSTALL_PREFIX}/share/mime\"
                 \"update-desktop-database;-q;\${CMAKE_INSTALL_PREFIX}/share/applications\"
                 \"gtk-update-icon-cache;-q;-t;\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor\")
      list(GET step 0 tool)
      find_program(found_tool \${tool})
      if(found_tool)
        execute_process(COMMAND \${step} RESULT_VARIABLE ignored)
      endif()
      unset(found_tool CACHE)
    endforeach()
  endif()")

# ---- Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Halvane developers <halvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design calculation of temporary jetties and road-deck coverings")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# A Release build keeps its symbol tables; the package ships the programs
# without them, as Debian's own packages do.
set(CPACK_STRIP_FILES ON)
# The libraries the executables link come from dpkg-shlibdeps; what they load
# at run time (the platform plugin, the SVG icon engine, the fonts the report
# is set in) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, qt6-qpa-plugins, fonts-ipafont-mincho, fonts-ipafont-gothic, shared-mime-info")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
