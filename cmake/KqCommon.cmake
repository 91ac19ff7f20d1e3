# Settings shared by every target of the project.

# Build-wide definitions: a Unicode build for Windows 7 and later.
add_library(kq_settings INTERFACE)
target_compile_definitions(kq_settings INTERFACE UNICODE _UNICODE WINVER=0x0601 _WIN32_WINNT=0x0601
  _WIN32_IE=0x0800 NOMINMAX STRICT)
target_compile_options(kq_settings INTERFACE -finput-charset=UTF-8 -fexec-charset=UTF-8)

# Warnings are errors in our own code.
add_library(kq_warnings INTERFACE)
target_compile_options(kq_warnings INTERFACE -Wall -Wextra -Werror)

# Our own targets: settings, warnings, and the C++ runtime as shared DLLs so that exceptions and
# standard types cross module boundaries with one runtime.
function(kq_target_defaults target)
  target_link_libraries(${target} PRIVATE kq_settings kq_warnings)
endfunction()

# A DLL of the project. EXPORT_MACRO names the definition that switches its headers to dllexport.
function(kq_add_dll target)
  cmake_parse_arguments(ARG "" "EXPORT_DEFINE" "" ${ARGN})
  add_library(${target} SHARED ${ARG_UNPARSED_ARGUMENTS})
  kq_target_defaults(${target})
  if(ARG_EXPORT_DEFINE)
    target_compile_definitions(${target} PRIVATE ${ARG_EXPORT_DEFINE})
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" IMPORT_PREFIX "" IMPORT_SUFFIX ".lib")
  target_link_options(${target} PRIVATE -Wl,--enable-auto-import)
endfunction()

# The MinGW runtime DLLs that every program of the project needs beside it.
set(KQ_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    file(GLOB path /usr/${KQ_TRIPLE}/lib/${dll} /usr/lib/gcc/${KQ_TRIPLE}/*-posix/${dll})
    list(GET path 0 path)
  endif()
  list(APPEND KQ_MINGW_RUNTIME_DLLS ${path})
  file(COPY ${path} DESTINATION ${CMAKE_BINARY_DIR}/bin)
endforeach()
