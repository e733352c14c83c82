# Run at install time. Installs files a user may change after an install (the
# desktop entry a menu editor overrides, the examples) without ever putting
# the shipped file over a changed one: the install records a hash of each
# file it puts in place (lib/halvane/installed-files.sha256), and the next
# install replaces a file only when it is still what the last install put
# there (or is missing). A changed file is kept, said, and left out of the
# install manifest, so that an uninstall by the manifest keeps it too.

set(HALVANE_INSTALL_ROOT "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(HALVANE_INSTALL_RECORD "${HALVANE_INSTALL_ROOT}/lib/halvane/installed-files.sha256")

# halvane_install_kept(SOURCE RELATIVE_DESTINATION MODE...): MODE is a list of
# file(INSTALL) permissions.
macro(halvane_install_kept source relative)
  set(kept_target "${HALVANE_INSTALL_ROOT}/${relative}")
  file(SHA256 "${source}" kept_new)
  set(kept_recorded "")
  if(EXISTS "${HALVANE_INSTALL_RECORD}")
    file(STRINGS "${HALVANE_INSTALL_RECORD}" kept_lines)
    foreach(kept_line IN LISTS kept_lines)
      if(kept_line MATCHES "^([0-9a-f]+) (.*)$" AND CMAKE_MATCH_2 STREQUAL "${relative}")
        set(kept_recorded "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endif()
  set(kept_replace TRUE)
  if(EXISTS "${kept_target}" OR IS_SYMLINK "${kept_target}")
    if(IS_SYMLINK "${kept_target}" OR IS_DIRECTORY "${kept_target}")
      set(kept_replace FALSE)
    else()
      file(SHA256 "${kept_target}" kept_old)
      if(NOT kept_old STREQUAL kept_new AND NOT kept_old STREQUAL kept_recorded)
        set(kept_replace FALSE)
      endif()
    endif()
  endif()
  if(kept_replace)
    # Removed first: the shipped file may be read only.
    file(REMOVE "${kept_target}")
    # file(INSTALL) puts DESTDIR before its destination itself: the folder
    # is named under the prefix alone, or a staged install (CPack's) would
    # land under DESTDIR twice.
    get_filename_component(kept_folder "${CMAKE_INSTALL_PREFIX}/${relative}" DIRECTORY)
    get_filename_component(kept_name "${relative}" NAME)
    file(INSTALL "${source}" DESTINATION "${kept_folder}" RENAME "${kept_name}" FILE_PERMISSIONS ${ARGN})
    set(kept_record_hash "${kept_new}")
  else()
    message(STATUS "Keeping the changed ${kept_target}: the shipped file is not put over it")
    list(REMOVE_ITEM CMAKE_INSTALL_MANIFEST_FILES "${kept_target}")
    set(kept_record_hash "${kept_recorded}")
  endif()
  # The record keeps what this install put in place, and the last install's
  # hash of a file kept, so that a file changed back is replaced again.
  set(kept_record "")
  if(EXISTS "${HALVANE_INSTALL_RECORD}")
    file(STRINGS "${HALVANE_INSTALL_RECORD}" kept_lines)
    foreach(kept_line IN LISTS kept_lines)
      if(kept_line MATCHES "^([0-9a-f]+) (.*)$" AND NOT CMAKE_MATCH_2 STREQUAL "${relative}")
        string(APPEND kept_record "${kept_line}\n")
      endif()
    endforeach()
  endif()
  if(NOT kept_record_hash STREQUAL "")
    string(APPEND kept_record "${kept_record_hash} ${relative}\n")
  endif()
  file(WRITE "${HALVANE_INSTALL_RECORD}" "${kept_record}")
  # list(FIND): an install script runs without the project's policies.
  list(FIND CMAKE_INSTALL_MANIFEST_FILES "${HALVANE_INSTALL_RECORD}" kept_at)
  if(kept_at EQUAL -1)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${HALVANE_INSTALL_RECORD}")
  endif()
endmacro()
