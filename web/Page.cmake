# The browser build's page: index.html (our shell), index.js, index.wasm and index.data (the
# assets, preloaded at /assets) in BRAKMOOR_WEB_OUT.
set(BRAKMOOR_WEB_OUT "${CMAKE_BINARY_DIR}/web" CACHE PATH "Folder of the browser build's page")
set(BRAKMOOR_WEB_ASSETS "" CACHE PATH "Asset folder of a native build, packed into the page")
if(NOT IS_DIRECTORY "${BRAKMOOR_WEB_ASSETS}/fonts")
  message(FATAL_ERROR "BRAKMOOR_WEB_ASSETS must name a native build's asset folder (scripts/web sets it)")
endif()
set(web_dir "${CMAKE_SOURCE_DIR}/web")
set_target_properties(brakmoor PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                                          RUNTIME_OUTPUT_DIRECTORY "${BRAKMOOR_WEB_OUT}")
target_link_options(brakmoor PRIVATE
  "--shell-file=${web_dir}/shell.html"
  "--pre-js=${web_dir}/pre.js"
  "--preload-file=${BRAKMOOR_WEB_ASSETS}@/assets"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  # What SDL's audio and timers call in the page (Emscripten's own SDL port asks for the same).
  # (from a file: the build's shell would take their leading $ for its own)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-funcs.json"
  -sEXPORTED_FUNCTIONS=_main,_brakmoor_dump,_brakmoor_frames
  "-sEXPORTED_RUNTIME_METHODS=ccall,FS,addRunDependency,removeRunDependency")
set_property(TARGET brakmoor APPEND PROPERTY LINK_DEPENDS "${web_dir}/shell.html" "${web_dir}/pre.js")
# A changed asset packs the page again.
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS "${BRAKMOOR_WEB_ASSETS}/*")
set_property(TARGET brakmoor APPEND PROPERTY LINK_DEPENDS ${packed_assets})
