# One call per component family module (qml/Kyrane/Core/<Family>/CMakeLists.txt):
#
#   kyrane_add_family(<Family>
#       QML_FILES  <public documents>
#       SINGLETONS <documents listed as singletons (public, or private helpers)>
#       PRIVATE    <documents and scripts the qmldir leaves out: private/ parts>
#       SOURCES    <C++ registering a public type of the templates library again>
#       RESOURCES  <other files of the module>
#       IMPORTS    <families an importer of this one gets as well>
#       USES       <families its documents import without passing them on>)
#
# makes the module Kyrane.Core.<Family> (target KyraneCore<Family>; a dotted name
# such as Table.impl gives KyraneCoreTableImpl): documents over the native bases
# of Kyrane.Core.Templates, whose library the plug-in links. The templates module
# is a dependency, never an import, so its internal types stay out of
# `import Kyrane.Core`. The module installs with kyrane_install_qml_module.
include_guard(GLOBAL)

function(kyrane_family_target family out)
    string(REPLACE "." ";" parts "${family}")
    set(name KyraneCore)
    foreach(part IN LISTS parts)
        string(SUBSTRING "${part}" 0 1 head)
        string(SUBSTRING "${part}" 1 -1 tail)
        string(TOUPPER "${head}" head)
        string(APPEND name "${head}${tail}")
    endforeach()
    set(${out} ${name} PARENT_SCOPE)
endfunction()

function(kyrane_add_family family)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" ""
        "QML_FILES;SINGLETONS;PRIVATE;SOURCES;RESOURCES;IMPORTS;USES")
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "kyrane_add_family(${family}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    kyrane_family_target(${family} target)

    if(ARG_SINGLETONS)
        set_source_files_properties(${ARG_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
    if(ARG_PRIVATE)
        set_source_files_properties(${ARG_PRIVATE} PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
    endif()

    set(imports)
    set(dependencies QtQuick Kyrane.Core.Templates)
    set(build_order KyraneCoreTemplates)
    foreach(imported IN LISTS ARG_IMPORTS)
        list(APPEND imports Kyrane.Core.${imported})
        kyrane_family_target(${imported} imported_target)
        list(APPEND build_order ${imported_target})
    endforeach()
    foreach(used IN LISTS ARG_USES)
        list(APPEND dependencies Kyrane.Core.${used})
        kyrane_family_target(${used} used_target)
        list(APPEND build_order ${used_target})
    endforeach()

    # Only the sections that hold something: an empty one takes the next keyword as its value.
    set(sections)
    foreach(section IN ITEMS SOURCES RESOURCES)
        if(ARG_${section})
            list(APPEND sections ${section} ${ARG_${section}})
        endif()
    endforeach()
    if(imports)
        list(APPEND sections IMPORTS ${imports})
    endif()

    qt_add_qml_module(${target}
        URI Kyrane.Core.${family}
        VERSION 6.0
        RESOURCE_PREFIX /qt/qml
        IMPORT_PATH ${KYRANE_QML_DIR}
        PLUGIN_TARGET ${target}
        QML_FILES ${ARG_QML_FILES} ${ARG_SINGLETONS} ${ARG_PRIVATE}
        DEPENDENCIES ${dependencies}
        ${sections}
    )
    kyrane_install_qml_module(${target})
    target_link_libraries(${target} PRIVATE KyraneCoreTemplates)
    add_dependencies(${target} ${build_order})
endfunction()
