# cmake -DASSETS=DIR -DOUT=DIR -DTABLE=FILE -P MusicTable.cmake
# Copies the music of a native build's asset folder to OUT/music/, each file named by its content
# (so a server may let browsers keep it for ever, and a changed track is fetched anew), and writes
# the page's music table: identifier -> address, read by pre.js.
file(GLOB tracks "${ASSETS}/sound/musica_*.ogg")
list(SORT tracks)
file(REMOVE_RECURSE "${OUT}/music")
file(MAKE_DIRECTORY "${OUT}/music")
set(entries "")
foreach(track ${tracks})
  get_filename_component(id "${track}" NAME_WE)
  file(SHA256 "${track}" hash)
  string(SUBSTRING "${hash}" 0 12 hash)
  file(COPY_FILE "${track}" "${OUT}/music/${id}-${hash}.ogg")
  list(APPEND entries "  \"${id}\": \"music/${id}-${hash}.ogg\"")
endforeach()
list(JOIN entries ",\n" body)
file(WRITE "${TABLE}.part" "// The music the page fetches when first played (made by web/MusicTable.cmake).\nModule.brakmoorMusic = {\n${body}\n};\n")
file(RENAME "${TABLE}.part" "${TABLE}")
