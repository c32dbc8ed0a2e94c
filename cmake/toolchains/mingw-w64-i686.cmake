# Cross-build for 32-bit Windows with Debian's MinGW-w64 (posix thread model):
# the link bridge for a 32-bit Kindlewood prefix. Its programs run under
# 32-bit Wine (wine32), where that is installed.
set(CMAKE_SYSTEM_PROCESSOR i686)

set(TESSALY_MINGW_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
