# Removes what `cmake --install` put in place, as listed in the build folder's
# install_manifest.txt (honouring DESTDIR like the install did), then the
# program's own folders once they are empty. Shared folders (bin, share/man,
# the icon theme) are left alone.
#   cmake -DMANIFEST=<build>/install_manifest.txt -DOWN_DIRS="<dir>;..." -P Uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist (run the install first).")
endif()
file(STRINGS "${MANIFEST}" _files)
foreach(_file IN LISTS _files)
  set(_path "$ENV{DESTDIR}${_file}")
  if(EXISTS "${_path}" OR IS_SYMLINK "${_path}")
    message(STATUS "Removing ${_path}")
    file(REMOVE "${_path}")
  endif()
endforeach()
foreach(_dir IN LISTS OWN_DIRS)
  set(_path "$ENV{DESTDIR}${_dir}")
  if(IS_DIRECTORY "${_path}")
    file(GLOB _left "${_path}/*")
    if(NOT _left)
      message(STATUS "Removing ${_path}")
      file(REMOVE_RECURSE "${_path}")
    endif()
  endif()
endforeach()
