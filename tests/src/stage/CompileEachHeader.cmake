# For the client projects of the stage tests: an object library `name` that compiles each of the headers,
# named as a client includes them, on its own and warning-free with the imported target `link` alone.
function(kq_compile_each_header name link)
  set(units)
  foreach(header IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER ${header} unit)
    file(WRITE ${CMAKE_BINARY_DIR}/headers/${unit}.cpp "#include <${header}>\n")
    list(APPEND units ${CMAKE_BINARY_DIR}/headers/${unit}.cpp)
  endforeach()
  add_library(${name} OBJECT ${units})
  target_link_libraries(${name} PRIVATE ${link})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Werror)
endfunction()
