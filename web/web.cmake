# The browser build, included by the top CMakeLists.txt under emscripten
# (emcmake cmake -S . -B build-web). It builds the layers the program stands on
# with WebPlatform for the window, and then:
#   kelpra-web/       the page folder: index.html, kelpra.js (the wasm inlined,
#                     so it runs from file://), the licences
#   kelpra-script.js  the session runner for node, for the native comparison
#   the GoogleTest suites that need neither SDL nor zlib/libpng, run by node
# Debian's emscripten runs offline: no ports (SDL, zlib, libpng) are used.
set(KELPRA_WEB_LAYERS platform gfx state wave render screen commands editor core tools)
foreach(layer IN LISTS KELPRA_WEB_LAYERS)
  add_subdirectory(src/${layer})
endforeach()
add_subdirectory(web)
