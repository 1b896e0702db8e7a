# The layers of src/: each is its own static library and links only layers
# listed before it, so the build itself keeps the arrows pointing down.
# Included by the top CMakeLists.txt for both builds (desktop and browser).

# The layers, bottom up, one a line: the one list of them. Both builds add the
# folders in this order; src/README.md lists them in it too (make lint checks
# that, and reads the include order from here). A new layer is one line here,
# its folder with a CMakeLists.txt that calls kelpra_layer(), and its line in
# src/README.md.
set(KELPRA_LAYERS
    language
    files
    platform
    gfx
    capture
    state
    wave
    render
    screen
    commands
    editor
    scenes
    core
    harness
)

# kelpra_layer(<name>
#   [SOURCES <file>...]          without sources: a header-only layer
#   [LAYERS <layer>...]          the layers below it that it and its users stand on
#   [PRIVATE_LAYERS <layer>...]  layers below it that only its own files use
#   [LIBRARIES <target>...]      libraries from outside the project, its own files' alone
#   [EXACT_ARITHMETIC])          no fused multiply-add: pixels are rounded from its values
# Headers are included as "<layer>/<file>.h" from src/. A layer that names
# itself or one above it stops the configuration.
function(kelpra_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXACT_ARITHMETIC" "" "SOURCES;LAYERS;PRIVATE_LAYERS;LIBRARIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kelpra_layer(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  list(FIND KELPRA_LAYERS ${name} rank)
  if(rank EQUAL -1)
    message(FATAL_ERROR "kelpra_layer(${name}): ${name} is not in KELPRA_LAYERS")
  endif()
  foreach(below IN LISTS arg_LAYERS arg_PRIVATE_LAYERS)
    list(FIND KELPRA_LAYERS ${below} below_rank)
    if(below_rank EQUAL -1 OR NOT below_rank LESS rank)
      message(FATAL_ERROR "kelpra_layer(${name}): ${below} is not a layer below ${name} in KELPRA_LAYERS")
    endif()
  endforeach()

  if(NOT arg_SOURCES)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${arg_LAYERS})
    return()
  endif()
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(arg_LAYERS)
    target_link_libraries(${name} PUBLIC ${arg_LAYERS})
  endif()
  if(arg_PRIVATE_LAYERS OR arg_LIBRARIES)
    target_link_libraries(${name} PRIVATE ${arg_PRIVATE_LAYERS} ${arg_LIBRARIES})
  endif()
  if(arg_EXACT_ARITHMETIC)
    target_compile_options(${name} PRIVATE -ffp-contract=off)
  endif()
endfunction()
