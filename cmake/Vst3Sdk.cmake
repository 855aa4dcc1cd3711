# The VST 3 SDK's interfaces, base library and plug-in base classes are compiled from the copy
# that Debian's juce-modules-source-data package installs; nothing of it lives in this repository.
set(_sorvane_default_sdk "/usr/share/juce/modules/juce_audio_processors/format_types/VST3_SDK")
set(VST3_SDK_ROOT "${_sorvane_default_sdk}" CACHE PATH "Folder of the VST 3 SDK copy (pluginterfaces, base, public.sdk)")

if(NOT EXISTS "${VST3_SDK_ROOT}/pluginterfaces/base/funknown.h")
  message(FATAL_ERROR
    "The VST 3 SDK was not found in '${VST3_SDK_ROOT}'.\n"
    "Install Debian's package juce-modules-source-data (apt-get install juce-modules-source-data) "
    "or point VST3_SDK_ROOT at a folder that holds pluginterfaces, base and public.sdk, or at a "
    "full upstream VST 3 SDK tree with its vstgui4 folder.")
endif()

# The SDK's own statement of its version, which the module's class records carry; read here for
# the checks that look at the module from outside.
file(STRINGS "${VST3_SDK_ROOT}/pluginterfaces/vst/vsttypes.h" _sdk_version_line
     REGEX "^#define[ \t]+kVstVersionString[ \t]+\"")
string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" SORVANE_VST_SDK_VERSION "${_sdk_version_line}")

# sorvane_add_vst3sdk_libraries([SOURCES <file>...] [HOSTING_SOURCES <file>...])
# The SDK's interfaces, base library and plug-in base classes (sorvane_vst3sdk) and its host-side
# helper classes (sorvane_vst3sdk_hosting: host application, messages, attribute lists, for our
# command-line host and the tests that play the host), compiled from VST3_SDK_ROOT. Each SDK tree
# adds the files its version of these libraries needs beyond the ones every tree has.
function(sorvane_add_vst3sdk_libraries)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;HOSTING_SOURCES")
  set(_sdk "${VST3_SDK_ROOT}")
  add_library(sorvane_vst3sdk STATIC
    ${_sdk}/pluginterfaces/base/conststringtable.cpp
    ${_sdk}/pluginterfaces/base/coreiids.cpp
    ${_sdk}/pluginterfaces/base/funknown.cpp
    ${_sdk}/pluginterfaces/base/ustring.cpp
    ${_sdk}/base/source/baseiids.cpp
    ${_sdk}/base/source/fbuffer.cpp
    ${_sdk}/base/source/fdebug.cpp
    ${_sdk}/base/source/fobject.cpp
    ${_sdk}/base/source/fstreamer.cpp
    ${_sdk}/base/source/fstring.cpp
    ${_sdk}/base/source/updatehandler.cpp
    ${_sdk}/base/thread/source/flock.cpp
    ${_sdk}/public.sdk/source/common/memorystream.cpp
    ${_sdk}/public.sdk/source/common/pluginview.cpp
    ${_sdk}/public.sdk/source/vst/vstbus.cpp
    ${_sdk}/public.sdk/source/vst/vstcomponent.cpp
    ${_sdk}/public.sdk/source/vst/vstcomponentbase.cpp
    ${_sdk}/public.sdk/source/vst/vsteditcontroller.cpp
    ${_sdk}/public.sdk/source/vst/vstinitiids.cpp
    ${_sdk}/public.sdk/source/vst/vstparameters.cpp
    ${arg_SOURCES}
  )
  # The SDK's own sources are not ours to warn about.
  target_compile_options(sorvane_vst3sdk PRIVATE -w)
  target_include_directories(sorvane_vst3sdk SYSTEM PUBLIC "${_sdk}")
  target_compile_definitions(sorvane_vst3sdk PUBLIC $<IF:$<CONFIG:Debug>,DEVELOPMENT=1,RELEASE=1>)
  find_package(Threads REQUIRED)
  target_link_libraries(sorvane_vst3sdk PUBLIC Threads::Threads ${CMAKE_DL_LIBS})

  add_library(sorvane_vst3sdk_hosting STATIC
    ${_sdk}/public.sdk/source/vst/hosting/hostclasses.cpp
    ${_sdk}/public.sdk/source/vst/hosting/pluginterfacesupport.cpp
    ${arg_HOSTING_SOURCES}
  )
  target_compile_options(sorvane_vst3sdk_hosting PRIVATE -w)
  target_link_libraries(sorvane_vst3sdk_hosting PUBLIC sorvane_vst3sdk)
endfunction()

# A full upstream SDK tree (with VSTGUI and the SDK's plug-in sources) replaces sdk/ as well.
if(EXISTS "${VST3_SDK_ROOT}/vstgui4/vstgui/CMakeLists.txt"
   AND EXISTS "${VST3_SDK_ROOT}/public.sdk/source/main/pluginfactory.cpp")
  set(SORVANE_UPSTREAM_SDK ON)
  include(Vst3SdkUpstream)
  return()
endif()
set(SORVANE_UPSTREAM_SDK OFF)

sorvane_add_vst3sdk_libraries(
  # The view IDs Debian's copy leaves out.
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/sdk/public.sdk/source/common/commoniids.cpp
)
