# Third-party code built for the target from the pinned sources that ./dev unpacks into its cache.

set(KQ_LUA_DIR "" CACHE PATH "Unpacked Lua 5.1.5 source package")
set(KQ_MINIZIP_DIR "" CACHE PATH "Unpacked minizip source package")
if(NOT EXISTS "${KQ_LUA_DIR}/src/lua.h" OR NOT EXISTS "${KQ_MINIZIP_DIR}/zip.c")
  message(FATAL_ERROR "third-party sources missing: configure through ./dev")
endif()

# Lua 5.1.5, compiled as C++ so that its errors unwind C++ frames as exceptions.
file(GLOB KQ_LUA_SOURCES ${KQ_LUA_DIR}/src/*.c)
list(FILTER KQ_LUA_SOURCES EXCLUDE REGEX "/(lua|luac|print)\\.c$")
set_source_files_properties(${KQ_LUA_SOURCES} PROPERTIES LANGUAGE CXX)
add_library(kq_lua_core STATIC ${KQ_LUA_SOURCES})
target_include_directories(kq_lua_core SYSTEM PUBLIC ${KQ_LUA_DIR}/src)
target_compile_options(kq_lua_core PRIVATE -w -fpermissive)
set_target_properties(kq_lua_core PROPERTIES POSITION_INDEPENDENT_CODE ON)

# zlib from the MinGW-w64 package, linked statically.
add_library(kq_zlib STATIC IMPORTED GLOBAL)
set_target_properties(kq_zlib PROPERTIES IMPORTED_LOCATION /usr/${KQ_TRIPLE}/lib/libz.a
  INTERFACE_INCLUDE_DIRECTORIES /usr/${KQ_TRIPLE}/include)

# minizip: the zip writer and reader with the Win32 file layer.
add_library(kq_minizip STATIC ${KQ_MINIZIP_DIR}/zip.c ${KQ_MINIZIP_DIR}/unzip.c ${KQ_MINIZIP_DIR}/ioapi.c
  ${KQ_MINIZIP_DIR}/iowin32.c)
target_include_directories(kq_minizip SYSTEM PUBLIC ${KQ_MINIZIP_DIR})
target_compile_options(kq_minizip PRIVATE -w)
target_compile_definitions(kq_minizip PRIVATE NOCRYPT NOUNCRYPT)
target_link_libraries(kq_minizip PUBLIC kq_zlib)

# GoogleTest from the sources that Debian's package installs.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/_googletest EXCLUDE_FROM_ALL)
