# The browser build, included by the top CMakeLists.txt under emscripten
# (emcmake cmake -S . -B build-web). It builds the layers the program stands on
# with WebPlatform for the window, and then:
#   kelpra-web/       the page folder: index.html, kelpra.js (the wasm inlined,
#                     so it runs from file://), the licences
#   kelpra-script.js  the session runner for node, for the native comparison
#   the GoogleTest suites that need neither SDL nor zlib/libpng, run by node
# Debian's emscripten runs offline: no ports (SDL, zlib, libpng) are used.
set(KELPRA_WEB_LAYERS language files platform gfx capture state wave render screen commands editor scenes core tools)
foreach(layer IN LISTS KELPRA_WEB_LAYERS)
  add_subdirectory(src/${layer})
endforeach()
add_subdirectory(web)

# The GoogleTest suites that need neither SDL nor zlib/libpng, as node
# programs: GoogleTest from Debian's sources, built here with emcc; ctest runs
# them through node (the emulator), with the host's files (NODERAWFS) for the
# tests that write into a temporary folder.
set(KELPRA_GTEST_SOURCE /usr/src/googletest CACHE PATH "Debian's googletest sources")
if(EXISTS ${KELPRA_GTEST_SOURCE}/CMakeLists.txt)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${KELPRA_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  target_compile_options(gtest PRIVATE -Wno-error)
  target_compile_options(gtest_main PRIVATE -Wno-error)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
  include(GoogleTest)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE_EXECUTABLE})
  add_link_options(-sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1
                   -sINITIAL_MEMORY=33554432)
  add_subdirectory(web/tests)
endif()
