# Our part of the VST 3 SDK: the plug-in side classes that Debian's SDK copy lacks, written at
# the SDK's own include paths so that plug-in sources build unchanged against the full SDK.
set(_sorvane_sdk_dir "${CMAKE_CURRENT_LIST_DIR}")

add_library(sorvane_sdk STATIC
  ${_sorvane_sdk_dir}/public.sdk/source/main/pluginfactory.cpp
  ${_sorvane_sdk_dir}/public.sdk/source/vst/vstaudioeffect.cpp
)
target_include_directories(sorvane_sdk PUBLIC "${_sorvane_sdk_dir}")
target_link_libraries(sorvane_sdk PUBLIC sorvane_vst3sdk)
