# velmora_data_folder(SUBFOLDER INSTALL_DIR FROM_PROGRAM BUILD_DIR)
# A folder of the program's data, share/velmora-timer/SUBFOLDER, in the variables
# named by the other arguments:
#   INSTALL_DIR   where installation puts it, relative to the install prefix;
#   FROM_PROGRAM  the same, seen from the installed program's folder (bin/);
#   BUILD_DIR     the build tree's copy, at the same place seen from the build
#                 tree's program (app/), so that either program finds its own;
#                 also a global property of that name, for the tests.
include(GNUInstallDirs)
function(velmora_data_folder subfolder install_dir from_program build_dir)
  file(RELATIVE_PATH _from ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/velmora-timer/${subfolder})
  cmake_path(ABSOLUTE_PATH _from BASE_DIRECTORY ${PROJECT_BINARY_DIR}/app NORMALIZE OUTPUT_VARIABLE _build)
  set(${install_dir} ${CMAKE_INSTALL_DATADIR}/velmora-timer/${subfolder} PARENT_SCOPE)
  set(${from_program} ${_from} PARENT_SCOPE)
  set(${build_dir} ${_build} PARENT_SCOPE)
  set_property(GLOBAL PROPERTY ${build_dir} ${_build})
endfunction()
