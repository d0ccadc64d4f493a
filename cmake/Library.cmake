# The calculations installed for other programs: the static libraries below the screens, the
# public header <figurometer/geometry.h>, a CMake package (find_package(Figurometer) gives
# Figurometer::geometry) and a pkg-config file (figurometer-geometry).
include(CMakePackageConfigHelpers)

# The libraries in the order a linker needs them, the API's first; each as
# TARGET:EXPORT_NAME. The installed archives are named libfigurometer-EXPORT_NAME.a.
set(figurometer_library_parts fm_catalogue:geometry fm_geometry:calculations fm_units:units
    fm_format:format fm_text:text fm_worksheet:worksheet)

set(installed_targets "")
set(pc_libs "")
foreach(part IN LISTS figurometer_library_parts)
  string(REPLACE ":" ";" pair "${part}")
  list(GET pair 0 target)
  list(GET pair 1 export_name)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name}
                                             OUTPUT_NAME figurometer-${export_name})
  list(APPEND installed_targets ${target})
  string(APPEND pc_libs " -lfigurometer-${export_name}")
endforeach()
string(STRIP "${pc_libs}" PC_LIBS)

install(TARGETS ${installed_targets} EXPORT FigurometerTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/catalogue/include/figurometer/geometry.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/figurometer)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Figurometer)
install(EXPORT FigurometerTargets NAMESPACE Figurometer:: DESTINATION ${package_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/FigurometerConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/FigurometerConfig.cmake
                              INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/FigurometerConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/FigurometerConfig.cmake
              ${PROJECT_BINARY_DIR}/FigurometerConfigVersion.cmake
        DESTINATION ${package_dir})

# The .pc file finds its prefix from where it lies, so it holds for any --prefix.
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH PC_PREFIX_FROM_PCFILEDIR /prefix/${pc_dir} /prefix)
string(REGEX REPLACE "/$" "" PC_PREFIX_FROM_PCFILEDIR "${PC_PREFIX_FROM_PCFILEDIR}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/figurometer-geometry.pc.in
               ${PROJECT_BINARY_DIR}/figurometer-geometry.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/figurometer-geometry.pc DESTINATION ${pc_dir})
