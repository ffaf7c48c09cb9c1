# The web build (Emscripten, from scripts/build-web): the game as a browser page, and the tests
# and command-line tools as node programs that see the real file system.
if(NOT EMSCRIPTEN)
  return()
endif()

# Exceptions cross every library (JSON errors, GoogleTest), so they are on everywhere.
add_compile_options(-fexceptions)
# Kept by the linker for SDL's sound start-up (resumed on the first gesture), its callbacks and the
# node programs' environment.
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1
                 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_functions.json)

# A program run by node: the host's files (assets, temporary folders), its environment and exit code.
function(ink_web_node_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/node_env.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node_env.js)
endfunction()

# A test program: linked with fewer optimisation passes (the objects are optimised all the same),
# which saves most of each link's time.
function(ink_web_test_program target)
  ink_web_node_program(${target})
  target_link_options(${target} PRIVATE -O1)
endfunction()

# The page: inkfront.js, inkfront.wasm and inkfront.data (the assets and the fonts the page needs)
# in page/, next to which scripts/build-web puts web/index.html.
function(ink_web_page target)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
  target_link_libraries(${target} PRIVATE inkfront_core)
  ink_warnings(${target})
  set(fonts /usr/share/fonts/truetype/dejavu)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME inkfront RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -lidbfs.js -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,ccall
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page_storage.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page_storage.js)
  # The data file is rebuilt when an asset changes.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets})
endfunction()
