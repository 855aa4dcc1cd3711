# sorvane_add_windows_module_files(<target> RESOURCE_SCRIPT <file.rc> EXPORTS <file.def>)
#
# Gives a Windows VST 3 module its resources and its export table: the resource script is
# compiled by the toolchain's windres (files it names, such as the manifest, lie beside it), and
# the module definition file names the module and lists exactly the functions it exports.
include_guard(GLOBAL)

function(sorvane_add_windows_module_files target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "RESOURCE_SCRIPT;EXPORTS" "")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_RESOURCE_SCRIPT OR NOT arg_EXPORTS)
    message(FATAL_ERROR "sorvane_add_windows_module_files(<target> RESOURCE_SCRIPT <file.rc> EXPORTS <file.def>)")
  endif()
  get_filename_component(script "${arg_RESOURCE_SCRIPT}" ABSOLUTE)
  get_filename_component(exports "${arg_EXPORTS}" ABSOLUTE)
  get_filename_component(script_dir "${script}" DIRECTORY)

  # windres reads the files the script names itself; a change to one of them recompiles it.
  file(GLOB script_inputs CONFIGURE_DEPENDS "${script_dir}/*")
  list(REMOVE_ITEM script_inputs "${script}" "${exports}")
  set_property(SOURCE "${script}" APPEND PROPERTY OBJECT_DEPENDS ${script_inputs})

  target_sources(${target} PRIVATE "${script}" "${exports}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${exports}")
endfunction()
