# The build against a full upstream VST 3 SDK tree (VST3_SDK_ROOT with its vstgui4 folder): the
# SDK's interfaces, base, plug-in base classes, module entry and VSTGUIEditor, and VSTGUI's own
# libraries take the place of Debian's copy and of sdk/. The targets keep the names the default
# build gives them, so the plug-in's own build files are the same for both.
set(_sdk "${VST3_SDK_ROOT}")
set(_vstgui_source_dir "${_sdk}/vstgui4")
message(STATUS "Building against the upstream VST 3 SDK in ${_sdk}")

# The interfaces, the base library, the SDK's plug-in base classes and the host-side helpers, with
# the files this version of them needs.
sorvane_add_vst3sdk_libraries(
  SOURCES
    ${_sdk}/base/source/fdynlib.cpp
    ${_sdk}/base/source/timer.cpp
    ${_sdk}/base/thread/source/fcondition.cpp
    ${_sdk}/public.sdk/source/common/commoniids.cpp
    ${_sdk}/public.sdk/source/common/commonstringconvert.cpp
  HOSTING_SOURCES
    ${_sdk}/public.sdk/source/vst/utility/stringconvert.cpp
)

# AudioEffect, the plug-in factory and the module's init and exit functions.
if(WIN32)
  set(_sdk_module_main "${_sdk}/public.sdk/source/main/dllmain.cpp")
else()
  set(_sdk_module_main "${_sdk}/public.sdk/source/main/linuxmain.cpp")
endif()
# The module main is in the library as well: VSTGUIEditor refers to the module handle it
# defines, and programs that link the editor without being a module (the tests) take it from here.
add_library(sorvane_sdk STATIC
  ${_sdk}/public.sdk/source/main/moduleinit.cpp
  ${_sdk}/public.sdk/source/main/pluginfactory.cpp
  ${_sdk}/public.sdk/source/vst/vstaudioeffect.cpp
  ${_sdk_module_main}
)
target_compile_options(sorvane_sdk PRIVATE -w)
target_link_libraries(sorvane_sdk PUBLIC sorvane_vst3sdk)

# The module's exported entry points, linked into the module whether or not anything refers to them.
add_library(sorvane_sdk_entry OBJECT ${_sdk_module_main})
target_compile_options(sorvane_sdk_entry PRIVATE -w)
target_link_libraries(sorvane_sdk_entry PUBLIC sorvane_sdk)

# The test helpers that open a module read the entry points' declarations from our own layer.
add_library(sorvane_sdk_ours INTERFACE)
target_include_directories(sorvane_sdk_ours INTERFACE "${PROJECT_SOURCE_DIR}/sdk/ours")

# VSTGUI, built by its own CMake files without its standalone library, tools and tests.
set(VSTGUI_DISABLE_UNITTESTS ON)
set(VSTGUI_STANDALONE OFF)
set(VSTGUI_STANDALONE_EXAMPLES OFF)
set(VSTGUI_TOOLS OFF)
add_subdirectory("${_vstgui_source_dir}/vstgui" "${CMAKE_BINARY_DIR}/upstream-vstgui" EXCLUDE_FROM_ALL)
foreach(_vstgui_target vstgui vstgui_uidescription)
  # VSTGUI's sources are not ours to warn about.
  target_compile_options(${_vstgui_target} PRIVATE -w)
endforeach()

if(MINGW)
  include(Vst3SdkUpstreamMinGW)
endif()

# What users of VSTGUI's headers must see as the library was compiled.
add_library(sorvane_vstgui INTERFACE)
target_include_directories(sorvane_vstgui INTERFACE "${_vstgui_source_dir}")
target_link_libraries(sorvane_vstgui INTERFACE vstgui_uidescription vstgui)
if(VSTGUI_ENABLE_DEPRECATED_METHODS)
  target_compile_definitions(sorvane_vstgui INTERFACE VSTGUI_ENABLE_DEPRECATED_METHODS=1)
else()
  target_compile_definitions(sorvane_vstgui INTERFACE VSTGUI_ENABLE_DEPRECATED_METHODS=0)
endif()
target_compile_definitions(sorvane_vstgui INTERFACE $<$<CONFIG:Debug>:VSTGUI_LIVE_EDITING>)

# The VST 3 editor bridge, as the SDK's vstgui_support builds it.
add_library(sorvane_vstgui_vst3 STATIC
  ${_vstgui_source_dir}/vstgui/plugin-bindings/vst3editor.cpp
  ${_sdk}/public.sdk/source/vst/vstguieditor.cpp
)
target_compile_options(sorvane_vstgui_vst3 PRIVATE -w)
target_link_libraries(sorvane_vstgui_vst3 PUBLIC sorvane_vstgui sorvane_sdk)
if(WIN32)
  # As the SDK builds it for a Windows bundle: the editor finds its description and bitmaps in
  # the bundle's Resources folder.
  target_sources(sorvane_vstgui_vst3 PRIVATE ${_sdk}/public.sdk/source/vst/vstgui_win32_bundle_support.cpp)
  target_compile_definitions(sorvane_vstgui_vst3 PRIVATE SMTG_MODULE_IS_BUNDLE=1)
endif()
