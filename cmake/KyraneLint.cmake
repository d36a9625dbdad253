# The qmllint gate: one ctest `qmllint_<target>` per QML module of the library,
# the gallery kit, the catalog and the gallery program. Each runs qmllint the way
# the build's <target>_qmllint target does; any warning fails it.

# Qt's own modules: the lint runs with --bare, which drops the default paths.
set(KYRANE_QT_QML_DIR "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}")

function(kyrane_add_qmllint_test target)
    set(files "$<TARGET_PROPERTY:${target},QT_QML_LINT_FILES>")
    set(imports "$<TARGET_PROPERTY:${target},QT_QML_IMPORT_PATH>")
    set(qrcs "$<TARGET_PROPERTY:${target},_qt_generated_qrc_files>")
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        # The program's own module sits below its build folder.
        set(self_import "$<TARGET_PROPERTY:${target},BINARY_DIR>")
    else()
        set(self_import "${KYRANE_QML_DIR}")
    endif()
    add_test(NAME qmllint_${target}
        COMMAND $<TARGET_FILE:Qt6::qmllint> --bare
            "$<$<BOOL:${imports}>:-I;$<JOIN:${imports},;-I;>>"
            -I ${self_import} -I ${KYRANE_QML_DIR} -I ${KYRANE_QT_QML_DIR}
            "$<$<BOOL:${qrcs}>:--resource;$<JOIN:${qrcs},;--resource;>>"
            ${files}
        COMMAND_EXPAND_LISTS
        WORKING_DIRECTORY "$<TARGET_PROPERTY:${target},SOURCE_DIR>")
    set_tests_properties(qmllint_${target} PROPERTIES
        LABELS qmllint
        FAIL_REGULAR_EXPRESSION "Warning: |Critical: ")
endfunction()

# Every module target defined outside tests/ and bench/, so a module added later
# joins the gate on its own.
function(kyrane_collect_qml_modules dir out)
    set(found ${${out}})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(uri ${target} QT_QML_MODULE_URI)
        if(uri AND TARGET ${target}_qmllint)
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        if(NOT subdir MATCHES "^${CMAKE_SOURCE_DIR}/(tests|bench)(/|$)")
            kyrane_collect_qml_modules(${subdir} found)
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

function(kyrane_add_qmllint_gate)
    set(modules "")
    kyrane_collect_qml_modules(${CMAKE_SOURCE_DIR} modules)
    foreach(target IN LISTS modules)
        kyrane_add_qmllint_test(${target})
    endforeach()
endfunction()
