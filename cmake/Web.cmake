# The browser build (Emscripten): the libraries come from the web cache's prefix, built from
# Debian's source packages by scripts/web/build-web-libs.sh, and are linked as archives by path
# (a bare -lSDL2_mixer would turn into Emscripten's downloading port). The targets carry the
# names the desktop build's packages give, so the subsystems' CMake files stay the same.
set(TRIADA_WEB_PREFIX "" CACHE PATH "Prefix of the libraries built for the browser")
if(NOT TRIADA_WEB_PREFIX OR NOT EXISTS "${TRIADA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "TRIADA_WEB_PREFIX must name the prefix of the web libraries (scripts/build-web.sh makes it)")
endif()
set(web_lib "${TRIADA_WEB_PREFIX}/lib")
set(web_inc "${TRIADA_WEB_PREFIX}/include")

function(triada_web_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARGN}")
endfunction()

triada_web_target(PkgConfig::SDL2 "${web_inc};${web_inc}/SDL2")
target_link_libraries(PkgConfig::SDL2 INTERFACE ${web_lib}/libSDL2_ttf.a ${web_lib}/libSDL2_mixer.a
  ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2.a ${web_lib}/libfreetype.a ${web_lib}/libpng16.a ${web_lib}/libz.a)
triada_web_target(SQLite::SQLite3 "${web_inc}")
target_link_libraries(SQLite::SQLite3 INTERFACE ${web_lib}/libsqlite3.a)
triada_web_target(box2d::box2d "${web_inc}")
target_link_libraries(box2d::box2d INTERFACE ${web_lib}/libbox2d.a)
triada_web_target(PkgConfig::ENET "${web_inc}")
target_link_libraries(PkgConfig::ENET INTERFACE ${web_lib}/libenet.a)
triada_web_target(nlohmann_json::nlohmann_json "${web_inc}")
triada_web_target(flatbuffers::flatbuffers "${web_inc}")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
find_program(FLATC flatc REQUIRED)

# The game throws and catches its own errors (bad scene data, a store in use). The older libc++
# of Debian's Emscripten is filled in where the game needs more of it.
add_compile_options(-fexceptions "SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/web/LibcxxGaps.h")
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/libcxx)
add_link_options(-fexceptions)

set(TRIADA_WEB_DIR "${CMAKE_SOURCE_DIR}/web")
# What the page's JavaScript calls, and the two JavaScript helpers SDL's audio uses.
set(TRIADA_WEB_LINK_OPTIONS
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=['_main','_triada_state','_triada_ui_rect','_triada_ui_footprint','_triada_flush_saves']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','FS','UTF8ToString','addRunDependency','removeRunDependency']"
  # read from a file: CMake would double the dollar signs of the names on the command line
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TRIADA_WEB_DIR}/sdl-audio-helpers.json
  "SHELL:--pre-js ${TRIADA_WEB_DIR}/saves.js")
# The assets and the two fonts the text renderer opens, packed where the game looks for them.
# (SHELL: keeps each flag with its file: CMake folds repeated link options into one.)
set(TRIADA_WEB_PACKED
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets" "SHELL:--exclude-file *.md"
  "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
