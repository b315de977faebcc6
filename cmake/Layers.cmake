# Sets `variable` to the sources in `folder` and below it.
function(kafu_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the static library of a folder: runtime/base becomes the target runtime_base.
function(kafu_add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
  string(REPLACE "/" "_" target ${folder})
  kafu_sources(sources ${PROJECT_SOURCE_DIR}/${folder})
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${arg_USES})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
