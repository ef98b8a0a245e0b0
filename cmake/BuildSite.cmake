# Component types register themselves from static initialisers in their own .cpp files, so every
# library of the engine and the game is linked whole into each program.
set(BS_ALL_LIBRARIES "" CACHE INTERNAL "")

function(bs_module name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT srcs)
    set(srcs "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  set(BS_ALL_LIBRARIES "${BS_ALL_LIBRARIES};${name}" CACHE INTERNAL "")
endfunction()

function(bs_link_all target)
  # Linked normally for their dependencies, and once more whole, ahead of everything else, so
  # that no registration is dropped.
  target_link_libraries(${target} PRIVATE bs_engine bs_game)
  set(files "")
  foreach(lib IN LISTS BS_ALL_LIBRARIES)
    if(lib)
      list(APPEND files "$<TARGET_FILE:${lib}>")
      add_dependencies(${target} ${lib})
    endif()
  endforeach()
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
endfunction()
