find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(vorbis REQUIRED IMPORTED_TARGET vorbisfile)  # long clips are decoded as they play
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)  # pictures are read straight into their bitmaps
pkg_check_modules(zstd REQUIRED IMPORTED_TARGET libzstd)  # the baked atlases' texels
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)

if(GLINTBAY_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
  find_package(OpenSSL REQUIRED)  # certificates made for the loopback server's TLS tests
endif()
