# cmake -DNM=<nm> -DMODULE=<module file> -DEXPECTED=<name;name...> -P CheckModuleExports.cmake
# Fails unless the module's dynamic symbol table defines exactly the EXPECTED symbols.
execute_process(
  COMMAND "${NM}" -D --defined-only "${MODULE}"
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE status
)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm could not read ${MODULE}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(defined "")
foreach(line IN LISTS lines)
  # "<address> <type> <name>[@version]"
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^@ ]+)")
    list(APPEND defined "${CMAKE_MATCH_1}")
  endif()
endforeach()

list(SORT defined)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT defined STREQUAL expected)
  message(FATAL_ERROR "${MODULE} exports [${defined}], expected exactly [${expected}]")
endif()
