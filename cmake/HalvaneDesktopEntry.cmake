# Run at install time (install(SCRIPT)), when the prefix is known: the one of
# `cmake --install --prefix`, or CPack's /usr. Writes the desktop entry with
# the program's installed path in Exec=, so that an install into a prefix
# whose bin/ is not on PATH (~/.local, /opt/...) still starts from the menu.
# HALVANE_DESKTOP_SOURCE and HALVANE_BIN_DIR are set before it runs.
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
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/halvane.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
