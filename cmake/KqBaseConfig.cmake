# find_package(KqBase) for client projects: imported targets of the staged DLLs, each bringing in what its
# own headers use (KqBase::KqBase: the framework layer, the sibling libraries and the platform layers), and
# KqBase::KqAfxMain, the entry point of framework applications.
get_filename_component(_kq_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)

# The build-wide definitions that the headers are written for: Unicode text and Windows 7 or later.
set(_kq_definitions UNICODE _UNICODE WINVER=0x0601 _WIN32_WINNT=0x0601 _WIN32_IE=0x0800 NOMINMAX STRICT)
set(_kq_system_libraries user32 gdi32 comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 uuid advapi32
  winspool)

# Each entry: a library, then the imported targets it depends on.
foreach(_kq_entry "KqAfx" "KQBaseOpr18" "Tarnwick18|KqBase::KQBaseOpr18|KqBase::KqAfx" "KqExcel|KqBase::KqAfx"
    "KqButtons|KqBase::KqAfx"
    "KqGrid|KqBase::KqAfx"
    "KqBase|KqBase::KqAfx|KqBase::KQBaseOpr18|KqBase::Tarnwick18|KqBase::KqExcel|KqBase::KqButtons|KqBase::KqGrid")
  string(REPLACE "|" ";" _kq_entry "${_kq_entry}")
  list(POP_FRONT _kq_entry _kq_name)
  if(NOT TARGET KqBase::${_kq_name})
    add_library(KqBase::${_kq_name} SHARED IMPORTED)
    set_target_properties(KqBase::${_kq_name} PROPERTIES
      IMPORTED_LOCATION "${_kq_prefix}/bin/${_kq_name}.dll"
      IMPORTED_IMPLIB "${_kq_prefix}/lib/${_kq_name}.lib"
      INTERFACE_INCLUDE_DIRECTORIES "${_kq_prefix}/include"
      INTERFACE_COMPILE_DEFINITIONS "${_kq_definitions}"
      INTERFACE_LINK_LIBRARIES "${_kq_entry};${_kq_system_libraries}")
  endif()
endforeach()
# The entry point of framework applications (WIN32 executables that define a CWinApp object): WinMain,
# handing over to the framework. The C runtime asks for WinMain only after the libraries were searched,
# so the target names it up front.
if(NOT TARGET KqBase::KqAfxMain)
  add_library(KqBase::KqAfxMain STATIC IMPORTED)
  set_target_properties(KqBase::KqAfxMain PROPERTIES
    IMPORTED_LOCATION "${_kq_prefix}/lib/libKqAfxMain.a"
    INTERFACE_LINK_LIBRARIES KqBase::KqAfx
    INTERFACE_LINK_OPTIONS "-Wl,--undefined=WinMain")
endif()
# Hardware faults reach a client's catch handlers only from code built to unwind from any instruction.
set_property(TARGET KqBase::KqBase PROPERTY INTERFACE_COMPILE_OPTIONS -fnon-call-exceptions)
set(KqBase_FOUND TRUE)
