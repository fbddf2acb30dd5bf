# A library's pkg-config file, NAME.pc from NAME.pc.in beside the calling
# list file, for a build without CMake: pkg-config --cflags --libs NAME, with
# the consumer's own -std=c++20 or newer. The file is written when it is
# installed, so that its paths are the install's own, whole and plain,
# whatever prefix the install is given (cmake --install --prefix, cpack).
include_guard(GLOBAL)
include(GNUInstallDirs)

function(install_pkgconfig name component)
  install(CODE "
    set(PROJECT_VERSION \"${PROJECT_VERSION}\")
    set(libdir \"${CMAKE_INSTALL_LIBDIR}\")
    set(includedir \"${CMAKE_INSTALL_INCLUDEDIR}\")
    cmake_path(ABSOLUTE_PATH libdir BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
    cmake_path(ABSOLUTE_PATH includedir BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
    configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/${name}.pc.in\" \"${CMAKE_CURRENT_BINARY_DIR}/${name}.pc\" @ONLY)
  " COMPONENT ${component})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
          COMPONENT ${component})
endfunction()
