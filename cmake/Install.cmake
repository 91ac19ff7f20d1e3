# build/stage: bin holds every DLL that a client needs, lib the import libraries, include the headers.
install(FILES ${KQ_MINGW_RUNTIME_DLLS} DESTINATION bin)
# find_package(KqBase) for clients of the staged libraries.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/KqBaseConfig.cmake DESTINATION lib/cmake/KqBase)
