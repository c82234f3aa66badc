# The program loads its translations from two .qm files beside its executable, under fixed names,
# so they are compiled with lrelease straight into each consumer's output folder.
set(OCULORA_TS_FILES
    ${CMAKE_CURRENT_LIST_DIR}/OculoraIridologySuitQ_yue_HK.ts
    ${CMAKE_CURRENT_LIST_DIR}/OculoraIridologySuitQ_simp_HK.ts)

# `cmake --build build --target OculoraCore_lupdate` refreshes the sources from the code and forms.
qt_add_lupdate(OculoraCore TS_FILES ${OCULORA_TS_FILES} OPTIONS -no-obsolete -locations none)

# Compiles the translations into the folder the executable `target` runs from.
function(oculora_add_translations target)
    get_target_property(outdir ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT outdir)
        set(outdir ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(qm_files "")
    foreach(ts ${OCULORA_TS_FILES})
        get_filename_component(base ${ts} NAME_WE)
        set(qm ${outdir}/${base}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
            DEPENDS ${ts}
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    add_custom_target(${target}_translations DEPENDS ${qm_files})
    add_dependencies(${target} ${target}_translations)
endfunction()
