# Our part of the VST 3 SDK: the plug-in side classes that Debian's SDK copy lacks, written at
# the SDK's own include paths so that plug-in sources build unchanged against the full SDK.
set(_sorvane_sdk_dir "${CMAKE_CURRENT_LIST_DIR}")
set(_sorvane_sdk_main "${_sorvane_sdk_dir}/public.sdk/source/main")

add_library(sorvane_sdk STATIC
  ${_sorvane_sdk_main}/moduleinit.cpp
  ${_sorvane_sdk_main}/pluginfactory.cpp
  ${_sorvane_sdk_dir}/public.sdk/source/vst/vstaudioeffect.cpp
)
# sdk/ holds the SDK's own paths; sdk/ours/sorvanesdk what only this layer has.
target_include_directories(sorvane_sdk PUBLIC "${_sorvane_sdk_dir}" "${_sorvane_sdk_dir}/ours")
target_link_libraries(sorvane_sdk PUBLIC sorvane_vst3sdk)

# Our own declarations that tests use in either build, without the rest of sdk/.
add_library(sorvane_sdk_ours INTERFACE)
target_include_directories(sorvane_sdk_ours INTERFACE "${_sorvane_sdk_dir}/ours")

# The module's exported entry points. An object library, so that every module linking it
# carries them whether or not anything inside the module refers to them.
if(WIN32)
  add_library(sorvane_sdk_entry OBJECT ${_sorvane_sdk_main}/dllmain.cpp)
else()
  add_library(sorvane_sdk_entry OBJECT ${_sorvane_sdk_main}/linuxmain.cpp)
endif()
target_link_libraries(sorvane_sdk_entry PUBLIC sorvane_sdk)
