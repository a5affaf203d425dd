# The browser build's page: index.html (our shell), index.js, index.wasm, index.data (the assets
# but the music, preloaded at /assets) and music/ (each track fetched when first played) in
# BRAKMOOR_WEB_OUT.
set(BRAKMOOR_WEB_OUT "${CMAKE_BINARY_DIR}/web" CACHE PATH "Folder of the browser build's page")
set(BRAKMOOR_WEB_ASSETS "" CACHE PATH "Asset folder of a native build, packed into the page")
if(NOT IS_DIRECTORY "${BRAKMOOR_WEB_ASSETS}/fonts")
  message(FATAL_ERROR "BRAKMOOR_WEB_ASSETS must name a native build's asset folder (scripts/web sets it)")
endif()
set(web_dir "${CMAKE_SOURCE_DIR}/web")
file(GLOB web_music CONFIGURE_DEPENDS "${BRAKMOOR_WEB_ASSETS}/sound/musica_*.ogg")
set(music_table "${CMAKE_BINARY_DIR}/music-table.js")
add_custom_command(
  OUTPUT "${music_table}"
  COMMAND ${CMAKE_COMMAND} -DASSETS=${BRAKMOOR_WEB_ASSETS} -DOUT=${BRAKMOOR_WEB_OUT} -DTABLE=${music_table}
          -P "${web_dir}/MusicTable.cmake"
  DEPENDS ${web_music} "${web_dir}/MusicTable.cmake"
  COMMENT "Music of the page"
  VERBATIM)
add_custom_target(web_music DEPENDS "${music_table}")
add_dependencies(brakmoor web_music)
set_target_properties(brakmoor PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                                          RUNTIME_OUTPUT_DIRECTORY "${BRAKMOOR_WEB_OUT}")
target_link_options(brakmoor PRIVATE
  "--shell-file=${web_dir}/shell.html"
  "--pre-js=${music_table}"
  "--pre-js=${web_dir}/pre.js"
  "--preload-file=${BRAKMOOR_WEB_ASSETS}@/assets"
  # the music comes later, track by track (pre.js)
  "--exclude-file=*/sound/musica_*"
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
set_property(TARGET brakmoor APPEND PROPERTY LINK_DEPENDS "${web_dir}/shell.html" "${web_dir}/pre.js" "${music_table}")
# A changed asset packs the page again.
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS "${BRAKMOOR_WEB_ASSETS}/*")
set_property(TARGET brakmoor APPEND PROPERTY LINK_DEPENDS ${packed_assets})
