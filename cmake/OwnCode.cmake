# Warnings as errors for the project's own targets (third-party code is built without them).
# GCC 12's optimiser reports bounds and overlap "errors" inside inlined standard-library code
# that are not there (std::string and std::vector copies); in optimised builds those stay
# warnings, every other warning still fails the build.
function(relief_own_code target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:-Wno-error=array-bounds -Wno-error=restrict -Wno-error=stringop-overflow -Wno-error=stringop-overread>)
  endif()
endfunction()

# Adds the subfolders of the current folder that hold a CMakeLists.txt, in the order given.
function(relief_add_folders)
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
