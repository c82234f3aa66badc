# Draws the program's pictures at build time. The generator is a small Qt program of its own (it
# does not link OculoraCore), so the pictures exist before the library that embeds them is built.

set(OCULORA_ARTWORK
    logo/VelumoLogo.png
    logo/Velumo600.png
    logo/Brisko.png
    logo/rightIris.png
    logo/leftIris.png
    client/male.png
    client/female.png
    button/up.png
    button/down.png
    button/uparrow.png
    button/downarrow.png
    button/brightness.png)

add_executable(oculora_artgen
    ${CMAKE_CURRENT_LIST_DIR}/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appicon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appicon.h
    ${CMAKE_CURRENT_LIST_DIR}/artwork.cpp
    ${CMAKE_CURRENT_LIST_DIR}/artwork.h
    ${CMAKE_CURRENT_LIST_DIR}/irisdrawing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/irisdrawing.h
    ${CMAKE_CURRENT_LIST_DIR}/strokefont.cpp
    ${CMAKE_CURRENT_LIST_DIR}/strokefont.h
    ${CMAKE_CURRENT_LIST_DIR}/palette.h)
target_compile_options(oculora_artgen PRIVATE ${OCULORA_WARNINGS})
target_link_libraries(oculora_artgen PRIVATE Qt6::Core Qt6::Gui)
set_target_properties(oculora_artgen PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

set(_oculora_art_outputs "")
foreach(_picture IN LISTS OCULORA_ARTWORK)
    list(APPEND _oculora_art_outputs ${OCULORA_RES_DIR}/${_picture})
endforeach()

# The generator paints no system-font text and needs no display; the offscreen platform keeps a
# build machine without one working should a GUI application object ever be added.
add_custom_command(
    OUTPUT ${_oculora_art_outputs}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:oculora_artgen> ${OCULORA_RES_DIR} ${OCULORA_ARTWORK}
    DEPENDS oculora_artgen
    COMMENT "Drawing the program's pictures"
    VERBATIM)

list(APPEND OCULORA_RESOURCES ${_oculora_art_outputs})
unset(_picture)
unset(_oculora_art_outputs)
