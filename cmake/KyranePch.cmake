# Each QML cache unit that qmlcachegen writes begins with the same Qt QML headers, and
# parsing them is most of the unit's compile time: the modules share one precompiled copy.
# Builds through a launcher (ccache) keep plain units, since ccache does not reuse
# precompiled headers without extra settings.
include_guard(GLOBAL)

set(KYRANE_QML_CACHE_HEADERS
    <QtQml/qqmlprivate.h> <QtQml/qqmlengine.h> <QtQml/qqmlcomponent.h>
    <QtQml/qqmlcontext.h> <QtQml/qjsengine.h> <QtQml/qjsvalue.h>
    <QtQml/qjsprimitivevalue.h> <QtCore/qdatetime.h> <QtCore/qobject.h>
    <QtCore/qstring.h> <QtCore/qstringlist.h> <QtCore/qurl.h> <QtCore/qvariant.h>)

# The native bases' library: nearly every unit includes Qt Quick's item and QML
# headers, private ones among them, and parsing them is most of its compile time.
set(KYRANE_TEMPLATES_HEADERS
    <QtQml/qqmlregistration.h> <QtQml/qqmlengine.h> <QtQml/qqmlcomponent.h> <QtQml/qjsvalue.h>
    <QtQml/qjsengine.h> <QtQuick/qquickitem.h> <QtQuick/qquickwindow.h>
    <QtQuick/private/qquickitem_p.h> <QtQuick/private/qquicktext_p.h> <QtGui/qcolor.h>
    <QtCore/qobject.h> <QtCore/qpointer.h> <QtCore/qmetaobject.h> <QtCore/qhash.h>
    <QtCore/qstring.h> <QtCore/qvariant.h> <algorithm> <cmath> <memory> <vector>)

# The benchmark programs: each includes QtTest's headers, all of QtCore's with them,
# and Qt Quick's.
set(KYRANE_BENCH_HEADERS
    <QtTest/QtTest> <QtQml/qqmlengine.h> <QtQml/qqmlcomponent.h> <QtQuick/qquickwindow.h>
    <QtQuick/qquickitem.h> <algorithm> <memory> <vector>)

# The QML module plug-ins defined under <dir> and its subfolders.
function(_kyrane_qml_module_libraries dir out)
    set(found)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(uri ${target} QT_QML_MODULE_URI)
        get_target_property(type ${target} TYPE)
        get_target_property(plugin ${target} QT_QML_MODULE_PLUGIN_TARGET)
        # A shared backing library is no plug-in: it is built without QT_PLUGIN, so
        # it cannot take the plug-ins' header.
        if(uri AND type MATCHES "^(MODULE|SHARED|STATIC)_LIBRARY$" AND (NOT plugin OR plugin STREQUAL target))
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        _kyrane_qml_module_libraries(${folder} more)
        list(APPEND found ${more})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# kyrane_share_qml_pch(<folder> [EXECUTABLES targets...]): every QML module library in the
# CMake folders under <folder> reuses one precompiled header; each named executable gets
# its own (it is not compiled as library code, so it cannot share that one).
function(kyrane_share_qml_pch folder)
    cmake_parse_arguments(ARG "" "" "EXECUTABLES" ${ARGN})
    if(CMAKE_CXX_COMPILER_LAUNCHER)
        return()
    endif()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kyrane_qml_pch.cpp CONTENT "// The shared precompiled header's own unit.\n")
    add_library(KyraneQmlPch OBJECT ${CMAKE_BINARY_DIR}/kyrane_qml_pch.cpp)
    # The same definitions and code model as the plug-ins, so that each of them can use it.
    target_link_libraries(KyraneQmlPch PRIVATE Qt6::Qml)
    target_compile_definitions(KyraneQmlPch PRIVATE QT_PLUGIN)
    set_target_properties(KyraneQmlPch PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_precompile_headers(KyraneQmlPch PRIVATE ${KYRANE_QML_CACHE_HEADERS})
    set(targets)
    get_property(folders DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
    foreach(added IN LISTS folders)
        if(added MATCHES "^${folder}/")
            _kyrane_qml_module_libraries(${added} more)
            list(APPEND targets ${more})
        endif()
    endforeach()
    foreach(target IN LISTS targets)
        target_precompile_headers(${target} REUSE_FROM KyraneQmlPch)
    endforeach()
    foreach(target IN LISTS ARG_EXECUTABLES)
        target_precompile_headers(${target} PRIVATE ${KYRANE_QML_CACHE_HEADERS})
    endforeach()
endfunction()

# kyrane_templates_pch(<target>): the native bases' library precompiles the headers
# its units share.
function(kyrane_templates_pch target)
    if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
        target_precompile_headers(${target} PRIVATE ${KYRANE_TEMPLATES_HEADERS})
    endif()
endfunction()

# kyrane_share_bench_pch(targets...): the named benchmark programs reuse one
# precompiled header, made once with their Qt modules.
function(kyrane_share_bench_pch)
    if(CMAKE_CXX_COMPILER_LAUNCHER)
        return()
    endif()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kyrane_bench_pch.cpp CONTENT "// The benchmarks' precompiled header's own unit.\n")
    add_library(KyraneBenchPch OBJECT ${CMAKE_BINARY_DIR}/kyrane_bench_pch.cpp)
    target_link_libraries(KyraneBenchPch PRIVATE Qt6::Test Qt6::Qml Qt6::Quick)
    target_precompile_headers(KyraneBenchPch PRIVATE ${KYRANE_BENCH_HEADERS})
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM KyraneBenchPch)
    endforeach()
endfunction()
