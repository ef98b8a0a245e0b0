# Build helpers shared by every folder.

# Precompiled headers (the CI builds turn them on): the standard library for every target and
# GoogleTest for the test programs are compiled once per build and reused by every target. Off
# by default, so a developer's build still compiles each file on its own includes (and the
# compiler cache keeps working).
option(BS_PCH "Compile the common standard and test headers once per build" OFF)
if(BS_PCH)
  add_library(bs_pch_std STATIC "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  target_precompile_headers(bs_pch_std PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch/std.h")
  # A header compiled with other settings than a file's is skipped quietly; say so instead.
  add_compile_options(-Winvalid-pch)
  # SDL's flags define _REENTRANT for the files that use it. glibc has threads on anyway, so
  # defining it everywhere changes nothing but lets those files share the one header too.
  add_compile_definitions(_REENTRANT)
endif()

# Gives every C++ target of the build the shared precompiled headers: GoogleTest's for the
# test programs (bs_pch_test, made in tests/), the standard library's for the rest. Called once
# at the end of the top CMakeLists.txt, so a new module or test folder has them too.
function(bs_collect_targets dir out)
  get_property(found DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    bs_collect_targets("${sub}" more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(bs_use_pch_everywhere)
  if(NOT BS_PCH)
    return()
  endif()
  bs_collect_targets("${CMAKE_SOURCE_DIR}" targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    if(t MATCHES "^bs_pch_" OR t MATCHES "^fuzz_")
      continue()
    endif()
    # The fuzz build instruments a few libraries with other flags than the shared header's;
    # clang refuses such a header rather than skip it, so those compile on their own includes.
    get_target_property(opts ${t} COMPILE_OPTIONS)
    if(opts MATCHES "-fsanitize=fuzzer")
      continue()
    endif()
    if(TARGET bs_pch_test AND (t MATCHES "^test_" OR t STREQUAL "bs_test_support"))
      target_precompile_headers(${t} REUSE_FROM bs_pch_test)
    else()
      target_precompile_headers(${t} REUSE_FROM bs_pch_std)
    endif()
  endforeach()
endfunction()

function(bs_module name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT srcs)
    set(srcs "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
endfunction()

# The sanitizer build's leak check: every program keeps the GL driver loaded once it is opened,
# so the driver's own allocations can be told apart from ours (tests/sanitizer/). Called once
# at the end of the top CMakeLists.txt, after every program is defined.
function(bs_keep_gl_driver_in_sanitizer_builds)
  if(NOT BS_SANITIZE)
    return()
  endif()
  add_library(bs_keep_gl_driver OBJECT "${CMAKE_SOURCE_DIR}/tests/sanitizer/KeepGlDriverLoaded.cpp")
  target_link_libraries(bs_keep_gl_driver PRIVATE ${CMAKE_DL_LIBS})
  bs_collect_targets("${CMAKE_SOURCE_DIR}" targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${t} PRIVATE bs_keep_gl_driver ${CMAKE_DL_LIBS})
      # The driver's loaders call dlopen through the program's dynamic symbols: exported, the
      # program's own dlopen is the one they reach.
      target_link_options(${t} PRIVATE "LINKER:--export-dynamic-symbol=dlopen")
    endif()
  endforeach()
endfunction()
