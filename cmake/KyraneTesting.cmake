# A printed QML or Qt warning fails the test, whatever the exit code.
set(KYRANE_WARNING_PATTERN
    "QWARN  :|QCRITICAL:|QFATAL :|Cyclic dependency|(qrc|file):/[^ ]*:[0-9]+:[0-9]*:? ")

# QtTest ends a test function after five minutes; a heavy one (the gallery's render
# runs) takes longer on a busy machine, so the entry's own time-out is the guard.
function(kyrane_register_test name)
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/isolated.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "${KYRANE_WARNING_PATTERN}"
        ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=1500000")
endfunction()

# Test-only QML modules (the shared helpers) live here, apart from the library tree.
set(KYRANE_TEST_QML_DIR ${CMAKE_BINARY_DIR}/tests/qml)

# The Qt Quick Test main and its fixtures, compiled once for every suite.
add_library(KyraneQuickTestMain OBJECT ${CMAKE_SOURCE_DIR}/tests/common/quicktest_main.cpp)
target_compile_definitions(KyraneQuickTestMain PRIVATE
    KYRANE_QML_DIR="${KYRANE_QML_DIR}"
    KYRANE_TEST_QML_DIR="${KYRANE_TEST_QML_DIR}")
target_link_libraries(KyraneQuickTestMain PUBLIC Qt6::QuickTest Qt6::Qml Qt6::Quick)

# kyrane_add_qml_runner(<name> <folder with tst_*.qml files> [DEPENDS targets...]):
# a Qt Quick Test program over the folder, not registered with ctest.
function(kyrane_add_qml_runner name folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    set(id ${CMAKE_CURRENT_BINARY_DIR}/${name}_suite.cpp)
    file(CONFIGURE OUTPUT ${id} CONTENT
        "extern const char kyraneTestName[] = \"${name}\";\nextern const char kyraneTestSourceDir[] = \"${folder}\";\n")
    add_executable(${name} ${id} $<TARGET_OBJECTS:KyraneQuickTestMain>)
    # Nothing of its own to run moc on.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE Qt6::QuickTest Qt6::Qml Qt6::Quick)
    add_dependencies(${name} KyraneTestCommon ${ARG_DEPENDS})
endfunction()

# kyrane_add_qml_test(<name> <folder with tst_*.qml files> [DEPENDS targets...])
function(kyrane_add_qml_test name folder)
    kyrane_add_qml_runner(${name} ${folder} ${ARGN})
    kyrane_register_test(${name})
endfunction()

# kyrane_add_cpp_test(<name> <sources...>): a QtTest program.
function(kyrane_add_cpp_test name)
    add_executable(${name} ${ARGN})
    target_compile_definitions(${name} PRIVATE KYRANE_QML_DIR="${KYRANE_QML_DIR}")
    target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Qml Qt6::Quick)
    kyrane_register_test(${name})
endfunction()
