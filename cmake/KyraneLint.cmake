# The qmllint gate: one ctest `qmllint_<target>` per QML module of the build: the
# library, the gallery kit, the catalog, the gallery program and the tests' helper
# modules. Each runs qmllint the way the build's <target>_qmllint target does; any
# warning fails it.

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
        # The folder the module's own tree hangs from (the tests' helpers live apart).
        get_target_property(output ${target} QT_QML_MODULE_OUTPUT_DIRECTORY)
        get_target_property(path ${target} QT_QML_MODULE_TARGET_PATH)
        string(REGEX REPLACE "/${path}$" "" self_import "${output}")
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

# Every module target of the build, so a module added later joins the gate on its own.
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
        kyrane_collect_qml_modules(${subdir} found)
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
