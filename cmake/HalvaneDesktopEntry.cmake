# Run at install time (install(SCRIPT)), when the prefix is known: the one of
# `cmake --install --prefix`, or CPack's /usr. Writes the desktop entry with
# the program's installed path in Exec=, so that an install into a prefix
# whose bin/ is not on PATH (~/.local, /opt/...) still starts from the menu.
# HALVANE_DESKTOP_SOURCE, HALVANE_BIN_DIR, HALVANE_BUILD_DIR, HALVANE_EXAMPLES
# and HALVANE_EXAMPLES_DIR are set before it runs.
set(exec "${CMAKE_INSTALL_PREFIX}/${HALVANE_BIN_DIR}/halvane")
# A path with a blank or a reserved character is quoted as desktop entries
# require: '"', '`', '$' and '\' escaped inside the quotes, then
# every backslash doubled for the value, and '%' doubled for the field codes.
if(exec MATCHES "[^A-Za-z0-9/._+-]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  foreach(reserved "\"" "`" "$")
    string(REPLACE "${reserved}" "\\${reserved}" exec "${exec}")
  endforeach()
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
file(READ "${HALVANE_DESKTOP_SOURCE}" entry)
string(REPLACE "\nExec=halvane " "\nExec=${exec} " entry "${entry}")
# Written in the build folder under a name of this prefix (installs into two
# prefixes may run at once), then installed unless a menu editor changed the
# installed one.
include("${CMAKE_CURRENT_LIST_DIR}/HalvaneKeepChanges.cmake")
string(SHA1 prefix_key "${HALVANE_INSTALL_ROOT}")
set(staged "${HALVANE_BUILD_DIR}/desktop/halvane-${prefix_key}.desktop")
file(WRITE "${staged}" "${entry}")
halvane_install_kept("${staged}" share/applications/halvane.desktop OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The examples the manual opens first: read only for the user, so that a
# save of an edited example goes on to Save As; one the user changed all the
# same stays. Installed into a prefix (~/.local) they belong to the user, who
# could write them: they are made read only (0444). A staged install
# (DESTDIR: a package's build) gives them Debian's 0644, which lintian
# expects: they land owned by root, read only for every user all the same.
if("$ENV{DESTDIR}" STREQUAL "")
  set(example_mode OWNER_READ GROUP_READ WORLD_READ)
else()
  set(example_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
foreach(example IN LISTS HALVANE_EXAMPLES)
  get_filename_component(name "${example}" NAME)
  halvane_install_kept("${example}" "${HALVANE_EXAMPLES_DIR}/${name}" ${example_mode})
endforeach()
