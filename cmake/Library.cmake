# The calculations installed for other programs: the static libraries below the screens, the
# public header <figurometer/geometry.h>, a CMake package (find_package(Figurometer) gives
# Figurometer::geometry) and a pkg-config file (figurometer-geometry).
include(CMakePackageConfigHelpers)

# The libraries in the order a linker needs them, the API's first, each installed under its
# folder's name: libfigurometer-FOLDER.a, the target Figurometer::FOLDER.
set(figurometer_library_parts fm_catalogue:catalogue fm_calculations:calculations fm_units:units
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

# Figurometer::geometry, what a program links: the API and every library below it.
add_library(fm_geometry_api INTERFACE)
target_link_libraries(fm_geometry_api INTERFACE fm_catalogue)
set_target_properties(fm_geometry_api PROPERTIES EXPORT_NAME geometry)
list(APPEND installed_targets fm_geometry_api)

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

# The .pc file names its prefix as the install has it (/usr in the Debian package), so it is
# written when installing: the rest is filled in here, the prefix by the install.
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
set(PC_PREFIX "@PC_PREFIX@")
set(pc_template ${PROJECT_BINARY_DIR}/figurometer-geometry.pc.in)
set(pc_file ${PROJECT_BINARY_DIR}/pkgconfig/figurometer-geometry.pc)
configure_file(${PROJECT_SOURCE_DIR}/cmake/figurometer-geometry.pc.in ${pc_template} @ONLY)
install(CODE "set(PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
configure_file([[${pc_template}]] [[${pc_file}]] @ONLY)")
install(FILES ${pc_file} DESTINATION ${pc_dir})
