# Qt window layer: platform/qt, ui/, app/ and the program.
# moc, uic and rcc run only for the targets whose files need them (named
# below and in viewer/): on every other target (the tests, the tools, the
# program's main) the generator step scanned all its files and compiled an
# empty file, a step and a compile each for nothing.
set(CMAKE_AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/res/dialogs)

# The Qt headers most of the window layer includes, precompiled once per
# target (each with its own flags, so the sanitizer build gets its own).
set(HALVANE_QT_PCH
    <QApplication> <QWidget> <QDialog> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QLabel> <QPushButton>
    <QLineEdit> <QGroupBox> <QCheckBox> <QRadioButton> <QFrame> <QScrollBar> <QAction> <QMenu>
    <QKeyEvent> <QMouseEvent> <QPainter> <QImage> <QFont> <QFontMetrics> <QPointer> <QString>
    <QStringList> <QPrinter> <string> <vector> <memory>)
function(halvane_qt_pch target)
  target_precompile_headers(${target} PRIVATE ${HALVANE_QT_PCH} ${ARGN})
endfunction()

file(GLOB_RECURSE QT_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/qt/*.cpp)
if(QT_PLATFORM_SOURCES)
  add_library(halvane_qt STATIC ${QT_PLATFORM_SOURCES})
  # The Qt stand-ins implement the platform interfaces and nothing more.
  target_link_libraries(halvane_qt PUBLIC halvane_platform Qt6::Widgets Qt6::PrintSupport)
  halvane_qt_pch(halvane_qt)
  set_target_properties(halvane_qt PROPERTIES UNITY_BUILD ON AUTOMOC ON)
endif()

# Two libraries: ui/ (controls, dialogs, pages) and app/ (frame, document,
# views, print jobs) above it. ui/ never links app/; what a dialog needs of the
# program is handed down to it.
file(GLOB_RECURSE UI_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ui/*.cpp ${CMAKE_SOURCE_DIR}/res/dialogs/*.ui)
file(GLOB_RECURSE APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
list(FILTER APP_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")
# The pictures compile into a library of their own, without the precompiled
# Qt header: loading it cost each generated resource file about 11 CPU
# seconds of a sanitizer build, compiling the file itself a quarter of one.
# The window layer pulls them in through Q_INIT_RESOURCE.
file(GLOB UI_RESOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*.qrc)
if(UI_SOURCES AND TARGET halvane_qt)
  add_library(halvane_ui_resources STATIC ${UI_RESOURCES})
  target_link_libraries(halvane_ui_resources PRIVATE Qt6::Core)
  set_target_properties(halvane_ui_resources PROPERTIES AUTORCC ON)
  add_library(halvane_ui STATIC ${UI_SOURCES})
  target_link_libraries(halvane_ui PUBLIC halvane_qt halvane_core halvane_ui_resources Qt6::Svg)
  set_target_properties(halvane_ui PROPERTIES AUTOMOC ON AUTOUIC ON)
  halvane_qt_pch(halvane_ui)
  halvane_unity(halvane_ui GROUPS 10)
  halvane_debug_drivers(halvane_ui)
  if(APP_SOURCES)
    add_library(halvane_app STATIC ${APP_SOURCES})
    target_link_libraries(halvane_app PUBLIC halvane_ui)
    set_target_properties(halvane_app PROPERTIES AUTOMOC ON)
    target_precompile_headers(halvane_app REUSE_FROM halvane_ui)
    halvane_unity(halvane_app GROUPS 2)
    # Its precompiled header is the window layer's, built at the same level.
    halvane_debug_drivers(halvane_app)
  endif()
  if(EXISTS ${CMAKE_SOURCE_DIR}/app/main.cpp AND TARGET halvane_app)
    add_executable(halvane ${CMAKE_SOURCE_DIR}/app/main.cpp)
    target_link_libraries(halvane PRIVATE halvane_app)
    add_dependencies(halvane halvane_data_files)
  endif()
endif()
add_subdirectory(${CMAKE_SOURCE_DIR}/viewer ${CMAKE_BINARY_DIR}/viewer)
