find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# The mixer's back ends ask for feature macros that SDL does not need and the precompiled header was built without.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
# Text: typefaces, shaping, and the line breaks of every script.
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET fontconfig freetype2 harfbuzz icu-uc)
pkg_check_modules(PugiXml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Gathers libraries that ship no package description under one target.
function(find_libraries target)
  add_library(${target} INTERFACE)
  foreach(name ${ARGN})
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(${target} INTERFACE ${${name}_LIBRARY})
  endforeach()
endfunction()

find_libraries(detour DetourCrowd Detour)
find_libraries(sqlite SQLiteCpp sqlite3)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
pkg_check_modules(Postgres REQUIRED IMPORTED_TARGET libpqxx libpq)
# The server's HTTP and TLS; only headers.
find_package(Boost 1.74 REQUIRED)
