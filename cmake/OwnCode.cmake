# Warnings as errors for the project's own targets (third-party code is built without them).
function(relief_own_code target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Adds the subfolders of the current folder that hold a CMakeLists.txt, in the order given.
function(relief_add_folders)
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
