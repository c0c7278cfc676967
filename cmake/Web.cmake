# Settings of the browser build, made with Emscripten by scripts/web.sh.
set(OB_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(OB_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(OB_WEB_ASSETS "" CACHE PATH "The assets folder of a native build (sounds and music)")
if(NOT IS_DIRECTORY "${OB_WEB_ASSETS}/sounds")
  message(FATAL_ERROR "OB_WEB_ASSETS must name a native build's assets folder (scripts/web.sh sets it)")
endif()

# Emscripten's C++ library has coroutines only under std::experimental; one header lifts them
# into std, where the compiler and the engine's routines expect them.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web/include)
