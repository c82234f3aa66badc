# The knowledge base (data/system.db) and its pictures (Iris/organ, Iris/good, Iris/six,
# Iris/twelve) are generated at build time from the text sources in resources/knowledge.
# The generator is a small Qt program of its own. It links the widget-free OculoraBase for the
# chart's geometry, not OculoraCore, which embeds what it writes.

set(KBGEN_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KB_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/resources/knowledge)

set(KBGEN_SOURCES
    ${KBGEN_DIR}/main.cpp
    ${KBGEN_DIR}/knowledgesource.cpp ${KBGEN_DIR}/knowledgesource.h
    ${KBGEN_DIR}/organchart.cpp ${KBGEN_DIR}/organchart.h
    ${KBGEN_DIR}/samplerecipes.cpp ${KBGEN_DIR}/samplerecipes.h)
add_executable(kbgen ${KBGEN_SOURCES})
target_link_libraries(kbgen PRIVATE OculoraBase Qt6::Core Qt6::Gui Qt6::Sql OculoraSynth)
target_compile_options(kbgen PRIVATE ${OCULORA_WARNINGS})
set_target_properties(kbgen PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# What the generator's output depends on: its own sources, the chart geometry it draws the organ
# charts from and the synthetic iris renderer. Not the kbgen executable itself: it is relinked
# whenever anything in OculoraBase changes, and regenerating the knowledge base then would
# rebuild the whole resource and relink every program for nothing.
file(GLOB KBGEN_INPUTS CONFIGURE_DEPENDS
    ${KBGEN_DIR}/*.cpp ${KBGEN_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/analysis/chartgeometry.*
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/irissynth/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tools/irissynth/*.h)

# The output file names come from the same tables the generator reads, so the list is known
# when CMake configures; editing those tables configures again.
set(KB_ZONES_FILE ${KB_SOURCE_DIR}/zones.tsv)
set(KB_PICTURES_FILE ${KB_SOURCE_DIR}/samples/pictures.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KB_ZONES_FILE} ${KB_PICTURES_FILE})

# The values of one column of a source table (comment lines and lines without a tab skipped),
# with "|"-separated lists flattened.
function(kb_tsv_column file column out)
    set(values "")
    file(STRINGS ${file} lines ENCODING UTF-8)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR NOT line MATCHES "\t")
            continue()
        endif()
        string(REPLACE "\t" ";" cells "${line}")
        list(GET cells ${column} cell)
        string(STRIP "${cell}" cell)
        string(REPLACE "|" ";" cell "${cell}")
        list(APPEND values ${cell})
    endforeach()
    list(REMOVE_DUPLICATES values)
    set(${out} ${values} PARENT_SCOPE)
endfunction()

kb_tsv_column(${KB_ZONES_FILE} 2 _kb_pictures)
list(TRANSFORM _kb_pictures PREPEND ${OCULORA_RES_DIR}/Iris/organ/ OUTPUT_VARIABLE KB_ORGAN_OUTPUTS)
kb_tsv_column(${KB_PICTURES_FILE} 3 _kb_samples)
list(TRANSFORM _kb_samples PREPEND ${OCULORA_RES_DIR}/Iris/ OUTPUT_VARIABLE KB_SAMPLE_OUTPUTS)

file(GLOB KB_TEXT_SOURCES CONFIGURE_DEPENDS
    ${KB_SOURCE_DIR}/*.tsv ${KB_SOURCE_DIR}/lang/*.tsv ${KB_SOURCE_DIR}/samples/*.tsv)

add_custom_command(
    OUTPUT ${OCULORA_RES_DIR}/data/system.db
    COMMAND kbgen db ${KB_SOURCE_DIR} ${OCULORA_RES_DIR}/data/system.db
    DEPENDS ${KBGEN_INPUTS} ${KB_TEXT_SOURCES}
    COMMENT "Generating the knowledge base"
    VERBATIM)
add_custom_command(
    OUTPUT ${KB_ORGAN_OUTPUTS}
    COMMAND kbgen organ ${KB_SOURCE_DIR} ${OCULORA_RES_DIR}/Iris/organ
    DEPENDS ${KBGEN_INPUTS} ${KB_ZONES_FILE}
    COMMENT "Drawing the organ charts"
    VERBATIM)
add_custom_command(
    OUTPUT ${KB_SAMPLE_OUTPUTS}
    COMMAND kbgen samples ${KB_SOURCE_DIR} ${OCULORA_RES_DIR}/Iris
    DEPENDS ${KBGEN_INPUTS} ${KB_PICTURES_FILE}
    COMMENT "Drawing the reference iris pictures"
    VERBATIM)

list(APPEND OCULORA_RESOURCES ${OCULORA_RES_DIR}/data/system.db ${KB_ORGAN_OUTPUTS} ${KB_SAMPLE_OUTPUTS})
