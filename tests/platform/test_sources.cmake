# The platform test files, read by this folder's CMakeLists.txt and by the
# browser build's (web/tests): the ones both builds run, and the desktop's
# alone (SDL, the window and its renderer).
set(PLATFORM_TESTS
  changed_rows_test.cpp
  cp437_keys_test.cpp
  cp437_test.cpp
  dirty_parts_test.cpp
  headless_platform_test.cpp
  picture_fit_test.cpp
  sharp_scaler_test.cpp
  web_input_map_test.cpp
  window_size_test.cpp
)
set(PLATFORM_DESKTOP_TESTS
  display_error_test.cpp
  renderer_choice_test.cpp
  sdl_input_map_test.cpp
  sdl_platform_test.cpp
  window_icon_test.cpp
)
