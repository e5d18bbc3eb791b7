# The Debian libraries the layers stand on (scripts/install-deps.sh installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(JNI REQUIRED)
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# Pictures: PNG through libpng, JPEG through libjpeg-turbo; stb only writes test pictures.
find_package(JPEG REQUIRED)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)
# Drawing: OpenGL ES 2 through EGL (Mesa's software rasteriser off-screen), FreeType glyphs,
# PNG screenshots.
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
# Sound: WAV and MP3 (through libmpg123) decoded by libsndfile.
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)

if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  # The packaged HTTP server library is built with TLS and compression: its flags come with it.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  find_package(OpenSSL REQUIRED)
  include(GoogleTest)
endif()
