# Bit-exact DSP: no fused multiply-adds and no fast-math anywhere in the project.
add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra)

if(SORVANE_ASAN AND SORVANE_TSAN)
  message(FATAL_ERROR "SORVANE_ASAN and SORVANE_TSAN cannot be combined")
endif()
if(SORVANE_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(SORVANE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
