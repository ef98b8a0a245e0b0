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
  foreach(lib IN LISTS BS_ALL_LIBRARIES)
    if(lib)
      target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    endif()
  endforeach()
endfunction()
