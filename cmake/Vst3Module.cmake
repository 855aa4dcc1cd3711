# sorvane_add_vst3_module(<target>
#   OUTPUT_NAME <Name>              module and bundle name (default: <target>)
#   SOURCES <files...>
#   LINK_LIBRARIES <libraries...>
#   RESOURCES_DIR <dir>             copied into Contents/Resources (default: <project>/resource)
#   OUTPUT_DIRECTORY <dir>)         where the bundle goes (default: <build>/VST3)
#
# Builds a VST 3 module in the bundle layout <dir>/<Name>.vst3/Contents/<arch>/<Name>.<ext>
# (x86_64-linux/<Name>.so, x86_64-win/<Name>.vst3) with the module entry points linked in and
# every other symbol kept inside the module.
include_guard(GLOBAL)

set(_sorvane_vst3_linux_exports "${CMAKE_CURRENT_LIST_DIR}/Vst3ModuleLinux.map")

# sorvane_place_in_bundle(<target> <directory> <Name>): writes the MODULE library <target> where a
# host looks for it, <directory>/<Name>.vst3/Contents/<arch>/<Name>.<ext>. Also for the tests'
# modules that must not carry the entry points.
function(sorvane_place_in_bundle target directory name)
  if(WIN32)
    set(arch_dir "x86_64-win")
    set(suffix ".vst3")
  else()
    set(arch_dir "${CMAKE_SYSTEM_PROCESSOR}-linux")
    set(suffix ".so")
  endif()
  # The empty generator expression keeps multi-config generators from adding a folder per
  # configuration, which would break the bundle layout.
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    SUFFIX "${suffix}"
    OUTPUT_NAME "${name}"
    LIBRARY_OUTPUT_DIRECTORY "${directory}/${name}.vst3/Contents/${arch_dir}$<0:>"
  )
endfunction()

function(sorvane_add_vst3_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME;RESOURCES_DIR;OUTPUT_DIRECTORY" "SOURCES;LINK_LIBRARIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "sorvane_add_vst3_module: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_OUTPUT_NAME)
    set(arg_OUTPUT_NAME "${target}")
  endif()
  if(NOT arg_RESOURCES_DIR)
    set(arg_RESOURCES_DIR "${PROJECT_SOURCE_DIR}/resource")
  endif()
  if(NOT arg_OUTPUT_DIRECTORY)
    set(arg_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/VST3")
  endif()

  add_library(${target} MODULE ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE sorvane_sdk_entry ${arg_LINK_LIBRARIES})
  sorvane_place_in_bundle(${target} "${arg_OUTPUT_DIRECTORY}" "${arg_OUTPUT_NAME}")
  if(NOT WIN32)
    target_link_options(${target} PRIVATE
      "LINKER:--version-script=${_sorvane_vst3_linux_exports}"
      "LINKER:--no-undefined"
    )
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${_sorvane_vst3_linux_exports}")
  endif()

  _sorvane_add_vst3_resources(${target} "${arg_RESOURCES_DIR}"
    "${arg_OUTPUT_DIRECTORY}/${arg_OUTPUT_NAME}.vst3/Contents/Resources")
endfunction()

# Copies the resources folder into the bundle whenever one of its files changes or a file is added
# to it. A bundle without its resources is broken, so a missing or empty folder stops the configure.
function(_sorvane_add_vst3_resources target resources_dir destination)
  file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS "${resources_dir}/*")
  if(NOT resource_files)
    message(FATAL_ERROR "${target}: the resources folder '${resources_dir}' is missing or empty")
  endif()
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${destination}"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${resources_dir}" "${destination}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${resource_files}
    COMMENT "Copying the resources of ${target} into its bundle"
    VERBATIM)
  add_custom_target(${target}_resources DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_resources)
endfunction()
