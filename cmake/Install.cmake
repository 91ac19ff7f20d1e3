# build/stage: bin holds every DLL that a client needs, lib the import libraries, include the headers.
install(FILES ${KQ_MINGW_RUNTIME_DLLS} DESTINATION bin)
