# The gfx test files, read by this folder's CMakeLists.txt and by the browser
# build's (web/tests): the ones both builds run, and the desktop's alone (PNG
# files and gzipped fonts on disk, which the browser build has not).
set(GFX_TESTS
  blit_test.cpp
  circle_test.cpp
  colours_test.cpp
  cp437_test.cpp
  font_test.cpp
  line_test.cpp
  mouse_test.cpp
  primitives_test.cpp
  screen_test.cpp
  text_test.cpp
  user_window_test.cpp
)
set(GFX_DESKTOP_TESTS
  png_writer_test.cpp
  psf_reader_test.cpp
)
