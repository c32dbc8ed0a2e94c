# nlohmann/json (nlohmann-json3-dev) and CLI11 (libcli11-dev) are header-only
# Debian packages that install into /usr/include. The MinGW builds must not
# search /usr/include, which holds the host's C library, so each library's own
# header folder is copied into the build tree and that copy alone goes on the
# include path; every build, native or cross, uses the same copies.
function(tessaly_header_only_library target folder header)
  find_path(TESSALY_${target}_DIR NAMES ${folder}/${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
  if(NOT TESSALY_${target}_DIR)
    message(FATAL_ERROR "${folder}/${header} not found: run scripts/setup.sh")
  endif()
  set(copy ${CMAKE_BINARY_DIR}/header-only/${target})
  file(COPY ${TESSALY_${target}_DIR}/${folder} DESTINATION ${copy})
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${copy})
endfunction()

tessaly_header_only_library(tessaly_json nlohmann json.hpp)
tessaly_header_only_library(tessaly_cli11 CLI CLI.hpp)
