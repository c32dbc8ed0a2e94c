# Cross-build for 64-bit Windows with Debian's MinGW-w64 (posix thread model,
# so std::thread and friends work) and run the results under Wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESSALY_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
