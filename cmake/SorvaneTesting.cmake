# What the test folders share in their CMake files.

# Paths of the build machine as the test programs see them. The Windows build's tests run under
# wine, which shows the machine's root folder as drive Z:.

# sorvane_test_path(<variable> <path>): <path> as a test program sees it.
function(sorvane_test_path variable path)
  if(WIN32)
    set(${variable} "Z:${path}" PARENT_SCOPE)
  else()
    set(${variable} "${path}" PARENT_SCOPE)
  endif()
endfunction()

# sorvane_test_uses_bundle(<target>): hands the test program the built plug-in's bundle as
# SORVANE_BUNDLE and builds the bundle before it.
function(sorvane_test_uses_bundle target)
  sorvane_test_path(bundle "${CMAKE_BINARY_DIR}/VST3/Sorvane.vst3")
  target_compile_definitions(${target} PRIVATE SORVANE_BUNDLE="${bundle}")
  add_dependencies(${target} Sorvane)
endfunction()

# sorvane_add_exports_test(<test name> <module target>): the module file's dynamic symbols, read as
# the system's tools read them, are the three entry points of a VST 3 module and nothing else.
function(sorvane_add_exports_test name target)
  add_test(NAME ${name}
    COMMAND "${CMAKE_COMMAND}"
      -DNM=${CMAKE_NM}
      -DMODULE=$<TARGET_FILE:${target}>
      "-DEXPECTED=GetPluginFactory;ModuleEntry;ModuleExit"
      -P "${PROJECT_SOURCE_DIR}/cmake/CheckModuleExports.cmake"
  )
endfunction()

# sorvane_add_fuzzer(<name> SOURCES <file>... MAX_LEN <bytes> [DICTIONARY <file>]
#                    [INCLUDE_DIRECTORIES <folder>...] [LINK_LIBRARIES <library>...]):
# the libFuzzer program sorvane_<name>_fuzzer and its bounded run, the test sorvane_<name>_fuzz
# (label fuzz), on the corpus <name>_corpus in the build folder. Only with SORVANE_FUZZ, and only
# with clang, whose libFuzzer it needs.
function(sorvane_add_fuzzer name)
  cmake_parse_arguments(arg "" "MAX_LEN;DICTIONARY" "SOURCES;INCLUDE_DIRECTORIES;LINK_LIBRARIES" ${ARGN})
  if(NOT SORVANE_FUZZ)
    return()
  endif()
  set(fuzzer sorvane_${name}_fuzzer)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "SORVANE_FUZZ needs clang; ${fuzzer} is not built")
    return()
  endif()
  add_executable(${fuzzer} ${arg_SOURCES})
  target_include_directories(${fuzzer} PRIVATE ${arg_INCLUDE_DIRECTORIES})
  target_compile_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
  target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${fuzzer} PRIVATE ${arg_LINK_LIBRARIES})
  set(corpus "${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus")
  file(MAKE_DIRECTORY "${corpus}")
  set(options -max_total_time=60 -max_len=${arg_MAX_LEN})
  if(arg_DICTIONARY)
    list(APPEND options -dict=${arg_DICTIONARY})
  endif()
  add_test(NAME sorvane_${name}_fuzz COMMAND ${fuzzer} ${options} "${corpus}")
  set_tests_properties(sorvane_${name}_fuzz PROPERTIES LABELS fuzz TIMEOUT 180)
endfunction()
