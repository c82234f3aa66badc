# Synthetic iris photographs of known geometry, for the knowledge-base generator, the tests and the
# benchmarks. Not part of the product: OculoraCore does not link it.
set(IRISSYNTH_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(OculoraSynth STATIC
    ${IRISSYNTH_DIR}/irisrenderer.cpp ${IRISSYNTH_DIR}/irisrenderer.h
    ${IRISSYNTH_DIR}/irisscene.cpp ${IRISSYNTH_DIR}/irisscene.h)
target_include_directories(OculoraSynth PUBLIC ${IRISSYNTH_DIR})
target_include_directories(OculoraSynth SYSTEM PRIVATE ${OpenCV_INCLUDE_DIRS})
target_link_libraries(OculoraSynth PUBLIC Qt6::Core Qt6::Gui PRIVATE opencv_core opencv_imgproc)
target_compile_options(OculoraSynth PRIVATE ${OCULORA_WARNINGS})
set_target_properties(OculoraSynth PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
