# The VST 3 editor bridge: the plug-in view over a VSTGUI frame (VSTGUIEditor), the editor built
# from a UI description with its parameter binding, zoom and context menu (VST3Editor), and the
# module start-up that runs VSTGUI and points it at the bundle's Resources folder.
set(_sorvane_vst3_bridge_dir "${CMAKE_CURRENT_LIST_DIR}")

# The start-up is a static object that nothing refers to: an object library whose objects go
# straight into every binary that links the bridge, so the linker cannot leave it out.
add_library(sorvane_vstgui_vst3_init OBJECT
  ${_sorvane_vst3_bridge_dir}/ours/sorvanesdk/vst/vstguimoduleinit.cpp
)
target_link_libraries(sorvane_vstgui_vst3_init PUBLIC sorvane_vstgui sorvane_sdk)

add_library(sorvane_vstgui_vst3 STATIC
  ${_sorvane_vst3_bridge_dir}/public.sdk/source/vst/vstguieditor.cpp
  ${_sorvane_vst3_bridge_dir}/ours/sorvanesdk/vstgui/plugin-bindings/hostcontextmenu.cpp
  ${_sorvane_vst3_bridge_dir}/ours/sorvanesdk/vstgui/plugin-bindings/parameterchangelistener.cpp
  ${_sorvane_vst3_bridge_dir}/vstgui/plugin-bindings/vst3editor.cpp
)
target_link_libraries(sorvane_vstgui_vst3 PUBLIC sorvane_vstgui sorvane_sdk)
target_sources(sorvane_vstgui_vst3 INTERFACE $<TARGET_OBJECTS:sorvane_vstgui_vst3_init>)
