# Third-party packages, all from Debian.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_package(box2d REQUIRED)
# Dear ImGui 1.86 (static, with imgui_stdlib); its pkg-config file requires stb.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# The test fixtures (platform/testkit) use GoogleTest; benchmarks share them.
if(NUV_BUILD_TESTS OR NUV_BUILD_BENCH)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(NUV_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Optional back ends: the OpenGL renderer (offscreen through EGL) and the SDL2
# window with sound. Each is on by default when its packages are found; a build
# without them still has every headless library and test.
pkg_check_modules(EPOXY IMPORTED_TARGET epoxy)
pkg_check_modules(EGL IMPORTED_TARGET egl)
pkg_check_modules(STB IMPORTED_TARGET stb)
if(EPOXY_FOUND AND EGL_FOUND AND STB_FOUND)
  set(_nuv_gl_found ON)
else()
  set(_nuv_gl_found OFF)
endif()
option(GAME_WITH_GL "Build the OpenGL renderer (libepoxy, EGL, stb)" ${_nuv_gl_found})
if(GAME_WITH_GL AND NOT _nuv_gl_found)
  message(FATAL_ERROR "GAME_WITH_GL needs the pkg-config modules epoxy, egl and stb")
endif()

find_package(SDL2 QUIET)
pkg_check_modules(SDL2_MIXER IMPORTED_TARGET SDL2_mixer)
if(SDL2_FOUND AND SDL2_MIXER_FOUND)
  set(_nuv_sdl_found ON)
else()
  set(_nuv_sdl_found OFF)
endif()
option(GAME_WITH_SDL "Build the SDL2 window and sound output (SDL2, SDL2_mixer)" ${_nuv_sdl_found})
if(GAME_WITH_SDL AND NOT _nuv_sdl_found)
  message(FATAL_ERROR "GAME_WITH_SDL needs SDL2 and the pkg-config module SDL2_mixer")
endif()
