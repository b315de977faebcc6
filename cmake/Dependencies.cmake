# The libraries that the product uses. All three are headers only.

if(NOT CMAKE_CROSSCOMPILING)
  find_package(Boost 1.81 REQUIRED)
  find_package(CLI11 REQUIRED)
  find_package(nlohmann_json REQUIRED)
  return()
endif()

# The cross compiler must not see the rest of the system's headers, so it gets a folder of links to just these.
function(kafu_link_headers target header)
  cmake_path(GET header PARENT_PATH folder)
  find_path(${folder}_PARENT ${header} PATHS /usr/include /usr/local/include REQUIRED)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
  file(CREATE_LINK ${${folder}_PARENT}/${folder} ${PROJECT_BINARY_DIR}/include/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} INTERFACE ${PROJECT_BINARY_DIR}/include)
endfunction()

kafu_link_headers(Boost::headers boost/version.hpp)
kafu_link_headers(CLI11::CLI11 CLI/CLI.hpp)
kafu_link_headers(nlohmann_json::nlohmann_json nlohmann/json.hpp)

# The compiler's runtime goes beside the programs, so that bin/ runs as it is.
foreach(dll libstdc++-6.dll libwinpthread-1.dll libgcc_s_dw2-1.dll libgcc_s_seh-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE ${path})
    file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  endif()
endforeach()
