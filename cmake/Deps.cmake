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
